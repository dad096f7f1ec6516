#pragma once

#include <QString>

// What the administration windows say, the same over this computer's user
// base and over a student computer's.
namespace admintexts {

inline QString editPrompt()
{
    return QStringLiteral("Ведите новые значения и нажмите кнопку \"Принять\"");
}
inline QString chooseUserHint()
{
    return QStringLiteral("Выбирайте пользователя.");
}
inline QString acceptHint()
{
    return QStringLiteral("Нажми и изменения будут приняты.");
}
inline QString changeHint()
{
    return QStringLiteral("Здесь можно изменить ФИО или пароль у пользователя.");
}
inline QString cancelHint()
{
    return QStringLiteral("Возврат без принятия внесенных изменений.");
}
inline QString deleteHint()
{
    return QStringLiteral("Так можно удалить выбранного пользователя из базы.");
}
inline QString clearHint()
{
    return QStringLiteral("Осторожнее, эта кнопка удаляет всех пользователей из базы.");
}
} // namespace admintexts
