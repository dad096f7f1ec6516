#include "KillRound.h"

#include "Journal.h"
#include "SeededChanges.h"
#include "SoakFolder.h"

#include "core/users/RememberedLogin.h"
#include "core/users/UserBase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>

void writeUntilKilled(const QString& programFolder, unsigned seed)
{
    SeededChanges changes(programFolder, seed);
    JournalWriter journal;
    for (int number = 1;; ++number) {
        const SeededChanges::Change change = changes.next();
        journal.begin(number, change.what);
        if (const Status made = change.make(); made)
            journal.done(number);
        else
            journal.failed(number, made.failure().describe());
    }
}

namespace {

// A copy keeps the modification time: it decides when a lock is stale.
Status copyWithTime(const QString& source, const QString& target)
{
    if (!QFile::copy(source, target))
        return Failure{QStringLiteral("cannot copy"), source};
    QFile copy(target);
    if (!copy.open(QIODevice::ReadWrite)
        || !copy.setFileTime(QFileInfo(source).lastModified(), QFileDevice::FileModificationTime))
        return Failure{QStringLiteral("cannot keep the time of"), source};
    return {};
}

// Whole seconds: a copy may look older than the folder, never younger.
Status copyFolderWithTime(const QString& source, const QString& target)
{
    QDir().rmdir(target);
    if (!QFileInfo(source).isDir())
        return {};
    const timespec made{QFileInfo(source).lastModified().toSecsSinceEpoch(), 0};
    const timespec times[2] = {made, made};
    if (!QDir().mkdir(target) || utimensat(AT_FDCWD, QFile::encodeName(target).constData(), times, 0) != 0)
        return Failure{QStringLiteral("cannot copy"), source};
    return {};
}

// The files of a folder as a round found it, the lock a killed writer left included.
Status copyFiles(const QString& fromFolder, const QString& toFolder)
{
    const SoakFiles from(fromFolder);
    const SoakFiles to(toFolder);
    QStringList sources = from.all();
    QStringList targets = to.all();
    sources.append(from.userBase + QStringLiteral(".lck"));
    targets.append(to.userBase + QStringLiteral(".lck"));
    QDir().mkpath(QFileInfo(to.userBase).path());
    for (qsizetype i = 0; i < sources.size(); ++i) {
        QFile::remove(targets[i]);
        if (QFile::exists(sources[i]))
            if (Status copied = copyWithTime(sources[i], targets[i]); !copied)
                return copied;
    }
    return copyFolderWithTime(from.userBase + QStringLiteral(".lck.d"), to.userBase + QStringLiteral(".lck.d"));
}

// What of the killed folder a reader would refuse, whatever the replay says.
QStringList unreadable(const SoakFiles& files)
{
    QStringList faults;
    UserBase base;
    if (const Status loaded = base.load(files.userBase); !loaded)
        faults.append(QStringLiteral("user base does not read: %1").arg(loaded.failure().describe()));
    if (QFile::exists(files.rememberedLogin) && !RememberedLogin::read(files.rememberedLogin))
        faults.append(QStringLiteral("remembered login does not read"));
    return faults;
}

} // namespace

KillRoundVerdict checkKillRound(const QString& startFolder, const QString& killedFolder, unsigned seed,
    const QString& journalPath, const QString& scratchFolder)
{
    KillRoundVerdict verdict;
    if (const Status copied = copyFiles(startFolder, scratchFolder); !copied) {
        verdict.faults.append(copied.failure().describe());
        return verdict;
    }
    const QList<JournalEntry> journal = readJournal(journalPath);
    SeededChanges replay(scratchFolder, seed);
    const SoakFiles replayed(scratchFolder);
    Snapshot before = snapshotOf(replayed);
    Snapshot after = before;
    for (const JournalEntry& entry : journal) {
        const SeededChanges::Change change = replay.next();
        if (change.what != entry.what) {
            verdict.faults.append(QStringLiteral("change %1 replays as \"%2\", the writer reported \"%3\"")
                                      .arg(entry.change)
                                      .arg(change.what.join(' '), entry.what.join(' ')));
            return verdict;
        }
        const Status made = change.make();
        if (entry.outcome == JournalEntry::Outcome::InFlight) {
            verdict.cutShort = true;
            after = snapshotOf(replayed);
            break;
        }
        if (made.ok() != (entry.outcome == JournalEntry::Outcome::Done))
            verdict.faults.append(
                QStringLiteral("change %1 (%2) ended differently in the replay: %3")
                    .arg(entry.change)
                    .arg(entry.what.join(' '), made ? QStringLiteral("done") : made.failure().describe()));
        ++verdict.changesChecked;
        before = after = snapshotOf(replayed);
    }

    const SoakFiles killed(killedFolder);
    verdict.faults += unreadable(killed);
    const Snapshot found = snapshotOf(killed);
    for (const auto& [name, bytes] : found) {
        if (bytes == before.at(name) || bytes == after.at(name))
            continue;
        verdict.faults.append(QStringLiteral(
            "%1 is neither the file after change %2 nor after the next one (%3 bytes; expected %4 or %5)")
                                  .arg(name)
                                  .arg(verdict.changesChecked)
                                  .arg(bytes ? bytes->size() : -1)
                                  .arg(before.at(name) ? before.at(name)->size() : -1)
                                  .arg(after.at(name) ? after.at(name)->size() : -1));
    }
    verdict.strays = strayFiles(killedFolder);
    return verdict;
}
