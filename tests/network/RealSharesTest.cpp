// Student computers on real Samba shares, read through a FUSE mount the way
// the teacher's computer reads them: one answers, one hangs, one is off.

#include "AbandonableRead.h"
#include "SambaClassroom.h"

#include "core/common/DataFiles.h"
#include "core/common/DataPath.h"
#include "core/testing/AnswerLog.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using Outcome = AbandonableRead::Outcome;

constexpr auto kReadTimeout = 2s;
const QString kLiveFile = QStringLiteral("data\\") + datafiles::liveTestState();

QMap<QString, QString> keyValues(const QStringList& lines)
{
    QMap<QString, QString> values;
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2)
        values.insert(lines[i].trimmed(), lines[i + 1].trimmed());
    return values;
}

bool writeLiveState(const QString& programFolder, const LiveHeader& header, int questionNumber)
{
    return QDir().mkpath(programFolder + QStringLiteral("data"))
           && writeLiveTestState(DataRoot(programFolder).file(datafiles::liveTestState()), header, questionNumber);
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

    LiveHeader header{QStringLiteral("Иван"), QStringLiteral("Петров"), QStringLiteral("Светофоры"), 10, 3, 0};
    for (int n = 1; n <= 3; ++n)
        ASSERT_TRUE(writeLiveState(classroom.ownFolder(n), header, 4));
    // Computer 3 answers one poll before it is switched off.
    ASSERT_EQ(AbandonableRead(classroom.mountedFolder(3), kLiveFile).waitFor(kReadTimeout), Outcome::Read);

    // Meanwhile computer 1's student finishes his test.
    header.correctCount = 8;
    header.grade = 4;
    ASSERT_TRUE(writeLiveState(classroom.ownFolder(1), header, 10));
    ASSERT_TRUE(classroom.hang(2));
    ASSERT_TRUE(classroom.switchOff(3));

    // One poll: the three reads run at once, each bounded by the time-out.
    const QString folders[] = {classroom.mountedFolder(1), classroom.mountedFolder(2), classroom.mountedFolder(3)};
    clock.restart();
    AbandonableRead answering(folders[0], kLiveFile);
    AbandonableRead hung(folders[1], kLiveFile);
    AbandonableRead off(folders[2], kLiveFile);
    QStringList lines;
    EXPECT_EQ(answering.waitFor(kReadTimeout, &lines), Outcome::Read);
    const qint64 readMs = clock.elapsed();
    EXPECT_EQ(off.waitFor(kReadTimeout), Outcome::Failed) << "a switched-off computer fails within the time-out";
    EXPECT_EQ(hung.waitFor(kReadTimeout), Outcome::TimedOut);

    const QMap<QString, QString> expected{
        {QStringLiteral("first"), QStringLiteral("Иван")},   {QStringLiteral("second"), QStringLiteral("Петров")},
        {QStringLiteral("name"), QStringLiteral("Светофоры")}, {QStringLiteral("max"), QStringLiteral("10")},
        {QStringLiteral("curr"), QStringLiteral("10")},       {QStringLiteral("ok"), QStringLiteral("8")},
        {QStringLiteral("ocenka"), QStringLiteral("4")}};
    EXPECT_EQ(keyValues(lines), expected);

    // Tear-down does not wait for the hung read, and ends it.
    clock.restart();
    const Status stopped = classroom.stop();
    const qint64 tearDownMs = clock.elapsed();
    ASSERT_TRUE(stopped) << stopped.failure().describe().toStdString();
    EXPECT_EQ(classroom.leftovers().join(QStringLiteral(", ")).toStdString(), "");
    EXPECT_NE(hung.waitFor(10s), Outcome::TimedOut) << "the read of the stopped computer still blocks";

    RecordProperty("set_up_ms", static_cast<int>(setUpMs));
    RecordProperty("reachable_read_ms", static_cast<int>(readMs));
    RecordProperty("tear_down_ms", static_cast<int>(tearDownMs));
}
