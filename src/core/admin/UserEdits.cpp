#include "core/admin/UserEdits.h"

#include "core/users/Administrator.h"
#include "core/users/StorableText.h"

#include <vector>

namespace {

Failure selectedUserGone(const QString& path)
{
    return {QStringLiteral("Выбранного пользователя изменила или удалила другая программа; ничего не записано. "
                           "Выберите пользователя снова."),
        path};
}

bool hasNames(const UserBase& base, const QString& surname, const QString& firstName)
{
    for (int index = 1; index <= base.count(); ++index) {
        if (base.record(index).second == surname && base.record(index).first == firstName)
            return true;
    }
    return false;
}

} // namespace

Status acceptUserEdit(const UserBaseFile& file, const SelectedUser& selected, const UserEdit& typed)
{
    const UserEdit edit{typed.surname.trimmed(), typed.firstName.trimmed(), typed.password.trimmed()};
    if (edit.surname.isEmpty() || edit.firstName.isEmpty() || edit.password.isEmpty())
        return Failure{QStringLiteral("Все поля должны быть заполнены, не применяйте пробелы."), {}};
    if (!selected.isAdministrator() && administrator::isNamed(edit.firstName, edit.surname))
        return Failure{QStringLiteral("Это имя используется администратором, выберите другое."), {}};
    // The administrator's name boxes cannot be edited; his names stay whatever arrives.
    const QString surname = selected.isAdministrator() ? administrator::name() : edit.surname;
    const QString firstName = selected.isAdministrator() ? administrator::name() : edit.firstName;
    if (const auto refusal = unstorableTextMessage({surname, firstName, edit.password}))
        return Failure{*refusal, {}};
    const bool renamed = surname != selected.surname || firstName != selected.firstName;

    return changeUserBase(file, QStringLiteral("Изменения не записаны"), [&](UserBase& base) -> Status {
        const int place = placeOf(base, selected);
        if (place == 0)
            return selectedUserGone(file.path);
        if (renamed && hasNames(base, surname, firstName))
            return Failure{QStringLiteral("Пользователь с такой фамилией и именем уже существует!"), {}};
        UserRecord& record = base.record(place);
        record.second = surname;
        record.first = firstName;
        record.pass = edit.password;
        return {};
    });
}

DeletePermission deletePermission(const SelectedUser& selected)
{
    if (selected.isAdministrator())
        return DeletePermission::Administrator;
    if (selected.isEmptied())
        return DeletePermission::EmptiedRecord;
    return DeletePermission::Allowed;
}

QString administratorDeletionText()
{
    return QStringLiteral("Нельзя удалить администратора, можно только сменить для него пароль!");
}

Status deleteSelectedUser(const UserBaseFile& file, const SelectedUser& selected)
{
    if (selected.isAdministrator())
        return Failure{administratorDeletionText(), {}};
    return changeUserBase(file, QStringLiteral("Пользователь не удалён"), [&](UserBase& base) -> Status {
        const int place = placeOf(base, selected);
        if (place == 0)
            return selectedUserGone(file.path);
        // The reader takes a base of fewer than two records (no spare) for a damaged one.
        if (base.count() <= 2)
            return Failure{
                QStringLiteral("Пользователь не удалён: в базе должны остаться хотя бы две записи."), file.path};
        std::vector<UserRecord> kept;
        kept.reserve(static_cast<std::size_t>(base.count()));
        for (int index = 1; index <= base.count(); ++index) {
            if (index != place)
                kept.push_back(base.record(index));
        }
        base.setRecords(std::move(kept));
        return {};
    });
}

Status clearAllUsers(const UserBaseFile& file)
{
    return changeUserBase(file, QStringLiteral("Пользователи не удалены"), [&](UserBase& base) -> Status {
        for (int index = 1; index <= base.count(); ++index) {
            if (const UserRecord& record = base.record(index); administrator::isNamed(record.first, record.second)) {
                base.setRecords({base.record(index), UserRecord{}});
                return {};
            }
        }
        return Failure{QStringLiteral("Пользователи не удалены: в базе нет администратора, "
                                      "без него в программу нельзя будет войти для её настройки."),
            file.path};
    });
}
