#include "core/users/UserBaseUpdate.h"
#include "core/users/UserSession.h"
#include "core/users/WriteBack.h"
#include "support/QtPrinters.h"
#include "support/ReadOnlyFolder.h"
#include "support/TempDataFolder.h"
#include "support/UserBaseLines.h"
#include "support/UserBaseWriters.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <functional>

using namespace userbaselines;
using namespace std::chrono_literals;

namespace {

struct Base {
    TempDataFolder data;
    Base()
    {
        data.writeLines(kBase,
            fileLines(3,
                {recordLines("admin", "admin", "a", "", {}), recordLines("Олег", "Лисицын", "p", "", {}),
                    recordLines("", "", "", "", {})}));
    }
    QString path() const { return data.path(kBase); }
    QString lockPath() const { return path() + ".lck"; }
    QByteArray bytes() const { return data.readBytes(kBase); }
};

UserSession oleg()
{
    UserSession user;
    user.firstName = "Олег";
    user.surname = "Лисицын";
    user.scores[1] = "5";
    return user;
}

// A lock file as another writer leaves it behind: this program's own, given
// another process id, or another computer's name, and an age.
void leaveLock(const QString& lockPath, qint64 pid, const QByteArray& host, std::chrono::seconds age)
{
    {
        QLockFile own(lockPath);
        ASSERT_TRUE(own.lock());
        QFile file(lockPath);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = file.readAll().split('\n');
        own.unlock();
        lines[0] = QByteArray::number(pid);
        if (!host.isEmpty()) {
            lines[2] = host;
            lines[3] = "0123456789abcdef0123456789abcdef"; // another machine's id
        }
        QFile left(lockPath);
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
        left.write(lines.join('\n'));
    }
    QFile left(lockPath);
    ASSERT_TRUE(left.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        left.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-age.count()), QFileDevice::FileModificationTime));
}

UserBaseLock waitingUpTo(std::chrono::milliseconds wait, std::function<void()> onBusy = {})
{
    UserBaseLock lock;
    lock.wait = wait;
    lock.onBusy = std::move(onBusy);
    return lock;
}

// The process id of a program that has ended.
qint64 endedProcessId()
{
    QProcess process;
    process.start("true", {});
    EXPECT_TRUE(process.waitForStarted());
    const qint64 pid = process.processId();
    EXPECT_TRUE(process.waitForFinished());
    return pid;
}

} // namespace

TEST(UserBaseLock, EveryWriterGivesUpOnALockHeldTooLong)
{
    for (const UserBaseWriter& writer : everyUserBaseWriter({2, "Лисицын", "Олег", "p"})) {
        Base base;
        const QByteArray before = base.bytes();
        QLockFile other(base.lockPath());
        ASSERT_TRUE(other.lock());
        int busy = 0;
        const Status written = writer.write({base.path(), waitingUpTo(50ms, [&] { ++busy; })});
        EXPECT_EQ(busy, 1) << writer.name;
        ASSERT_FALSE(written.ok()) << writer.name;
        EXPECT_TRUE(written.failure().message.contains("сейчас записывает другая программа"))
            << written.failure().message.toStdString();
        EXPECT_EQ(base.bytes(), before) << writer.name;
        // Left to itself, the same write goes through.
        other.unlock();
        EXPECT_TRUE(writer.write({base.path(), waitingUpTo(50ms)}).ok()) << writer.name;
        EXPECT_FALSE(QFile::exists(base.lockPath())) << writer.name;
    }
}

// Waiting would not help a user whom the system does not let write the data
// folder: he is told at once what to do.
TEST(UserBaseLock, EveryWriterIsToldAtOnceThatTheFolderMayNotBeWritten)
{
    for (const UserBaseWriter& writer : everyUserBaseWriter({2, "Лисицын", "Олег", "p"})) {
        Base base;
        const QByteArray before = base.bytes();
        int busy = 0;
        int steps = 0;
        UserBaseLock lock = waitingUpTo(5s, [&] { ++busy; });
        lock.pause = [&](std::chrono::milliseconds) { ++steps; };
        Status written;
        {
            ReadOnlyFolder readOnly(base.data, "jpg");
            written = writer.write({base.path(), lock});
        }
        EXPECT_EQ(busy, 0) << writer.name;
        EXPECT_EQ(steps, 0) << writer.name;
        ASSERT_FALSE(written.ok()) << writer.name;
        EXPECT_TRUE(written.failure().message.contains(
            QStringLiteral("в папку данных программы (%1) нельзя записывать").arg(base.data.path("jpg"))))
            << written.failure().message.toStdString();
        EXPECT_TRUE(written.failure().message.contains("группу lumora")) << writer.name;
        EXPECT_EQ(base.bytes(), before) << writer.name;
        EXPECT_EQ(QDir(base.data.path("jpg")).entryList({"2_17.jpg*"}, QDir::AllEntries), QStringList{"2_17.jpg"})
            << writer.name;
    }
}

TEST(UserBaseLock, ASecondWriterWaitsForTheFirst)
{
    Base base;
    QLockFile first(base.lockPath());
    ASSERT_TRUE(first.lock());
    int busy = 0;
    // The first writer finishes while the second waits.
    const UserBaseLock lock = waitingUpTo(5s, [&] {
        ++busy;
        first.unlock();
    });
    ASSERT_TRUE(writeBackScores({base.path(), lock}, oleg(), {1}).ok());
    EXPECT_EQ(busy, 1);
    EXPECT_EQ(base.data.readLines(kBase)[48 + 11], QStringLiteral("5"));
}

TEST(UserBaseLock, TheWaitPassesInShortStepsTheWaiterLetsPass)
{
    const struct {
        const char* name;
        int releasedAfterStep; // 0: never
        bool stored;
        int steps;
    } cases[] = {
        {"the other writer finishes during the third step", 3, true, 3},
        {"the other writer holds on for the whole wait", 0, false, 50},
    };
    for (const auto& c : cases) {
        Base base;
        QLockFile other(base.lockPath());
        ASSERT_TRUE(other.lock());
        int busy = 0;
        int steps = 0;
        std::chrono::milliseconds waited{0};
        int over = 0;
        UserBaseLock lock = waitingUpTo(5s, [&] { ++busy; });
        lock.onWaitOver = [&] { ++over; };
        lock.pause = [&](std::chrono::milliseconds step) {
            EXPECT_LE(step, 100ms) << c.name; // short enough for a window to stay answering
            waited += step;
            if (++steps == c.releasedAfterStep)
                other.unlock();
        };
        const Status stored = writeBackScores({base.path(), lock}, oleg(), {1});
        EXPECT_EQ(stored.ok(), c.stored) << c.name;
        EXPECT_EQ(busy, 1) << c.name;
        EXPECT_EQ(over, 1) << c.name;
        EXPECT_EQ(steps, c.steps) << c.name;
        EXPECT_LE(waited, 5s) << c.name;
        EXPECT_EQ(base.data.readLines(kBase)[48 + 11] == "5", c.stored) << c.name;
    }
}

TEST(UserBaseLock, AnAbandonedLockIsTakenOver)
{
    const qint64 alive = QCoreApplication::applicationPid();
    const struct {
        const char* name;
        qint64 pid;
        QByteArray host;
        std::chrono::seconds age;
        bool taken;
    } cases[] = {
        {"program of this computer that was killed", endedProcessId(), {}, 0s, true},
        {"another computer's, older than the stale time", alive, "other-pc", 3600s, true},
        {"another computer's, recent", alive, "other-pc", 0s, false},
    };
    for (const auto& c : cases) {
        Base base;
        leaveLock(base.lockPath(), c.pid, c.host, c.age);
        const Status stored = writeBackScores({base.path(), waitingUpTo(50ms)}, oleg(), {1});
        EXPECT_EQ(stored.ok(), c.taken) << c.name;
        EXPECT_EQ(base.data.readLines(kBase)[48 + 11] == "5", c.taken) << c.name;
    }
}

// The writer that made the folder beside the lock file holds the lock: on a
// share, creating the lock file alone can succeed for two writers at once.
TEST(UserBaseLock, TheFolderBesideTheLockFileIsHeldForTheWholeChange)
{
    const struct {
        const char* name;
        std::chrono::seconds age;
        bool lockFileOfARunningWriter;
        bool taken;
    } cases[] = {
        {"another writer has just made it", 0s, false, false},
        {"another writer has been changing the base for a while", 3600s, true, false},
        {"a writer was killed while holding it", 3600s, false, true},
    };
    for (const auto& c : cases) {
        Base base;
        const QString folder = base.lockPath() + ".d";
        ASSERT_TRUE(QDir().mkdir(folder));
        if (c.lockFileOfARunningWriter)
            leaveLock(base.lockPath(), QCoreApplication::applicationPid(), {}, 0s);
        const timespec made{QDateTime::currentSecsSinceEpoch() - c.age.count(), 0};
        const timespec times[2] = {made, made};
        ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(folder).constData(), times, 0), 0);
        int busy = 0;
        const Status stored = writeBackScores({base.path(), waitingUpTo(50ms, [&] { ++busy; })}, oleg(), {1});
        EXPECT_EQ(stored.ok(), c.taken) << c.name;
        EXPECT_EQ(busy, c.taken ? 0 : 1) << c.name;
        EXPECT_EQ(base.data.readLines(kBase)[48 + 11] == "5", c.taken) << c.name;
        EXPECT_EQ(QFileInfo::exists(folder), !c.taken) << c.name;
        EXPECT_EQ(QFile::exists(base.lockPath()), c.lockFileOfARunningWriter) << c.name;
    }
}
