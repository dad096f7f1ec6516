// The simulated students write the live files in the order the test runner
// does, so that the console and the watch see a real class.

#include "SimulatedStudent.h"

#include "support/OneTestCourse.h"
#include "support/TempDataFolder.h"
#include "support/UserBaseLines.h"

#include "core/testing/AnswerLog.h"
#include "core/testing/RandomDraw.h"
#include "core/users/UserBase.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

struct Live {
    QString curr;
    QString ocenka;
};

Live liveState(const TempDataFolder& computer)
{
    const QStringList lines = computer.readLines(QStringLiteral("curr_test.ini"));
    return lines.size() == 14 ? Live{lines[9].trimmed(), lines[13].trimmed()} : Live{};
}

struct Case {
    const char* name;
    float skill;
    int rightAnswers;
    int mark;
};

class SimulatedStudentRun : public testing::TestWithParam<Case> { };

} // namespace

TEST_P(SimulatedStudentRun, WritesTheLiveFilesAsTheRunnerDoes)
{
    const Case c = GetParam();
    const OneTestCourse course;
    ASSERT_TRUE(course.loaded);
    TempDataFolder computer;
    SimulatedStudent student(computer.programFolder(), {QStringLiteral("Иван"), QStringLiteral("Петров"), c.skill, 1},
        course.root, course.catalogue, ReseedingRandom([] { return 7; }));

    // A test starts: question 1 on screen, nothing answered yet.
    student.step();
    EXPECT_EQ(liveState(computer).curr, "1");
    EXPECT_FALSE(computer.exists(QStringLiteral("temp1.ini")));

    // Each answer is logged before the next question is put on screen.
    for (int answered = 1; answered <= 2; ++answered) {
        student.step();
        EXPECT_EQ(liveState(computer).curr, QString::number(answered + 1));
        AnswerLog log;
        ASSERT_TRUE(readAnswerLog(computer.path(QStringLiteral("temp1.ini")), log));
        EXPECT_FALSE(log.entry(answered).vop.isEmpty());
        EXPECT_TRUE(log.entry(answered + 1).vop.isEmpty());
    }

    // The last answer ends the test with its mark in both files.
    student.step();
    EXPECT_EQ(liveState(computer).curr, "3");
    EXPECT_EQ(liveState(computer).ocenka, QString::number(c.mark));
    AnswerLog log;
    ASSERT_TRUE(readAnswerLog(computer.path(QStringLiteral("temp1.ini")), log));
    EXPECT_EQ(log.ok, c.rightAnswers);
    EXPECT_EQ(log.ocenka, c.mark);
    EXPECT_EQ(student.testsFinished(), 1);

    // One step on the result, then the next test starts afresh.
    student.step();
    EXPECT_EQ(liveState(computer).ocenka, QString::number(c.mark));
    student.step();
    EXPECT_EQ(liveState(computer).curr, "1");
    EXPECT_EQ(liveState(computer).ocenka, "0");

    // A computer switched off (its data folder gone) gets nothing written.
    ASSERT_TRUE(QDir(computer.path(QString())).removeRecursively());
    student.step();
    EXPECT_FALSE(computer.exists(QStringLiteral("temp1.ini")));
}

INSTANTIATE_TEST_SUITE_P(Skills, SimulatedStudentRun,
    testing::Values(Case{"AllRight", 1.0f, 3, 5}, Case{"AllWrong", 0.0f, 0, 2}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(SimulatedStudent, SignsInAndStoresEachMarkInTheUserBase)
{
    const OneTestCourse course;
    ASSERT_TRUE(course.loaded);
    TempDataFolder computer;
    using namespace userbaselines;
    computer.writeLines(kBase,
        fileLines(3,
            {recordLines("admin", "admin", "root", "", {}), recordLines("Мария", "Сидорова", "2222", "", {}),
                recordLines("", "", "", "", {})}));
    SimulatedStudent student(computer.programFolder(), {QStringLiteral("Иван"), QStringLiteral("Петров"), 1.0f, 0},
        course.root, course.catalogue, ReseedingRandom([] { return 7; }));

    for (int step = 0; step < 4; ++step)
        student.step();
    ASSERT_EQ(student.testsFinished(), 1);
    UserBase base;
    ASSERT_TRUE(base.load(computer.path(kBase)));
    ASSERT_EQ(base.count(), 4);
    EXPECT_EQ(base.record(3).second, "Петров");
    EXPECT_EQ(base.record(3).pass, "1111");
    EXPECT_EQ(base.record(3).marks[1].scoreText(), "5");
    EXPECT_EQ(base.record(2).second, "Сидорова");
}
