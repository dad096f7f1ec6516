#include "core/users/UserBaseUpdate.h"

#include <QFileInfo>
#include <QLockFile>

#include <algorithm>
#include <thread>

namespace {

const QString kUnreadable = QStringLiteral("не удалось прочитать базу пользователей");

Failure failureOf(const QString& notDone, const QString& why, const QString& path, int line = 0)
{
    return {QStringLiteral("%1: %2").arg(notDone, why), path, line};
}

void pauseOneStep(const UserBaseLock& lock, std::chrono::milliseconds step)
{
    if (lock.pause)
        lock.pause(step);
    else
        std::this_thread::sleep_for(step);
}

Status takeLock(QLockFile& lockFile, const UserBaseFile& file, const QString& notDone)
{
    // Short steps, so that whoever waits can keep a window answering in between.
    constexpr std::chrono::milliseconds kStep{100};
    lockFile.setStaleLockTime(static_cast<int>(file.lock.staleAfter.count()));
    std::chrono::milliseconds waited{0};
    while (!lockFile.tryLock(0)) {
        if (lockFile.error() != QLockFile::LockFailedError || waited >= file.lock.wait)
            break;
        if (waited.count() == 0 && file.lock.onBusy)
            file.lock.onBusy();
        const std::chrono::milliseconds step = std::min(kStep, file.lock.wait - waited);
        pauseOneStep(file.lock, step);
        waited += step;
    }
    if (waited.count() > 0 && file.lock.onWaitOver)
        file.lock.onWaitOver();
    if (lockFile.isLocked())
        return {};
    if (lockFile.error() == QLockFile::LockFailedError)
        return failureOf(notDone,
            QStringLiteral("базу пользователей сейчас записывает другая программа, повторите позже"), file.path);
    // A folder that is gone (another computer switched off) cannot take the lock file either.
    if (!QFileInfo::exists(file.path))
        return failureOf(notDone, kUnreadable, file.path);
    return failureOf(
        notDone, QStringLiteral("не удалось создать файл блокировки рядом с базой пользователей"), file.path);
}

} // namespace

Status changeUserBase(
    const UserBaseFile& file, const QString& notDone, const std::function<Status(UserBase&)>& change, SpareRecord spare)
{
    QLockFile lockFile(file.path + QStringLiteral(".lck"));
    if (Status locked = takeLock(lockFile, file, notDone); !locked)
        return locked;

    UserBase base;
    if (const Status loaded = base.load(file.path); !loaded) {
        if (!base.damaged())
            return failureOf(notDone, kUnreadable, file.path);
        return failureOf(notDone, QStringLiteral("база пользователей повреждена: %1").arg(loaded.failure().message),
            file.path, loaded.failure().line);
    }
    if (Status changed = change(base); !changed)
        return changed;
    if (const Status saved = base.save(file.path, spare == SpareRecord::Add); !saved)
        return failureOf(notDone, saved.failure().message, file.path);
    return {};
}
