#include "core/users/UserBaseUpdate.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

const QString kUnreadable = QStringLiteral("не удалось прочитать базу пользователей");
constexpr std::chrono::milliseconds kRetryPause{20};
constexpr int kRemoveAttempts = 50;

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

// How many lock files this program holds. Lock files are taken and given
// back under the mutex; while none is held, a lock file that names this
// program is a leftover of its own. (One file may have several paths: a
// share's and the disk's.)
struct LocksHeldHere {
    std::mutex mutex;
    int count = 0;
};

LocksHeldHere& locksHeldHere()
{
    static LocksHeldHere locks;
    return locks;
}

// Creating a file exclusively is not atomic on every share: through a FUSE
// mount of an SMB share, a writer's create can succeed on the lock file that
// a writer on the serving computer holds, and both would change the base.
// Making a folder is atomic everywhere: the writer that made the folder
// beside the lock file holds the lock. It makes the folder before it creates
// the lock file and removes it before the lock file, so a folder without a
// lock file is one a writer has just made, or the leftover of one killed.
class LockFolder {
public:
    enum class Outcome { Taken, Busy, Refused, Unavailable };

    explicit LockFolder(const QString& lockPath)
        : path_(lockPath + QStringLiteral(".d"))
    {
    }
    ~LockFolder() { release(); }
    LockFolder(const LockFolder&) = delete;
    LockFolder& operator=(const LockFolder&) = delete;

    // `lockFile` tells a folder left by a writer that was killed from one
    // in use. Refused: the system does not let this user make the folder (no
    // right to write, a read-only disk). Unavailable: the base's folder is
    // gone; the lock file then fails to be taken and says why.
    Outcome take(QLockFile& lockFile);
    void release();
    bool held() const { return held_; }

private:
    Outcome make();

    QString path_;
    bool held_ = false;
};

bool isRefusalOfTheSystem(const std::error_code& error)
{
    return error == std::errc::permission_denied || error == std::errc::operation_not_permitted
        || error == std::errc::read_only_file_system;
}

LockFolder::Outcome LockFolder::make()
{
    std::error_code error;
    held_ = std::filesystem::create_directory(QFileInfo(path_).filesystemFilePath(), error);
    if (held_)
        return Outcome::Taken;
    return isRefusalOfTheSystem(error) ? Outcome::Refused : Outcome::Busy;
}

LockFolder::Outcome LockFolder::take(QLockFile& lockFile)
{
    // A writer creates the lock file a moment after the folder; a folder
    // older than this whose lock file is missing or stale was left behind.
    constexpr qint64 kLeftoverAfterSeconds = 3;
    if (const Outcome made = make(); made != Outcome::Busy)
        return made;
    const QFileInfo folder(path_);
    if (!QFileInfo(folder.path()).isDir())
        return Outcome::Unavailable;
    // Through a share's cache a folder can look there to the making of it and
    // missing to a look a moment later: either way it is not ours this time.
    if (!folder.isDir() || folder.lastModified().secsTo(QDateTime::currentDateTime()) <= kLeftoverAfterSeconds
        || !lockFile.tryLock(0))
        return Outcome::Busy;
    QDir().rmdir(path_);
    const Outcome made = make();
    if (made != Outcome::Taken)
        lockFile.unlock();
    return made;
}

void LockFolder::release()
{
    if (held_)
        QDir().rmdir(path_);
    held_ = false;
}

enum class LockOutcome { Held, Busy, Refused, NoLockFile, NoBase };

// The lock beside the base, its folder and its lock file, held from `take`
// until the object goes.
class HeldLock {
public:
    explicit HeldLock(const QString& path)
        : folder_(path)
        , lockFile_(path)
        , path_(path)
    {
    }
    ~HeldLock();
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

    LockOutcome take(const UserBaseFile& file);

private:
    bool tryTake();
    bool refused() const;
    bool mayBeHeld(const UserBaseFile& file) const;
    bool removeLeftover(qint64 pid, const QString& host);

    LockFolder folder_;
    QLockFile lockFile_;
    QString path_;
    LockFolder::Outcome folderOutcome_ = LockFolder::Outcome::Busy;
};

bool HeldLock::tryTake()
{
    LocksHeldHere& held = locksHeldHere();
    const std::lock_guard guard(held.mutex);
    if (!folder_.held()) {
        folderOutcome_ = folder_.take(lockFile_);
        if (folderOutcome_ == LockFolder::Outcome::Busy || folderOutcome_ == LockFolder::Outcome::Refused)
            return false;
    }
    if (!lockFile_.isLocked() && !lockFile_.tryLock(0))
        return false;
    ++held.count;
    return true;
}

bool HeldLock::refused() const
{
    return folderOutcome_ == LockFolder::Outcome::Refused || lockFile_.error() == QLockFile::PermissionError;
}

// A share may answer the exclusive creation of a lock file that another
// computer holds, or is just removing, with an error of its own rather than
// "exists": while the base is there, that means wait and try again too.
bool HeldLock::mayBeHeld(const UserBaseFile& file) const
{
    return folderOutcome_ == LockFolder::Outcome::Busy || lockFile_.error() == QLockFile::LockFailedError
        || (lockFile_.error() == QLockFile::UnknownError && QFileInfo::exists(file.path));
}

LockOutcome HeldLock::take(const UserBaseFile& file)
{
    // Short steps, so that whoever waits can keep a window answering in between.
    constexpr std::chrono::milliseconds kStep{100};
    // A share may refuse for a moment, while another writer's folder of the
    // same name is being removed; the system's refusal stays.
    constexpr int kRefusalsBelieved = 3;
    lockFile_.setStaleLockTime(static_cast<int>(file.lock.staleAfter.count()));
    std::chrono::milliseconds waited{0};
    int refusals = 0;
    while (!tryTake()) {
        if (refused()) {
            if (++refusals == kRefusalsBelieved)
                break;
            std::this_thread::sleep_for(kRetryPause);
            continue;
        }
        refusals = 0;
        if (!mayBeHeld(file) || waited >= file.lock.wait)
            break;
        if (waited.count() == 0 && file.lock.onBusy)
            file.lock.onBusy();
        const std::chrono::milliseconds step = std::min(kStep, file.lock.wait - waited);
        pauseOneStep(file.lock, step);
        waited += step;
    }
    if (waited.count() > 0 && file.lock.onWaitOver)
        file.lock.onWaitOver();
    if (lockFile_.isLocked())
        return LockOutcome::Held;
    if (refused())
        return LockOutcome::Refused;
    if (mayBeHeld(file))
        return LockOutcome::Busy;
    // A folder that is gone (another computer switched off) cannot take the lock file either.
    return QFileInfo::exists(file.path) ? LockOutcome::NoLockFile : LockOutcome::NoBase;
}

// True once the lock file is gone or is not this program's leftover; false
// while it is to be tried again.
bool HeldLock::removeLeftover(qint64 pid, const QString& host)
{
    LocksHeldHere& held = locksHeldHere();
    const std::lock_guard guard(held.mutex);
    qint64 holderPid = 0;
    QString holderHost;
    QString holderApplication;
    if (held.count > 0 || !QLockFile(path_).getLockInfo(&holderPid, &holderHost, &holderApplication) || holderPid != pid
        || holderHost != host)
        return true;
    return QFile::remove(path_);
}

// On a share the lock file may not be removable at once, while its last
// handle is still being closed. It is removed again shortly, so that the next
// writer (on another computer, which cannot tell that this program still
// runs) does not have to wait for it to go stale.
HeldLock::~HeldLock()
{
    if (!lockFile_.isLocked())
        return;
    qint64 pid = 0;
    QString host;
    QString application;
    const bool known = lockFile_.getLockInfo(&pid, &host, &application);
    {
        LocksHeldHere& held = locksHeldHere();
        const std::lock_guard guard(held.mutex);
        --held.count;
        folder_.release();
        lockFile_.unlock();
    }
    for (int attempt = 0; known && attempt < kRemoveAttempts && !removeLeftover(pid, host); ++attempt)
        std::this_thread::sleep_for(kRetryPause);
}

} // namespace

UserBaseChange tryChangeUserBase(
    const UserBaseFile& file, const QString& notDone, const std::function<Status(UserBase&)>& change, SpareRecord spare)
{
    HeldLock lock(file.path + QStringLiteral(".lck"));
    switch (lock.take(file)) {
    case LockOutcome::Held:
        break;
    case LockOutcome::Busy:
        return {
            failureOf(notDone, QStringLiteral("базу пользователей сейчас записывает другая программа, повторите позже"),
                file.path),
            true};
    case LockOutcome::Refused:
        return {Failure{QStringLiteral("%1: %2").arg(notDone, userBaseRefusalText(file.path)), {}}};
    case LockOutcome::NoLockFile:
        return {failureOf(
            notDone, QStringLiteral("не удалось создать файл блокировки рядом с базой пользователей"), file.path)};
    case LockOutcome::NoBase:
        return {failureOf(notDone, kUnreadable, file.path)};
    }

    UserBase base;
    if (const Status loaded = base.load(file.path); !loaded) {
        if (!base.damaged())
            return {failureOf(notDone, kUnreadable, file.path)};
        return {failureOf(notDone, QStringLiteral("база пользователей повреждена: %1").arg(loaded.failure().message),
            file.path, loaded.failure().line)};
    }
    if (Status changed = change(base); !changed)
        return {changed};
    if (const Status saved = base.save(file.path, spare == SpareRecord::Add); !saved)
        return {failureOf(notDone, saved.failure().message, file.path)};
    return {};
}

Status changeUserBase(
    const UserBaseFile& file, const QString& notDone, const std::function<Status(UserBase&)>& change, SpareRecord spare)
{
    return tryChangeUserBase(file, notDone, change, spare).status;
}

QString userBaseRefusalText(const QString& userBasePath)
{
    return QStringLiteral("в папку данных программы (%1) нельзя записывать под вашей учётной записью. Попросите "
                          "администратора компьютера добавить её в группу lumora: это подействует со следующего "
                          "входа в систему.")
        .arg(QDir::toNativeSeparators(QFileInfo(userBasePath).absolutePath()));
}
