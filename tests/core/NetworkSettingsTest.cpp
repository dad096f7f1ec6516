#include "core/network/AdditionalSettings.h"
#include "core/network/ComputerCount.h"
#include "core/network/RemoteBatch.h"
#include "support/Classroom.h"
#include "support/TempDataFolder.h"

#include <QDir>

#include <gtest/gtest.h>

TEST(AdditionalSettings, ReadsBothFilesWithTheDefaultOfOne)
{
    const struct {
        std::optional<QStringList> answerTime; // nothing: no file
        std::optional<QStringList> errorDisplay;
        int minutes;
        int mode;
    } cases[] = {
        {std::nullopt, std::nullopt, 1, 1},
        {QStringList{" 9 "}, QStringList{" 3 "}, 9, 3},
        {QStringList{" 7 "}, QStringList{"2.6"}, 7, 3}, // 7 stands for no option and is kept
        {QStringList{""}, QStringList{"", " 2 "}, 1, 1},
    };
    for (const auto& c : cases) {
        TempDataFolder data;
        if (c.answerTime)
            data.writeLines("jpg/14_16.jpg", *c.answerTime);
        if (c.errorDisplay)
            data.writeLines("jpg/sv10.jpg", *c.errorDisplay);
        const AdditionalSettings settings = readAdditionalSettings(DataRoot(data.programFolder()));
        EXPECT_EQ(settings.answerTime, c.minutes);
        EXPECT_EQ(settings.showErrorsMode, c.mode);
    }
}

TEST(AdditionalSettings, WrittenHereThenOnEveryReachableComputer)
{
    TempDataFolder data;
    Classroom room;
    room.install(1);
    room.install(2); // skipped: must stay untouched
    // 3's folder is missing: that computer is off.
    const NetworkMap map = room.map(3, {2});
    const AdditionalSettings settings{9, 3};

    ASSERT_TRUE(writeAdditionalSettings(DataRoot(data.programFolder()), settings).ok());
    const QList<remote::Result> results = remote::runBatchAndWait(settingsDistribution(map, settings));

    EXPECT_EQ(data.readBytes("jpg/14_16.jpg"), " 9 \r\n");
    EXPECT_EQ(data.readBytes("jpg/sv10.jpg"), " 3 \r\n");
    EXPECT_EQ(room.readLines(1, "jpg/14_16.jpg"), QStringList{" 9 "});
    EXPECT_EQ(room.readLines(1, "jpg/sv10.jpg"), QStringList{" 3 "});
    EXPECT_TRUE(QDir(room.folder(2) + "data/jpg").isEmpty());
    EXPECT_EQ(remote::unanswered(results), QList<int>{3});
}

TEST(AdditionalSettings, LocalFileThatCannotBeWrittenIsAFailure)
{
    TempDataFolder data;
    QDir().mkpath(data.path("jpg/14_16.jpg")); // a folder where the file should be
    const Status written = writeAdditionalSettings(DataRoot(data.programFolder()), {2, 2});
    ASSERT_FALSE(written.ok());
    EXPECT_TRUE(written.failure().file.endsWith("14_16.jpg"));
    EXPECT_EQ(data.readBytes("jpg/sv10.jpg"), " 2 \r\n"); // the next file is still written
}

TEST(ComputerCount, TheTypedNumberDecidesTheWalk)
{
    using Kind = ComputerCountAnswer::Kind;
    const QString none = QStringLiteral("У вас что 0 компьютеров?");
    const QString tooMany = QStringLiteral("Ладно врать-то 50 компьютеров у них!");
    const struct {
        const char* typed;
        Kind kind;
        int count;
        QString message;
    } cases[] = {
        {"0", Kind::Refused, 0, none},
        {"", Kind::Refused, 0, none},
        {"abc", Kind::Refused, 0, none},
        {"0.5", Kind::Refused, 0, none}, // no whole computer
        {"1", Kind::Accepted, 1, {}},
        {"12abc", Kind::Accepted, 12, {}},
        {" 3.7", Kind::Accepted, 3, {}},
        {"49.9", Kind::Accepted, 49, {}},
        {"50", Kind::Ignored, 0, {}},
        {"50.5", Kind::Refused, 0, tooMany},
        {"51", Kind::Refused, 0, tooMany},
        {"-3", Kind::Ignored, 0, {}},
        {"-0.5", Kind::Ignored, 0, {}},
    };
    for (const auto& c : cases) {
        const ComputerCountAnswer answer = judgeComputerCount(QString::fromUtf8(c.typed));
        EXPECT_EQ(answer.kind, c.kind) << c.typed;
        EXPECT_EQ(answer.count, c.count) << c.typed;
        EXPECT_EQ(answer.message, c.message) << c.typed;
    }
}
