// Student computers on real Samba shares, reached through a FUSE mount the
// way the teacher's program reaches them: polled by the console (one answers,
// one hangs, one is off), and a user base changed by the teacher while the
// student's program stores marks in it.

#include "RemoteCalls.h"
#include "SambaClassroom.h"
#include "SimulatedStudent.h"

#include "support/OneTestCourse.h"
#include "support/UserBaseLines.h"

#include "core/common/DataFiles.h"
#include "core/admin/UserEdits.h"
#include "core/common/DataPath.h"
#include "core/common/LineFile.h"
#include "core/network/ConsolePage.h"
#include "core/network/LiveValues.h"
#include "core/network/RemoteBatch.h"
#include "core/network/RemoteUserBase.h"
#include "core/testing/AnswerLog.h"
#include "core/testing/RandomDraw.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using remote::Outcome;

constexpr auto kReadTimeout = 2s;

bool writeLiveState(const QString& programFolder, const LiveHeader& header, int questionNumber)
{
    return QDir().mkpath(programFolder + QStringLiteral("data"))
        && writeLiveTestState(DataRoot(programFolder).file(datafiles::liveTestState()), header, questionNumber);
}

// A row as the console shows it: number, surname, bar value/maximum, right
// answers, current question, mark.
std::vector<std::string> shown(const ConsoleRow& row)
{
    return {row.number.toStdString(), row.surname.toStdString(),
        QStringLiteral("%1/%2").arg(row.barValue).arg(row.barMaximum).toStdString(), row.right.toStdString(),
        row.current.toStdString(), row.mark.toStdString()};
}

std::vector<Outcome> outcomes(const QList<remote::Result>& results)
{
    std::vector<Outcome> found;
    for (const remote::Result& result : results)
        found.push_back(result.outcome);
    return found;
}

} // namespace

TEST(RealShares, AnsweringHungAndSwitchedOffComputersThroughTheMount)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "Samba servers on port 445 of loopback addresses and a FUSE mount need root";
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    SambaClassroom classroom(QStringLiteral(LUMORA_SHARES_SCRIPT), temp.path());
    QElapsedTimer clock;
    clock.start();
    const Status started = classroom.start(3);
    ASSERT_TRUE(started) << started.failure().describe().toStdString();
    const qint64 setUpMs = clock.elapsed();

    NetworkMap map;
    map.computerCount = 3;
    for (int n = 1; n <= 3; ++n)
        map.folders[n] = classroom.mountedFolder(n);
    LiveHeader header{QStringLiteral("Иван"), QStringLiteral("Петров"), QStringLiteral("Светофоры"), 10, 3, 0};
    for (int n = 1; n <= 3; ++n)
        ASSERT_TRUE(writeLiveState(classroom.ownFolder(n), header, 4));
    LiveTable live;
    ContactTable contacts;
    const QList<remote::Result> first = remote::runBatchAndWait(liveStateTasks(map), kReadTimeout);
    ASSERT_EQ(outcomes(first), (std::vector{Outcome::Answered, Outcome::Answered, Outcome::Answered}));
    applyLiveStates(map, first, live, contacts, PollClock::now());

    // Meanwhile computer 1's student finishes his test, 2 hangs and 3 is switched off.
    header.correctCount = 8;
    header.grade = 4;
    ASSERT_TRUE(writeLiveState(classroom.ownFolder(1), header, 10));
    ASSERT_TRUE(classroom.hang(2));
    ASSERT_TRUE(classroom.switchOff(3));

    clock.restart();
    const QList<remote::Result> second = remote::runBatchAndWait(liveStateTasks(map), kReadTimeout);
    const qint64 pollMs = clock.elapsed();
    EXPECT_EQ(outcomes(second), (std::vector{Outcome::Answered, Outcome::NoAnswer, Outcome::Failed}));
    applyLiveStates(map, second, live, contacts, PollClock::now());
    const QList<ConsoleRow> rows = consolePageRows(ConsolePaging(3), live, contacts, PollClock::now());
    using Row = std::vector<std::string>;
    EXPECT_EQ(shown(rows[0]), (Row{"№1", "Петров", "10/10", "8/10", "10", "4"}));
    EXPECT_EQ(shown(rows[1]), (Row{"№2", "Петров", "4/10", "3/10", "4", ""})) << "a hung computer keeps its values";
    EXPECT_TRUE(rows[1].late);
    EXPECT_EQ(shown(rows[2]), (Row{"№3", "", "1/100", "", "", ""})) << "a switched-off computer shows its number only";
    EXPECT_FALSE(rows[0].late || rows[2].late);

    // Tear-down does not wait for the hung read, and ends it: computer 2's
    // share then gets a read again, which fails.
    clock.restart();
    const Status stopped = classroom.stop();
    const qint64 tearDownMs = clock.elapsed();
    ASSERT_TRUE(stopped) << stopped.failure().describe().toStdString();
    EXPECT_EQ(classroom.leftovers().join(QStringLiteral(", ")).toStdString(), "");
    Outcome hungAfterStop = Outcome::NoAnswer;
    for (int attempt = 0; attempt < 10 && hungAfterStop == Outcome::NoAnswer; ++attempt)
        hungAfterStop = remote::runBatchAndWait(liveStateTasks(map), 1s).at(1).outcome;
    EXPECT_EQ(hungAfterStop, Outcome::Failed) << "the read of the stopped computer still blocks";

    RecordProperty("set_up_ms", static_cast<int>(setUpMs));
    RecordProperty("poll_ms", static_cast<int>(pollMs));
    RecordProperty("tear_down_ms", static_cast<int>(tearDownMs));
}

TEST(RealShares, TeachersEditsAndTheStudentsMarksAreAllKept)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "Samba servers on port 445 of loopback addresses and a FUSE mount need root";
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    SambaClassroom classroom(QStringLiteral(LUMORA_SHARES_SCRIPT), temp.path());
    const Status started = classroom.start(1);
    ASSERT_TRUE(started) << started.failure().describe().toStdString();

    using namespace userbaselines;
    const DataRoot studentComputer(classroom.ownFolder(1));
    ASSERT_TRUE(QDir().mkpath(studentComputer.file(QStringLiteral("jpg"))));
    ASSERT_TRUE(linefile::write(studentComputer.file(datafiles::userBase()),
        fileLines(4,
            {recordLines("admin", "admin", "root", "", {}), recordLines("Иван", "Петров", "1111", "", {}),
                recordLines("Мария", "Сидорова", "2222", "", {}), recordLines("", "", "", "", {})})));
    const OneTestCourse course;
    ASSERT_TRUE(course.loaded);
    // Half his answers right: his marks change from test to test.
    SimulatedStudent student(classroom.ownFolder(1), {QStringLiteral("Иван"), QStringLiteral("Петров"), 0.5f, 0},
        course.root, course.catalogue, ReseedingRandom([] { return 3; }));

    // The teacher's side as his window drives it: off its thread, answered on it.
    int argc = 1;
    char name[] = "network_shares_test";
    char* argv[] = {name, nullptr};
    QCoreApplication teachersProgram(argc, argv);
    RemoteUserBase remote;
    const auto readRemote = [&] { return remotecalls::readTables(remote, 1, classroom.mountedFolder(1)); };
    // Changes the password of the third listed user, Мария Сидорова, as shown.
    const auto changePassword = [&](const std::optional<RemoteUserTables>& shown, const QString& password) {
        if (!shown)
            return Status(Failure{QStringLiteral("the base was not read"), {}});
        const SelectedUser selected = shown->tables.userAt(2);
        return remotecalls::change(remote, *shown, [selected, password](const UserBaseFile& file) {
            return acceptUserEdit(file, selected, {selected.surname, selected.firstName, password});
        });
    };
    const auto storedBase = [&] {
        UserBase base;
        EXPECT_TRUE(base.load(studentComputer.file(datafiles::userBase())));
        return base;
    };
    const auto lastMark = [&] {
        const QStringList live
            = linefile::read(studentComputer.file(datafiles::liveTestState())).value_or(QStringList());
        return live.size() == 14 ? live[13].trimmed() : QString();
    };

    // The student takes test after test on his own disk while the teacher
    // changes another user's password over the share, again and again: the
    // two take turns at the lock beside the base.
    std::atomic<bool> teacherDone = false;
    // He stops on his result, once the teacher is done and ten tests are.
    std::thread studentProgram([&] {
        for (int finished = 0; !teacherDone || finished < 10 || student.testsFinished() == finished;) {
            finished = student.testsFinished();
            student.step();
        }
    });
    QString failures;
    for (int edit = 1; edit <= 10; ++edit) {
        const Status changed = changePassword(readRemote(), QStringLiteral("пароль %1").arg(edit));
        if (!changed)
            failures += changed.failure().describe() + QLatin1Char('\n');
    }
    teacherDone = true;
    studentProgram.join();
    EXPECT_EQ(failures.toStdString(), "");
    EXPECT_EQ(storedBase().record(3).pass, "пароль 10");
    EXPECT_EQ(storedBase().record(2).marks[1].scoreText(), lastMark());

    // The teacher's lists were read before the student's next mark was stored
    // in a slot that was empty: his change still keeps that mark.
    ASSERT_TRUE(changeUserBase(UserBaseFile(studentComputer.file(datafiles::userBase())), {}, [](UserBase& base) {
        base.record(2).marks[1] = Mark();
        return Status();
    }));
    const std::optional<RemoteUserTables> shown = readRemote();
    for (const int finished = student.testsFinished(); student.testsFinished() == finished;)
        student.step();
    ASSERT_TRUE(changePassword(shown, QStringLiteral("пароль 11")));
    const UserBase base = storedBase();
    ASSERT_EQ(base.count(), 4);
    EXPECT_EQ(base.record(3).pass, "пароль 11");
    EXPECT_NE(lastMark(), "");
    EXPECT_EQ(base.record(2).marks[1].scoreText(), lastMark());
    EXPECT_EQ(base.record(2).pass, "1111");

    const Status stopped = classroom.stop();
    ASSERT_TRUE(stopped) << stopped.failure().describe().toStdString();
}
