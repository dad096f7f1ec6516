#pragma once

#include "core/common/Result.h"
#include "core/users/UserBase.h"

#include <QString>

#include <chrono>
#include <functional>
#include <utility>

// How the writers of one user base take turns: this computer's program and a
// teacher's over the network each hold a lock file beside the base while
// they read, change and replace it.
struct UserBaseLock {
    // How long a writer waits for the one before it.
    std::chrono::milliseconds wait{5000};
    // A lock whose owner cannot be asked whether it still runs (it lives on
    // another computer) is taken over once it is this old; the lock of a
    // program of this computer that ended without releasing it, at once.
    std::chrono::milliseconds staleAfter{20000};
    // Called once when another writer holds the lock, before waiting for it,
    // and once when that wait is over, whether the lock was had or not.
    std::function<void()> onBusy;
    std::function<void()> onWaitOver;
    // Lets one short step of the wait pass before the lock is tried again;
    // sleeps when unset. A window passes one that keeps it answering, a test
    // one that passes no real time.
    std::function<void(std::chrono::milliseconds step)> pause;
};

// A user base to change: where it lies and how its writers take turns.
struct UserBaseFile {
    UserBaseFile(QString path, UserBaseLock lock = {})
        : path(std::move(path))
        , lock(std::move(lock))
    {
    }

    QString path;
    UserBaseLock lock;
};

enum class SpareRecord { Keep, Add };

// One change to the user base, made on the file as it is now rather than on a
// copy read earlier: take the lock, read the file, apply `change`, replace the
// file, release. Nothing is written when the lock cannot be had, the file
// cannot be read completely or `change` fails; `change`'s failure comes back
// as it is, the others begin with `notDone` ("Закладка не сохранена") and say why.
// When the system refuses this user the making of the lock (no right to
// write the folder, a read-only disk), that is said at once, without waiting.
Status changeUserBase(const UserBaseFile& file, const QString& notDone, const std::function<Status(UserBase&)>& change,
    SpareRecord spare = SpareRecord::Keep);

// The same, telling a change given up because another writer held the lock
// for the whole wait (`lockBusy`) from the other failures.
struct UserBaseChange {
    Status status;
    bool lockBusy = false;
};
UserBaseChange tryChangeUserBase(const UserBaseFile& file, const QString& notDone,
    const std::function<Status(UserBase&)>& change, SpareRecord spare = SpareRecord::Keep);

// Why the system does not let this user change the base at `userBasePath`, and
// what to do about it.
QString userBaseRefusalText(const QString& userBasePath);
