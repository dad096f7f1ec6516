#include "core/users/Identification.h"

#include "core/users/Administrator.h"
#include "core/users/Registration.h"
#include "core/users/SignIn.h"

#include <QFileInfo>

namespace {

const QString kAskNames = QStringLiteral("Необходимо ввести имя и фамилию!");
const QString kAskPassword = QStringLiteral("Введите пароль (не применяйте для пароля пробел)!");
const QString kNotInList = QStringLiteral(
    "Вас   нет    в    списке    пользователей.   Если  вы  не пользовались программой раньше то вновь "
    "нажмите кнопку 'ок', если вы уже пользовались програмой то проверьте правильность введенных данных.");

OkPressOutcome refused(const QString& message)
{
    return {OkPressOutcome::Kind::Refused, {}, message};
}

// One short sentence about a base that cannot be read completely: the file's
// name and the line, never the file's own content.
QString damagedBaseText(const QString& path, int line)
{
    QString name = QFileInfo(path).fileName();
    if (name.size() > 40)
        name = name.left(39) + QChar(0x2026);
    const QString where = line > 0 ? QStringLiteral(", строка %1").arg(line) : QString();
    return QStringLiteral("База пользователей %1 повреждена%2. Регистрация новых пользователей невозможна.")
        .arg(name, where);
}

} // namespace

IdentificationDialogue::IdentificationDialogue(UserBaseFile userBase, QString newUserCopyPath)
    : userBase_(std::move(userBase))
    , newUserCopyPath_(std::move(newUserCopyPath))
{
}

const QString& IdentificationDialogue::wrongPasswordText()
{
    static const QString text = QStringLiteral("Пароль не верен");
    return text;
}

bool IdentificationDialogue::masksPassword(const QString& first, const QString& surname, const QString& passwordShown)
{
    return administrator::isNamed(first.trimmed(), surname.trimmed()) && passwordShown != wrongPasswordText();
}

OkPressOutcome IdentificationDialogue::pressOk(const QString& first, const QString& surname, const QString& password)
{
    const Names typed{first.trimmed(), surname.trimmed()};
    const QString typedPassword = password.trimmed();
    if (!offeredTo_.isEmpty() && typed.first == offeredTo_.first && typed.surname == offeredTo_.surname) {
        // A password is needed to sign in later, so an empty one cannot register.
        if (typedPassword.isEmpty())
            return refused(kAskPassword);
        offeredTo_ = {};
        return registerNew(typed.first, typed.surname, typedPassword);
    }
    if (typed.first.isEmpty() || typed.surname.isEmpty())
        return refused(kAskNames);
    if (typedPassword.isEmpty())
        return refused(kAskPassword);
    return lookUp(typed.first, typed.surname, typedPassword);
}

OkPressOutcome IdentificationDialogue::lookUp(const QString& first, const QString& surname, const QString& password)
{
    UserBase base;
    const Status loaded = base.load(userBase_.path);
    if (!loaded && !base.damaged())
        return refused(QStringLiteral("Не удалось прочитать базу пользователей."));
    const LookupOutcome found = findUser(base, first, surname, password);
    switch (found.kind) {
    case LookupOutcome::Kind::SignedIn:
        return {OkPressOutcome::Kind::SignedIn, base.record(found.record), {}};
    case LookupOutcome::Kind::WrongPassword:
        return {OkPressOutcome::Kind::WrongPassword, {}, wrongPasswordText()};
    case LookupOutcome::Kind::NotFound:
        break;
    }
    // A base that was not read completely is never rewritten: no offer.
    if (!loaded)
        return refused(damagedBaseText(userBase_.path, loaded.failure().line));
    offeredTo_ = {first, surname};
    return {OkPressOutcome::Kind::OfferRegistration, {}, kNotInList};
}

OkPressOutcome IdentificationDialogue::registerNew(
    const QString& first, const QString& surname, const QString& password)
{
    const Result<UserRecord> registered = registerUser(userBase_, newUserCopyPath_, first, surname, password);
    if (!registered)
        return refused(registered.failure().describe());
    return {OkPressOutcome::Kind::Registered, registered.value(), {}};
}
