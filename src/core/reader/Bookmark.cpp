#include "core/reader/Bookmark.h"

#include "core/users/UserSession.h"
#include "core/users/WriteBack.h"

namespace {

QString whyNotStored(WriteBackResult result)
{
    switch (result) {
    case WriteBackResult::BaseUnreadable:
        return QStringLiteral("не удалось прочитать базу пользователей");
    case WriteBackResult::BaseDamaged:
        return QStringLiteral("база пользователей повреждена и не будет перезаписана");
    case WriteBackResult::UserMissing:
        return QStringLiteral("вас больше нет в списке пользователей (запись изменена или удалена)");
    case WriteBackResult::WriteFailed:
    case WriteBackResult::Stored:
        break;
    }
    return QStringLiteral("не удалось записать базу пользователей");
}

} // namespace

Status layBookmark(const QString& userBasePath, UserSession& user, const QString& page)
{
    UserSession laid = user;
    laid.bookmark = page;
    const WriteBackResult result = writeBack(userBasePath, laid);
    if (result != WriteBackResult::Stored)
        return Failure{QStringLiteral("Закладка не сохранена: %1").arg(whyNotStored(result)), userBasePath};
    user.bookmark = page;
    return {};
}
