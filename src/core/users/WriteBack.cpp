#include "core/users/WriteBack.h"

#include "core/users/PendingChanges.h"
#include "core/users/UserSession.h"

#include <QtDebug>

namespace {

const QString kScoresNotStored = QStringLiteral("Результат не сохранён");
const QString kBookmarkNotStored = QStringLiteral("Закладка не сохранена");

enum class WhenBusy { Fail, Keep };

// The signed-in user's changes, or none: then only what waits is stored.
struct OwnChanges {
    const UserSession* user = nullptr;
    std::vector<PendingChange> changes;
    QString notDone;
};

UserRecord* recordOf(UserBase& base, const QString& first, const QString& surname)
{
    for (int index = 1; index <= base.count(); ++index) {
        UserRecord& record = base.record(index);
        if (record.second == surname && record.first == first)
            return &record;
    }
    return nullptr;
}

void apply(UserRecord& record, const PendingChange& change)
{
    if (change.slot == PendingChange::kBookmark)
        record.zak = change.value;
    else
        record.marks[change.slot] = Mark::fromText(change.value);
}

// Stores what waits and the user's own changes in one change of the base.
// When the pending file already holds something, the own changes are added
// to it first: a program killed after the base was replaced but before the
// file was emptied then stores them again, rather than an older value of the
// same slot over them.
Result<Stored> writeBack(const UserBaseFile& file, const OwnChanges& own, WhenBusy whenBusy)
{
    const PendingChangesFile pending(file.path);
    const std::vector<PendingChange> waiting = pending.read();
    if (waiting.empty() && !own.user)
        return Stored::InBase;
    const bool ownWaitToo = !waiting.empty() && !own.changes.empty() && pending.keep(own.changes).ok();
    const QString notDone = own.user ? own.notDone : QStringLiteral("Отложенные записи не сохранены");
    const Failure userGone{
        QStringLiteral("%1: вас больше нет в списке пользователей (запись изменена или удалена).").arg(notDone),
        file.path};

    bool ownStored = !own.user;
    const UserBaseChange attempt = tryChangeUserBase(file, notDone, [&](UserBase& base) -> Status {
        int stored = 0;
        for (const PendingChange& change : waiting) {
            if (UserRecord* record = recordOf(base, change.first, change.surname)) {
                apply(*record, change);
                ++stored;
            } else {
                qWarning().noquote() << "a pending change was dropped:" << change.first << change.surname
                                     << "is no longer in the user base";
            }
        }
        if (own.user) {
            if (UserRecord* record = recordOf(base, own.user->firstName, own.user->surname)) {
                for (const PendingChange& change : own.changes)
                    apply(*record, change);
                ownStored = true;
            }
        }
        if (!ownStored && stored == 0)
            return userGone; // nothing to write
        return {};
    });

    if (attempt.status) {
        std::vector<PendingChange> done = waiting;
        if (ownWaitToo)
            mergePendingChanges(done, own.changes);
        if (const Status forgotten = pending.forget(done); !forgotten)
            qWarning().noquote() << "stored pending changes stay in their file:" << forgotten.failure().describe();
        if (!ownStored)
            return userGone;
        return Stored::InBase;
    }
    if (attempt.lockBusy && whenBusy == WhenBusy::Keep && own.user) {
        const Status kept = ownWaitToo ? Status() : pending.keep(own.changes);
        if (kept)
            return Stored::KeptForLater;
        return Failure{QStringLiteral("%1: базу пользователей занимает другая программа, а сохранить на этом "
                                      "компьютере до следующего раза не удалось (%2)")
                           .arg(notDone, kept.failure().describe()),
            {}};
    }
    if (ownWaitToo && !pending.forget(own.changes))
        qWarning().noquote() << "changes not stored stay in the pending file";
    return attempt.status.failure();
}

OwnChanges scoresOf(const UserSession& user, const std::vector<int>& scoreSlots)
{
    OwnChanges own{&user, {}, kScoresNotStored};
    for (int slot : scoreSlots) {
        if (slot >= 1 && slot <= UserRecord::kSlots)
            own.changes.push_back({user.firstName, user.surname, slot, user.scores[slot]});
    }
    return own;
}

OwnChanges bookmarkOf(const UserSession& user, const QString& bookmark)
{
    return {&user, {{user.firstName, user.surname, PendingChange::kBookmark, bookmark}}, kBookmarkNotStored};
}

Status asStatus(const Result<Stored>& stored)
{
    return stored ? Status() : Status(stored.failure());
}

} // namespace

Status writeBackScores(const UserBaseFile& file, const UserSession& user, const std::vector<int>& scoreSlots)
{
    return asStatus(writeBack(file, scoresOf(user, scoreSlots), WhenBusy::Fail));
}

Status writeBackBookmark(const UserBaseFile& file, const UserSession& user, const QString& bookmark)
{
    return asStatus(writeBack(file, bookmarkOf(user, bookmark), WhenBusy::Fail));
}

Result<Stored> storeScoresOrKeep(const UserBaseFile& file, const UserSession& user, const std::vector<int>& scoreSlots)
{
    return writeBack(file, scoresOf(user, scoreSlots), WhenBusy::Keep);
}

Result<Stored> storeBookmarkOrKeep(const UserBaseFile& file, const UserSession& user, const QString& bookmark)
{
    return writeBack(file, bookmarkOf(user, bookmark), WhenBusy::Keep);
}

Status storePendingChanges(const QString& userBasePath)
{
    UserBaseLock tryOnce;
    tryOnce.wait = std::chrono::milliseconds(0);
    return asStatus(writeBack(UserBaseFile(userBasePath, std::move(tryOnce)), {}, WhenBusy::Fail));
}

Status catchUpOnSignIn(UserSession& user, const QString& userBasePath)
{
    // The user's record was read before: what waited is his last word, stored now or not.
    const std::vector<PendingChange> waiting = PendingChangesFile(userBasePath).read();
    Status stored = storePendingChanges(userBasePath);
    for (const PendingChange& change : waiting) {
        if (change.first != user.firstName || change.surname != user.surname)
            continue;
        if (change.slot == PendingChange::kBookmark)
            user.bookmark = change.value;
        else
            user.scores[change.slot] = change.value;
    }
    return stored;
}
