#include "core/users/WriteBack.h"

#include "core/users/UserSession.h"

namespace {

Status changeSignedInRecord(const UserBaseFile& file, const UserSession& user, const QString& notDone,
    const std::function<void(UserRecord&)>& change)
{
    return changeUserBase(file, notDone, [&](UserBase& base) -> Status {
        for (int index = 1; index <= base.count(); ++index) {
            UserRecord& record = base.record(index);
            if (record.second == user.surname && record.first == user.firstName) {
                change(record);
                return {};
            }
        }
        return Failure{
            QStringLiteral("%1: вас больше нет в списке пользователей (запись изменена или удалена).").arg(notDone),
            file.path};
    });
}

} // namespace

Status writeBackScores(const UserBaseFile& file, const UserSession& user, const std::vector<int>& scoreSlots)
{
    return changeSignedInRecord(file, user, QStringLiteral("Результат не сохранён"), [&](UserRecord& record) {
        for (int slot : scoreSlots) {
            if (slot >= 1 && slot <= UserRecord::kSlots)
                record.marks[slot] = Mark::fromText(user.scores[slot]);
        }
    });
}

Status writeBackBookmark(const UserBaseFile& file, const UserSession& user, const QString& bookmark)
{
    return changeSignedInRecord(
        file, user, QStringLiteral("Закладка не сохранена"), [&](UserRecord& record) { record.zak = bookmark; });
}
