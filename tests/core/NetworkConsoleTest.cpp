#include "core/common/LineFile.h"
#include "core/network/ConsolePage.h"
#include "core/network/LiveValues.h"
#include "core/network/RemoteBatch.h"
#include "support/Classroom.h"

#include <QFile>

#include <sys/stat.h>

#include <thread>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

const PollClock::time_point kT0{1000s};

LiveValues someoneElse()
{
    return {"Пётр", "Старов", "Старый тест", "20", "20", "15", "4"};
}

QStringList liveState(const char* surname, int max, int curr, int ok, int mark)
{
    return {"first", "Иван", "second", QString::fromUtf8(surname), "name", "Светофоры", "max",
        QStringLiteral(" %1 ").arg(max), "curr", QStringLiteral(" %1 ").arg(curr), "ok", QStringLiteral(" %1 ").arg(ok),
        "ocenka", QStringLiteral(" %1 ").arg(mark)};
}

} // namespace

TEST(ConsolePoll, KeysAndTheMarkRule)
{
    const struct {
        const char* name;
        QStringList lines;
        LiveValues expected; // starting from someoneElse()
    } cases[] = {
        {"a test running", liveState("Иванов", 10, 4, 3, 0), {"Иван", "Иванов", "Светофоры", "10", "4", "3", ""}},
        {"a test finished", liveState("Иванов", 10, 10, 9, 5), {"Иван", "Иванов", "Светофоры", "10", "10", "9", "5"}},
        {"keys and values trimmed, other keys ignored",
            {"  second ", "  Петров  ", "otv_ver", "3", "Max", "99", " ocenka", " 3 "},
            {"Пётр", "Петров", "Старый тест", "20", "20", "15", "3"}},
        {"a mark that is no whole number", {"ocenka", "4abc"}, {"Пётр", "Старов", "Старый тест", "20", "20", "15", ""}},
        {"the mark rule runs after every pair, not only after ocenka", {"ocenka", "0", "second", "Сидоров"},
            {"Пётр", "Сидоров", "Старый тест", "20", "20", "15", ""}},
        {"a file cut inside a pair keeps what came before", {"second", "Кузнецов", "ok"},
            {"Пётр", "Кузнецов", "Старый тест", "20", "20", "15", "4"}},
        {"a file starting with clear changes nothing", {" clear", "second", "Другой"}, someoneElse()},
    };
    for (const auto& c : cases) {
        LiveValues values = someoneElse();
        applyLiveFile(linefile::encode(c.lines), values);
        EXPECT_EQ(values, c.expected) << c.name;
    }
}

TEST(ConsolePoll, EachSituationOfAComputer)
{
    Classroom room;
    room.writeLines(1, "curr_test.ini", liveState("Иванов", 10, 4, 3, 0));
    // 2 is skipped; 3 was switched off (its folder is gone).
    room.writeLines(4, "curr_test.ini", {"clear"});
    room.install(5); // no test started there
    NetworkMap map = room.map(5, {2});

    LiveTable live;
    ContactTable contacts;
    for (int n = 1; n <= 6; ++n)
        live[n] = someoneElse();
    const QList<remote::Result> results = remote::runBatchAndWait(liveStateTasks(map));

    NetworkMap changedMeanwhile = map;
    changedMeanwhile.folders[1] = room.folder(7);
    LiveTable untouched = live;
    applyLiveStates(changedMeanwhile, results, untouched, contacts, kT0);
    EXPECT_EQ(untouched[1], someoneElse()); // read from a folder no longer its own

    applyLiveStates(map, results, live, contacts, kT0);

    EXPECT_EQ(live[1].second, "Иванов");
    EXPECT_EQ(live[2], someoneElse()); // skipped: never read
    EXPECT_EQ(live[3], LiveValues{});  // unreachable: all seven emptied
    EXPECT_EQ(live[4], someoneElse()); // "clear": left as they were
    EXPECT_EQ(live[5], LiveValues{});  // no file
    EXPECT_EQ(live[6], someoneElse()); // beyond the count
    EXPECT_TRUE(room.readLines(1, "curr_test.ini") == liveState("Иванов", 10, 4, 3, 0)); // only read
}

// A slow share is not a computer switched off: what each kind of poll result
// does to the values and to how current they are.
TEST(ConsolePoll, SlowIsNotSwitchedOff)
{
    const LiveContact never;
    const LiveContact answered{kT0, false};
    const LiveContact late{kT0, true};
    const PollClock::time_point now = kT0 + 5s;
    const LiveContact answeredNow{now, false};
    const LiveValues fromFile{"Иван", "Иванов", "Светофоры", "10", "4", "3", ""};
    const struct {
        const char* name;
        LiveContact before;
        remote::Outcome outcome;
        LiveValues values; // starting from someoneElse()
        LiveContact after;
    } cases[] = {
        {"answers", answered, remote::Outcome::Answered, fromFile, answeredNow},
        {"answers again after being late", late, remote::Outcome::Answered, fromFile, answeredNow},
        {"fails: switched off, folder or file gone", late, remote::Outcome::Failed, {}, never},
        {"times out after an answer: kept, late", answered, remote::Outcome::NoAnswer, someoneElse(), late},
        {"still times out: the last answer stays the one shown", late, remote::Outcome::NoAnswer, someoneElse(), late},
        {"times out, no answer since it failed: nothing to keep", never, remote::Outcome::NoAnswer, {}, never},
        {"an unreadable file keeps the values", answered, remote::Outcome::Unreadable, someoneElse(), answered},
    };
    const NetworkMap map = Classroom().map(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveTable live;
        ContactTable contacts;
        live[1] = someoneElse();
        contacts[1] = c.before;
        const QByteArray file = linefile::encode(liveState("Иванов", 10, 4, 3, 0));
        applyLiveStates(map, {{1, c.outcome, file, map.folder(1)}}, live, contacts, now);
        EXPECT_EQ(live[1], c.values);
        EXPECT_EQ(contacts[1], c.after);
    }
}

TEST(ConsolePoll, RemoteFilesAreReadUpToTheirLimit)
{
    Classroom room;
    room.install(1);
    const QString path = room.path(1, "curr_test.ini");
    const struct {
        RemoteFileReader reader;
        qint64 limit;
    } readers[] = {{readLiveFile, kLiveFileLimit}, {readAnswerLogFile, kAnswerLogLimit}};
    for (const auto& [reader, limit] : readers) {
        const struct {
            qint64 size; // -1: no file
            remote::Outcome outcome;
        } cases[] = {
            {-1, remote::Outcome::Failed},
            {0, remote::Outcome::Answered},
            {limit, remote::Outcome::Answered},
            {limit + 1, remote::Outcome::Unreadable},
            {10 * 1024 * 1024, remote::Outcome::Unreadable},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "limit " << limit << ", size " << c.size);
            QFile::remove(path);
            if (c.size >= 0) {
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                ASSERT_TRUE(file.resize(c.size));
            }
            const remote::Reply reply = reader(path);
            EXPECT_EQ(reply.outcome, c.outcome);
            EXPECT_EQ(reply.content.size(), c.outcome == remote::Outcome::Answered ? c.size : 0);
        }
    }

    // A file that says it is short but is longer (a pipe, a file still
    // written) is given up at the limit too.
    QFile::remove(path);
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    std::thread writer([&path] {
        QFile fifo(path);
        if (fifo.open(QIODevice::WriteOnly))
            fifo.write(QByteArray(kLiveFileLimit + 1, 'x'));
    });
    const remote::Reply reply = readLiveFile(path);
    writer.join();
    EXPECT_EQ(reply.outcome, remote::Outcome::Unreadable);
    QFile::remove(path);

    // A huge file leaves the values as they were, current or not.
    QFile huge(path);
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(10 * 1024 * 1024));
    LiveTable live;
    ContactTable contacts;
    live[1] = someoneElse();
    applyLiveStates(room.map(1), remote::runBatchAndWait(liveStateTasks(room.map(1))), live, contacts, kT0);
    EXPECT_EQ(live[1], someoneElse());
}

TEST(ConsolePage, RowForEverySituation)
{
    const struct {
        const char* name;
        LiveValues values;
        ConsoleRow row;
        QString storedMax;
        QString storedCurr;
    } cases[] = {
        {"testing", {"Иван", "Иванов", "Т", "10", "4", "3", ""}, {"№7", "Иванов", 10, 4, "3/10", "4", "", false, {}},
            "10", "4"},
        {"finished", {"Иван", "Иванов", "Т", "10", "10", "8", "4"},
            {"№7", "Иванов", 10, 10, "8/10", "10", "4", false, {}}, "10", "10"},
        {"unreachable, skipped or never read", {}, {"№7", "", 100, 1, "", "", "", false, {}}, "100", "1"},
        {"no max in the file", {"Иван", "Иванов", "Т", "", "", "2", ""},
            {"№7", "Иванов", 100, 1, "2/100", "1", "", false, {}}, "100", "1"},
        {"a surname is missing", {"Иван", "", "Т", "10", "4", "3", "5"}, {"№7", "", 10, 4, "", "", "5", false, {}},
            "10", "4"},
        {"damaged counts", {"Иван", "Иванов", "Т", "-5", "999", "x", ""},
            {"№7", "Иванов", 1, 1, "x/-5", "999", "", false, {}}, "-5", "999"},
        {"current past max", {"Иван", "Иванов", "Т", "5", "7", "1", ""},
            {"№7", "Иванов", 5, 5, "1/5", "7", "", false, {}}, "5", "7"},
        {"current below 1", {"Иван", "Иванов", "Т", "20", "0", "0", ""},
            {"№7", "Иванов", 20, 1, "0/20", "0", "", false, {}}, "20", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveValues values = c.values;
        const ConsoleRow row = consoleRow(7, values, LiveContact{kT0, false}, kT0 + 1h);
        EXPECT_EQ(row.number, c.row.number);
        EXPECT_EQ(row.surname, c.row.surname);
        EXPECT_EQ(row.barMaximum, c.row.barMaximum);
        EXPECT_EQ(row.barValue, c.row.barValue);
        EXPECT_EQ(row.right, c.row.right);
        EXPECT_EQ(row.current, c.row.current);
        EXPECT_EQ(row.mark, c.row.mark);
        EXPECT_EQ(row.late, c.row.late);
        EXPECT_EQ(row.hint, c.row.hint);
        EXPECT_EQ(values.max, c.storedMax);
        EXPECT_EQ(values.curr, c.storedCurr);
    }
}

TEST(ConsolePage, LateRowKeepsItsValuesAndSaysSinceWhen)
{
    LiveValues values{"Иван", "Иванов", "Т", "10", "4", "3", ""};
    const ConsoleRow row = consoleRow(7, values, LiveContact{kT0, true}, kT0 + 75s);
    EXPECT_TRUE(row.late);
    EXPECT_EQ(row.surname, "Иванов");
    EXPECT_EQ(row.right, "3/10");
    EXPECT_EQ(row.hint, "Компьютер не ответил вовремя: показано то, что он сообщил 1 мин 15 с назад.");

    const struct {
        PollClock::duration since;
        const char* shown;
    } cases[] = {{0s, "0 с"}, {1500ms, "1 с"}, {59s, "59 с"}, {60s, "1 мин 0 с"}, {3725s, "1 ч 2 мин"}};
    for (const auto& c : cases)
        EXPECT_TRUE(lateHint(c.since).contains(QStringLiteral(" %1 назад.").arg(QString::fromUtf8(c.shown))))
            << c.shown;
}

TEST(ConsolePage, PagingShowsEveryConfiguredComputer)
{
    struct Step {
        int page;
        bool next;
        bool previous;
        int first;
        int rows;
    };
    const struct {
        int count;
        QList<Step> steps; // the state at opening, then after each press of "next"
    } cases[] = {
        {15, {{1, false, false, 1, 15}}},
        {20, {{1, true, false, 1, 15}, {2, true, true, 16, 15}, {3, false, true, 31, 15}}},
        {45, {{1, true, false, 1, 15}, {2, true, true, 16, 15}, {3, false, true, 31, 15}}},
        {49, {{1, true, false, 1, 15}, {2, true, true, 16, 15}, {3, true, true, 31, 15}, {4, false, true, 46, 5}}},
    };
    for (const auto& c : cases) {
        ConsolePaging paging(c.count);
        for (qsizetype i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            SCOPED_TRACE(testing::Message() << c.count << " computers, page " << step.page);
            if (i > 0)
                paging.next();
            EXPECT_EQ(paging.page(), step.page);
            EXPECT_EQ(paging.nextVisible(), step.next);
            EXPECT_EQ(paging.previousVisible(), step.previous);
            EXPECT_EQ(paging.firstComputer(), step.first);
            EXPECT_EQ(paging.rowCount(), step.rows);
        }
        paging.next(); // past the last page: stays
        EXPECT_EQ(paging.page(), c.steps.last().page);
        while (paging.previousVisible())
            paging.previous();
        EXPECT_EQ(paging.page(), 1);
    }

    // Twenty computers, page 2: computers 16..30, rows from 21 on show their number only.
    LiveTable live;
    live[16] = {"Иван", "Иванов", "Т", "10", "4", "3", ""};
    ConsolePaging paging(20);
    paging.next();
    const QList<ConsoleRow> rows = consolePageRows(paging, live, ContactTable{}, kT0);
    ASSERT_EQ(rows.size(), 15);
    EXPECT_EQ(rows.first().number, "№16");
    EXPECT_EQ(rows.first().surname, "Иванов");
    EXPECT_EQ(rows.last().number, "№30");
    EXPECT_EQ(rows.last().right, "");
}
