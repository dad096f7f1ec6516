// Student computers on real Samba shares, polled through a FUSE mount the way
// the teacher's console polls them: one answers, one hangs, one is off.

#include "SambaClassroom.h"

#include "core/common/DataFiles.h"
#include "core/common/DataPath.h"
#include "core/network/ConsolePage.h"
#include "core/network/LiveValues.h"
#include "core/network/RemoteBatch.h"
#include "core/testing/AnswerLog.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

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
