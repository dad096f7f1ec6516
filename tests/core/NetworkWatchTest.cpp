#include "core/common/LineFile.h"
#include "core/network/UserWatch.h"
#include "support/Classroom.h"

#include <gtest/gtest.h>

namespace {

// A log of a `max`-question test whose first `answered` questions are answered.
AnswerLog logOf(int max, int answered, int mark = 0)
{
    AnswerLog log;
    log.first = "Иван";
    log.second = "Иванов";
    log.max = QString::number(max);
    log.ok = answered / 2;
    log.ocenka = mark;
    for (int i = 1; i <= answered; ++i) {
        AnswerEntry& e = log.entry(i);
        e.tema = QStringLiteral("Тема %1").arg(i);
        e.vop = QStringLiteral("Вопрос %1").arg(i);
        e.otv = {"а", "б", "в", "г", "д"};
        e.otvUser = "3";
        e.otvVer = "1";
    }
    return log;
}

remote::Result answeredWith(const QStringList& lines)
{
    return {1, remote::Outcome::Answered, linefile::encode(lines), {}};
}

remote::Result readOf(const AnswerLog& log)
{
    return answeredWith(answerLogLines({log.first, log.second, "Т", log.max.toInt(), log.ok, log.ocenka}, log));
}

} // namespace

TEST(UserWatch, AnsweredCount)
{
    const struct {
        int max;
        int answered;
        int count;
    } cases[] = {{10, 4, 4}, {10, 10, 10}, {10, 0, 0}, {0, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(userwatch::answeredCount(logOf(c.max, c.answered)), c.count) << c.max << "/" << c.answered;
}

TEST(UserWatch, ShownQuestionStaysInsideTheAnsweredOnes)
{
    const struct {
        int max;
        int answered;
        int asked; // shownQuestion the window asks for
        int shown;
        bool previous;
        bool next;
    } cases[] = {
        {10, 4, 4, 4, true, false},                                 // opening on the latest answer
        {10, 4, 2, 2, true, true},                                  // browsing back
        {10, 4, 0, 1, false, true},                                 // "previous" pressed past the first
        {10, 4, 9, 4, true, false},                                 // a later refresh found fewer answers
        {10, 10, 10, 10, true, false}, {10, 0, 0, 1, false, false}, // nothing answered yet
        {0, 0, -1, 1, false, false},                                // a log with max 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.answered << " of " << c.max << ", asked " << c.asked);
        const userwatch::WatchedQuestion view = userwatch::watchedQuestion(logOf(c.max, c.answered), false, 3, c.asked);
        EXPECT_EQ(view.shown, c.shown);
        EXPECT_EQ(view.previousVisible, c.previous);
        EXPECT_EQ(view.nextVisible, c.next);
        EXPECT_EQ(view.frameCaption, QStringLiteral("Вопрос № %1").arg(c.shown));
    }
}

TEST(UserWatch, QuestionTextsAnswerAndMark)
{
    AnswerLog log = logOf(10, 4, 0);
    log.entry(2).ris = "relay.jpg";
    log.entry(3).ris = "..\\..\\jpg\\2_17.jpg";

    userwatch::WatchedQuestion view = userwatch::watchedQuestion(log, false, 3, 2);
    EXPECT_EQ(view.following, "Слежение за №3 Иванов Иван");
    EXPECT_EQ(view.topic, "Тема: Тема 2");
    EXPECT_EQ(view.question, "Вопрос 2");
    EXPECT_EQ(view.answers[4], "д");
    EXPECT_EQ(view.chosenAnswer, 3);
    EXPECT_EQ(view.rightAnswers, "Правильных: 2");
    EXPECT_EQ(view.mark, "Оценка:");
    EXPECT_TRUE(view.pictureVisible);
    EXPECT_EQ(view.picture, "relay.jpg");

    EXPECT_FALSE(userwatch::watchedQuestion(log, false, 3, 1).pictureVisible);
    EXPECT_FALSE(userwatch::watchedQuestion(log, false, 3, 3).pictureVisible); // would leave the picture folder

    log.entry(4).otvUser = "0";
    EXPECT_EQ(userwatch::watchedQuestion(log, false, 3, 4).chosenAnswer, 0);

    // The previous test's mark, then a new test started on that computer.
    AnswerLog watched;
    ASSERT_EQ(userwatch::loadWatchedLog(readOf(logOf(10, 10, 5)), watched), userwatch::LogRead::Read);
    EXPECT_EQ(userwatch::watchedQuestion(watched, false, 3, 10).mark, "Оценка:5");
    ASSERT_EQ(userwatch::loadWatchedLog(readOf(logOf(12, 1, 0)), watched), userwatch::LogRead::Read);
    EXPECT_EQ(userwatch::watchedQuestion(watched, false, 3, 1).mark, "Оценка:");
}

TEST(UserWatch, LoadingTheLog)
{
    AnswerLog log;
    EXPECT_EQ(userwatch::loadWatchedLog(readOf(logOf(10, 4)), log), userwatch::LogRead::Read);
    EXPECT_EQ(userwatch::answeredCount(log), 4);
    EXPECT_EQ(log.second, "Иванов");

    // A log gone, not reached in time or unreadable: the last read stays whole.
    for (const remote::Outcome outcome :
        {remote::Outcome::Failed, remote::Outcome::NoAnswer, remote::Outcome::Unreadable}) {
        EXPECT_EQ(userwatch::loadWatchedLog({1, outcome, {}, {}}, log), userwatch::LogRead::Unreadable);
        EXPECT_EQ(log.entry(2).vop, "Вопрос 2");
        EXPECT_EQ(userwatch::answeredCount(log), 4);
    }

    // A log reset to "clear": the placeholder question and no navigation.
    EXPECT_EQ(userwatch::loadWatchedLog(answeredWith({" clear ", "second", "x"}), log), userwatch::LogRead::NoTest);
    EXPECT_EQ(log.second, "Иванов");
    const userwatch::WatchedQuestion view = userwatch::watchedQuestion(log, true, 3, 4);
    EXPECT_TRUE(view.placeholder);
    EXPECT_EQ(view.question, "Вопрос");
    EXPECT_EQ(view.answers[0], "Ответ 1");
    EXPECT_EQ(view.answers[4], "Ответ 5");
    EXPECT_EQ(view.frameCaption, "Вопрос № ");
    EXPECT_FALSE(view.previousVisible || view.nextVisible || view.pictureVisible);

    // A damaged count cannot take the reader past its 150 entries.
    EXPECT_EQ(userwatch::loadWatchedLog(answeredWith({"max", "99999", "tema", "t", "vop", "v"}), log),
        userwatch::LogRead::Read);
    EXPECT_EQ(userwatch::answeredCount(log), 1);
}

TEST(UserWatch, PickerListsComputersWithAnAnswerLog)
{
    Classroom room;
    room.writeLines(1, "temp1.ini", {"clear"});
    room.writeLines(2, "temp1.ini", {"clear"}); // skipped in the map
    room.install(3);                            // no test there yet
    room.writeLines(12, "temp1.ini", {"clear"});
    const NetworkMap map = room.map(12, {2});

    LiveTable live;
    live[1] = {"Иван", "Иванов", "", "", "", "", ""};
    live[12] = {"Анна", "Петрова", "", "", "", "", ""};
    const QStringList entries
        = userwatch::pickerEntries(remote::runBatchAndWait(userwatch::answerLogChecks(map)), live);
    EXPECT_EQ(entries, (QStringList{"№1 Иванов Иван", "№12 Петрова Анна"}));

    const struct {
        const char* entry;
        std::optional<int> computer;
    } cases[] = {{"№1 Иванов Иван", 1}, {"№12 Петрова Анна", 12}, {"№7  ", 7}, {"№", std::nullopt},
        {"№99 Кто-то", std::nullopt}, {"Иванов", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(userwatch::computerOfEntry(QString::fromUtf8(c.entry)), c.computer) << c.entry;

    AnswerLog log;
    const remote::Task read = userwatch::answerLogRead(map, 12);
    EXPECT_EQ(userwatch::loadWatchedLog(remote::runBatchAndWait({read}).first(), log), userwatch::LogRead::NoTest);
}
