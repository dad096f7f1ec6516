#include "core/users/Registration.h"

#include "core/users/SignIn.h"
#include "core/users/StorableText.h"

#include <QDebug>

Result<UserRecord> registerUser(const UserBaseFile& userBase, const QString& newUserCopyPath, const QString& first,
    const QString& surname, const QString& password)
{
    if (const auto refusal = unstorableTextMessage({first, surname, password}))
        return Failure{*refusal, {}};
    UserRecord registered;
    const Status stored = changeUserBase(
        userBase, QStringLiteral("Регистрация невозможна"),
        [&](UserBase& base) -> Status {
            const int index = findUser(base, first, surname, password).firstEmptyRecord;
            if (index == 0)
                return Failure{QStringLiteral("В базе пользователей нет свободной записи. Регистрация невозможна."),
                    userBase.path};
            UserRecord& record = base.record(index);
            record.first = first;
            record.second = surname;
            record.pass = password;
            registered = record;
            return {};
        },
        SpareRecord::Add);
    if (!stored)
        return stored.failure();
    // Nothing of the program reads the copy: failing to write it costs the user nothing.
    if (const Status copied = writeNewUserCopy(newUserCopyPath, registered); !copied)
        qWarning().noquote() << "the new user's copy was not written:" << copied.failure().describe();
    return registered;
}
