#include "core/testing/AnswerTime.h"
#include "core/testing/Grading.h"
#include "core/testing/PictureZoom.h"
#include "core/testing/StoreTestMark.h"
#include "core/testing/TestCatalogue.h"
#include "core/testing/TestRunRules.h"
#include "core/users/UserSession.h"

#include "support/ReadOnlyFolder.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

TEST(Grading, MarkAndPercentTable)
{
    struct Case {
        int correct, asked, grade;
        const char* percent;
    };
    const Case cases[] = {
        {5, 10, 2, "50"},
        {7, 10, 4, "70"},
        {9, 10, 4, "90"},
        {19, 20, 5, "95"},
        {1, 20, 2, "5"},
        {2, 3, 3, "66.7"},
        {0, 10, 2, "0"},
        {3, 6, 2, "50"},
        {1, 1, 5, "100"},
        {6, 10, 3, "60"},
        {1, 150, 2, "0.7"},
        {149, 150, 5, "99.3"},
        {1, 16, 2, "6.3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gradeFor(c.correct, c.asked), c.grade) << c.correct << "/" << c.asked;
        EXPECT_EQ(percentText(c.correct, c.asked), c.percent) << c.correct << "/" << c.asked;
    }
}

TEST(Grading, LookOfEachMarkAndBoardWords)
{
    EXPECT_EQ(markLook(2).word, "неуд.");
    EXPECT_FALSE(markLook(2).rgb.has_value());
    EXPECT_EQ(markLook(2).sound, MarkSound::Laugh);
    EXPECT_EQ(markLook(3).rgb, 0xC04000u);
    EXPECT_EQ(markLook(3).sound, MarkSound::None);
    EXPECT_EQ(markLook(4).rgb, 0xC0C000u);
    EXPECT_EQ(markLook(5).sound, MarkSound::Applause);
    EXPECT_TRUE(markLook(5).comment.startsWith("Вау!..."));

    const std::pair<const char*, const char*> words[]
        = {{"", ""}, {"0", ""}, {"2", "неуд."}, {"3", "удовл."}, {"4", "хорошо"}, {" 5 ", "отлично"}, {"7", ""}};
    for (const auto& [score, word] : words)
        EXPECT_EQ(markWord(score), QString::fromUtf8(word)) << score;
    EXPECT_EQ(timeSpentText(179), "2 мин");
    EXPECT_EQ(timeSpentText(0), "0 мин");
}

TEST(Countdown, TwoMinutesRunDownToATimeOutOnThe121stTick)
{
    Countdown countdown;
    countdown.start({2, false});
    EXPECT_EQ(countdown.startText(), "1:60");
    std::map<int, QString> seen;
    int warnings = 0;
    int tick = 0;
    for (tick = 1; tick <= 200; ++tick) {
        const Countdown::Tick result = countdown.tick();
        if (result == Countdown::Tick::TimeOut)
            break;
        if (result == Countdown::Tick::Warning) {
            ++warnings;
            EXPECT_EQ(tick, 116);
        }
        seen[tick] = countdown.display();
    }
    EXPECT_EQ(tick, 121);
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(seen[1], "1:59");
    EXPECT_EQ(seen[60], "1:00");
    EXPECT_EQ(seen[61], "0:59");
    EXPECT_EQ(seen[116], "0:04");
    EXPECT_EQ(seen[120], "0:00");

    countdown.start({9, false});
    EXPECT_TRUE(countdown.unlimited());
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(countdown.tick(), Countdown::Tick::Hidden);
}

TEST(AnswerTimeSetting, ReadFromTheSettingFile)
{
    TempDataFolder folder;
    const QString path = folder.path("jpg/14_16.jpg");
    EXPECT_EQ(readAnswerTimeSetting(path).minutes, 1);
    struct Case {
        QStringList lines;
        int minutes;
        bool empty;
    };
    const Case cases[] = {{{" 9 "}, 9, false}, {{"3"}, 3, false}, {{"2.5"}, 2, false}, {{""}, 1, true},
        {{" 0 "}, 1, false}, {{"abc"}, 1, false}, {{" 12 "}, 1, false}};
    for (const Case& c : cases) {
        folder.writeLines("jpg/14_16.jpg", c.lines);
        const AnswerTimeSetting setting = readAnswerTimeSetting(path);
        EXPECT_EQ(setting.minutes, c.minutes) << c.lines.join("|").toStdString();
        EXPECT_EQ(setting.fileEmpty, c.empty);
    }
}

TEST(RunnerCaptions, QuestionNumbers)
{
    EXPECT_EQ(testrun::questionFrameCaption(7, 20), QString::fromUtf16(u"  Bo\u043fpoc \u043domep    7  "));
    EXPECT_EQ(testrun::questionFrameCaption(1, 1), QString::fromUtf16(u"  Bo\u043fpoc \u043domep   1  "));
    EXPECT_EQ(testrun::questionWindowCaption(7), "  Вопрос № 7");
}

TEST(RunnerPauses, ThreePausesEachBeforeTheNextQuestion)
{
    TestRun run;
    // No pause asked for: none comes, the button stays usable.
    testrun::PauseStep step = testrun::pauseBeforeQuestion(run);
    EXPECT_FALSE(step.pauseNow);
    EXPECT_TRUE(step.pauseButtonEnabled);

    const QString messages[] = {"У Вас есть еще 2 паузы", "У вас осталась только 1 пауза", "Это ваша последняя пауза"};
    for (const QString& message : messages) {
        testrun::requestPause(run);
        step = testrun::pauseBeforeQuestion(run);
        EXPECT_TRUE(step.pauseNow);
        EXPECT_EQ(step.pausesLeftText, message);
        EXPECT_FALSE(run.pausePending);
        // The next question brings no second pause for the same press.
        EXPECT_FALSE(testrun::pauseBeforeQuestion(run).pauseNow);
    }
    EXPECT_FALSE(step.pauseButtonEnabled);
    // A fourth press, however it comes, brings no pause.
    testrun::requestPause(run);
    EXPECT_EQ(run.pausesTaken, 3);
    EXPECT_FALSE(testrun::pauseBeforeQuestion(run).pauseNow);
}

TEST(ErrorReview, OfferedAfterAWrongAnswerAsTheSettingAllows)
{
    AnswerLog wrong;
    wrong.max = "1";
    wrong.entry(1).vop = "Q1";
    wrong.entry(1).otvUser = "2";
    wrong.entry(1).otvVer = "1";
    const AnswerLog allRight;
    const QString course = knowntests::courseBankFile();
    EXPECT_EQ(course, "sv9.jpg");

    struct Case {
        const AnswerLog& log;
        int mode;
        QString bank;
        bool offered;
    } cases[] = {
        {wrong, 1, "T01_97.jpg", true},
        {wrong, 1, course, true},
        {wrong, 2, "T01_97.jpg", false},
        {wrong, 3, "T01_97.jpg", true},
        {wrong, 3, course, false},
        {allRight, 1, "T01_97.jpg", false},
        {allRight, 3, course, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(testrun::errorReviewOffered(c.log, c.mode, c.bank), c.offered)
            << c.mode << " " << c.bank.toStdString();
}

TEST(PictureZoom, StepsFloorAndToggle)
{
    PictureZoom zoom(6000, 3000);
    PictureZoom::Layout l = zoom.layout();
    EXPECT_EQ(l.pictureWidth, 3000);
    EXPECT_EQ(l.pictureHeight, 1500);
    EXPECT_EQ(l.clientHeight, 1500 + 495);
    EXPECT_EQ(l.buttonTop, 1515);
    EXPECT_EQ(l.buttonWidth, 1490);
    EXPECT_EQ(l.zoomInLeft, 1520);
    EXPECT_EQ(l.zoomOutCaption, "уменьшить");

    zoom.zoomOut();
    zoom.zoomOut();
    EXPECT_EQ(zoom.percent(), 30);
    EXPECT_FALSE(zoom.canZoomOut());
    zoom.zoomOut();
    EXPECT_EQ(zoom.percent(), 30);
    l = zoom.layout();
    EXPECT_EQ(l.clientHeight, 900 + 505);
    EXPECT_EQ(l.zoomOutCaption, "-"); // 1800 + 100 twips is narrow
    EXPECT_EQ(l.zoomInCaption, "+");

    zoom.zoomIn();
    EXPECT_TRUE(zoom.canZoomOut());
    zoom.toggle();
    EXPECT_EQ(zoom.percent(), 100);
    EXPECT_FALSE(zoom.canZoomIn());
    zoom.toggle();
    EXPECT_EQ(zoom.percent(), 30);
    EXPECT_TRUE(zoom.canZoomIn());
    EXPECT_FALSE(zoom.canZoomOut());
}

// A picture of 6000 x 3000 twips: after a step the window is 60 p + 100 wide
// and 30 p + 505 high at p percent.
TEST(PictureZoom, ZoomingStopsAtTheLargestStepTheRoomHolds)
{
    struct Case {
        int roomWidth;
        int roomHeight;
        int largest;
    };
    const Case cases[] = {
        {6100, 10000, 100}, // exactly 100 percent wide
        {6000, 10000, 90},  // one twip short of 100
        {10000, 3000, 80},  // the height binds
        {1000, 1000, 30},   // not even the floor fits: it stays at the floor
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.roomWidth << "x" << c.roomHeight);
        PictureZoom zoom(6000, 3000);
        zoom.fitWithin(c.roomWidth, c.roomHeight);
        for (int press = 0; press < 100 && zoom.canZoomIn(); ++press)
            zoom.zoomIn();
        EXPECT_EQ(zoom.percent(), c.largest);
        EXPECT_FALSE(zoom.canZoomIn());
        zoom.zoomIn(); // a press that slipped through changes nothing
        EXPECT_EQ(zoom.percent(), c.largest);
        // The double click's full size is the largest that fits, and back.
        zoom.toggle();
        EXPECT_EQ(zoom.percent(), 30);
        zoom.toggle();
        EXPECT_EQ(zoom.percent(), c.largest);
        EXPECT_FALSE(zoom.canZoomIn());
    }
}

TEST(PictureZoom, AWindowLargerThanANewRoomComesDownToIt)
{
    PictureZoom zoom(6000, 3000);
    for (int press = 0; press < 3; ++press)
        zoom.zoomIn();
    ASSERT_EQ(zoom.percent(), 80);
    zoom.fitWithin(4000, 10000);
    EXPECT_EQ(zoom.percent(), 60);
    EXPECT_LE(zoom.layout().clientWidth, 4000);
    EXPECT_TRUE(zoom.canZoomOut());
    EXPECT_FALSE(zoom.canZoomIn());
}

TEST(PictureZoom, CaptionScrollsRoundIn40Steps)
{
    const QString start = pictureCaptionText();
    ASSERT_EQ(start.size(), 40);
    QString caption = start;
    caption = scrollCaption(caption);
    EXPECT_EQ(caption, start.mid(1) + start[0]);
    for (int i = 1; i < 40; ++i)
        caption = scrollCaption(caption);
    EXPECT_EQ(caption, start);
}

TEST(StoreTestMark, FillsEverySlotOfTheTestAndRewritesOnlyThatUser)
{
    TempDataFolder data;
    const auto record = [](const QString& first, const QString& mark) {
        QStringList lines{"first", first, "second", "Петров", "pass", "1", "zak", ""};
        for (int slot = 1; slot <= 20; ++slot)
            lines << QStringLiteral("test%1").arg(slot) << mark;
        return lines;
    };
    data.writeLines(
        "jpg/2_17.jpg", QStringList{"predel", " 3 "} + record("Иван", " 2 ") + record("Олег", " 3 ") + record("", ""));
    const QByteArray before = data.readBytes("jpg/2_17.jpg");
    TestCatalogue catalogue;
    catalogue.title[2] = catalogue.title[7] = "Светофоры";
    catalogue.title[3] = "Стрелки";
    TestRun run;
    run.testName = "Светофоры";
    run.grade = 4;
    UserSession user;
    user.firstName = "Иван";
    user.surname = "Петров";
    user.scores.fill("2");

    {
        ReadOnlyFolder readOnly(data, "jpg");
        EXPECT_FALSE(storeTestMark(run, catalogue, user, data.path("jpg/2_17.jpg")).ok());
    }
    EXPECT_EQ(data.readBytes("jpg/2_17.jpg"), before);

    ASSERT_TRUE(storeTestMark(run, catalogue, user, data.path("jpg/2_17.jpg")).ok());
    EXPECT_EQ(user.scores[2], "4");
    EXPECT_EQ(user.scores[7], "4");
    EXPECT_EQ(user.scores[3], "2");
    const QStringList lines = data.readLines("jpg/2_17.jpg");
    const auto mark = [&lines](int record, int slot) { return lines[2 + 48 * (record - 1) + 8 + 2 * slot - 1]; };
    EXPECT_EQ(mark(1, 2), "4");
    EXPECT_EQ(mark(1, 7), "4");
    EXPECT_EQ(mark(1, 3), " 2 "); // only the test's slots are written; the rest stay as the file has them
    EXPECT_EQ(mark(2, 2), " 3 "); // another user's marks keep their number form
}

TEST(StoreTestMark, LeavingStoresTheMarkOnlyOnceARunBegan)
{
    struct Case {
        const char* name;
        int questionNumber;
        int grade;
        QString stored; // the slot afterwards; the file is untouched when it keeps " 3 "
    };
    const Case cases[] = {
        {"left before the first question", 0, 0, " 3 "},
        {"abandoned", 2, 0, "0"},
        {"finished", 5, 4, "4"},
    };
    for (const Case& c : cases) {
        TempDataFolder data;
        QStringList base{"predel", " 2 ", "first", "Иван", "second", "Петров", "pass", "1", "zak", ""};
        for (int slot = 1; slot <= 20; ++slot)
            base << QStringLiteral("test%1").arg(slot) << " 3 ";
        base << "first"
             << ""
             << "second"
             << ""
             << "pass"
             << ""
             << "zak"
             << "";
        for (int slot = 1; slot <= 20; ++slot)
            base << QStringLiteral("test%1").arg(slot) << "";
        data.writeLines("jpg/2_17.jpg", base);
        const QByteArray before = data.readBytes("jpg/2_17.jpg");
        TestCatalogue catalogue;
        catalogue.title[2] = "Светофоры";
        TestRun run;
        run.testName = "Светофоры";
        run.questionNumber = c.questionNumber;
        run.grade = c.grade;
        UserSession user;
        user.firstName = "Иван";
        user.surname = "Петров";
        user.scores.fill(" 3 ");

        const Result<Stored> stored = storeMarkOnLeaving(run, catalogue, user, data.path("jpg/2_17.jpg"));
        ASSERT_TRUE(stored.ok()) << c.name;
        EXPECT_EQ(user.scores[2], c.stored) << c.name;
        EXPECT_EQ(data.readLines("jpg/2_17.jpg")[2 + 8 + 2 * 2 - 1], c.stored) << c.name;
        EXPECT_EQ(data.readBytes("jpg/2_17.jpg") == before, c.questionNumber == 0) << c.name;
    }
}
