#include "LockHolders.h"

#include "core/users/UserBaseUpdate.h"

#include <QFile>
#include <QLockFile>

#include <thread>

namespace {

using namespace std::chrono_literals;

// Long enough for the other writer's hold to begin meanwhile, if its lock lets it.
constexpr auto kHeld = 2ms;

// True when this writer was alone while it held the lock.
bool holdAlone(const QString& markerFolder)
{
    QFile marker(markerFolder + QStringLiteral("/holder"));
    if (!marker.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    std::this_thread::sleep_for(kHeld);
    marker.remove();
    return true;
}

} // namespace

LockHoldings holdLock(const QString& userBasePath, const QString& markerFolder, LockKind kind, int rounds)
{
    LockHoldings holdings;
    UserBaseLock lock;
    lock.wait = 20s;
    for (int round = 0; round < rounds; ++round) {
        bool alone = false;
        bool held = false;
        if (kind == LockKind::Program) {
            // The change fails on purpose: nothing is written, the lock is only held.
            const Status status = changeUserBase({userBasePath, lock}, QString(), [&](UserBase&) -> Status {
                held = true;
                alone = holdAlone(markerFolder);
                return Failure{QStringLiteral("nothing to change"), {}};
            });
            Q_UNUSED(status);
        } else {
            QLockFile lockFile(userBasePath + QStringLiteral(".lck"));
            lockFile.setStaleLockTime(static_cast<int>(lock.staleAfter.count()));
            // Tried again at once, as often as it can: every try is a chance for the create to succeed twice.
            const auto giveUp = std::chrono::steady_clock::now() + lock.wait;
            while (!(held = lockFile.tryLock(0)) && std::chrono::steady_clock::now() < giveUp) { }
            if (held)
                alone = holdAlone(markerFolder);
        }
        if (!held) {
            ++holdings.failures;
            continue;
        }
        ++holdings.rounds;
        if (!alone)
            ++holdings.overlaps;
    }
    return holdings;
}
