#include "core/common/DataPath.h"
#include "core/common/SettingFile.h"
#include "core/shell/StartUpSteps.h"
#include "core/shell/ViewerInstall.h"
#include "core/testing/TestCatalogue.h"
#include "core/testing/TestingState.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

TEST(DataPath, MatchesNamesRegardlessOfCaseBelowTheBase)
{
    TempDataFolder data;
    data.writeLines("jpg/skin/boss/accept.bmp", {"x"});
    const QString resolved = datapath::resolve(data.programFolder(), "\\DATA\\jpg\\SKIN\\BOSS\\ACCEPT.bmp");
    EXPECT_EQ(QDir::fromNativeSeparators(resolved), data.path("jpg/skin/boss/accept.bmp"));
    // A name that matches nothing is kept as written, ready to be created.
    EXPECT_TRUE(DataRoot(data.programFolder()).file("jpg\\New.jpg").endsWith("New.jpg"));
}

TEST(DataPath, RefusesNamesThatLeaveTheirFolder)
{
    for (const char* bad : {"../x", "..\\..\\2_17", "/etc/passwd", "c:\\boot", "\\\\server\\share", "a/../../b"})
        EXPECT_FALSE(datapath::staysInside(QString::fromUtf8(bad))) << bad;
    for (const char* good : {"1.1.Светофор (проверка)", "pic/relay", "a..b", ""})
        EXPECT_TRUE(datapath::staysInside(QString::fromUtf8(good))) << good;
}

TEST(SettingFile, FirstLineNumberOrTheFallback)
{
    TempDataFolder data;
    const struct {
        QStringList lines;
        int value;
    } cases[] = {{{" 3 "}, 3}, {{""}, 1}, {{"abc"}, 0}, {{"2.5"}, 2}, {{" 9 ", "5"}, 9}};
    for (const auto& c : cases) {
        data.writeLines("jpg/sv10.jpg", c.lines);
        EXPECT_EQ(readSettingOr(data.path("jpg/sv10.jpg"), 1), c.value) << c.lines.join('|').toStdString();
    }
    EXPECT_EQ(readSettingOr(data.path("jpg/none.jpg"), 1), 1);
}

TEST(Catalogue, ReadsTwentyGroupsAfterTheStartLine)
{
    TempDataFolder data;
    QStringList lines{"заголовок", " start", "start"};
    for (int k = 1; k <= 20; ++k)
        lines << "n"
              << (k == 2 || k == 3 ? "  Светофоры "
                         : k <= 14 ? QStringLiteral("Тест %1").arg(k)
                                   : "")
              << QStringLiteral(" T%1.jpg ").arg(k);
    lines << "after"
          << "ignored";
    data.writeLines("jpg/14_15.jpg", lines);

    const auto load = loadCatalogue(data.path("jpg/14_15.jpg"));
    ASSERT_TRUE(load.ok());
    EXPECT_FALSE(load->damage.has_value());
    const TestCatalogue& catalogue = load->value;
    EXPECT_EQ(catalogue.titles().size(), 14);
    EXPECT_EQ(catalogue.bankOf("Светофоры"), QStringLiteral("T2.jpg"));
    EXPECT_FALSE(catalogue.bankOf("нет такого").has_value());

    std::array<QString, 21> scores;
    EXPECT_EQ(catalogue.storeMark("Светофоры", "4", scores).size(), 2u);
    EXPECT_EQ(scores[2], QStringLiteral("4"));
    EXPECT_EQ(scores[3], QStringLiteral("4"));
    EXPECT_TRUE(catalogue.storeMark("Другой", "5", scores).empty());
}

TEST(Catalogue, DamagedFileKeepsWhatItCouldRead)
{
    TempDataFolder data;
    data.writeLines("jpg/14_15.jpg", {"start", "n", "Светофоры", "T01_97.jpg", "n", "Стрелки"});
    const auto load = loadCatalogue(data.path("jpg/14_15.jpg"));
    ASSERT_TRUE(load.ok());
    ASSERT_TRUE(load->damage.has_value());
    EXPECT_EQ(load->damage->line, 6);
    EXPECT_EQ(load->value.titles(), QStringList{"Светофоры"});

    data.writeLines("jpg/14_15.jpg", {"no start here"});
    const auto noStart = loadCatalogue(data.path("jpg/14_15.jpg"));
    ASSERT_TRUE(noStart.ok());
    EXPECT_TRUE(noStart->damage.has_value());
    EXPECT_FALSE(loadCatalogue(data.path("jpg/none.jpg")).ok());
}

TEST(Catalogue, KnowsTheFourteenTestsDescriptions)
{
    EXPECT_EQ(knowntests::descriptionByTitle("ДГА"), knowntests::descriptionByBankFile("T01_106.jpg"));
    EXPECT_EQ(knowntests::descriptionByBankFile("sv9.jpg"),
        QStringLiteral("Тест содержит 100 вопросов по всем темам предмета."));
    EXPECT_EQ(QString::fromUtf16(knowntests::at(14).boardRow), QStringLiteral("Тест по курсу"));
    EXPECT_FALSE(knowntests::descriptionByTitle("дга").has_value());
}

TEST(ViewerIni, RewritesEveryT01PairAndAppendsWhenThereIsNone)
{
    const QString data = "/srv/lumora/data";
    const struct {
        const char* name;
        QStringList in;
        std::optional<QStringList> out;
    } cases[] = {
        {"already ours", {"[A]", "x", "[T01]", data}, std::nullopt},
        {"other path", {"[A]", "x", "[T01]", "/old/data", "[B]", "y"},
            QStringList{"[A]", "x", "[T01]", data, "[B]", "y"}},
        {"case differs", {"[T01]", "/SRV/lumora/data"}, QStringList{"[T01]", data}},
        {"two pairs", {"[T01]", "/a", "[T01]", "/b"}, QStringList{"[T01]", data, "[T01]", data}},
        {"none", {"[A]", "x"}, QStringList{"[A]", "x", "[T01]", data}},
        {"odd line count", {"[A]", "x", "[B]"}, QStringList{"[A]", "x", "[B]", "", "[T01]", data}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rewriteViewerIni(c.in, data), c.out) << c.name;
}

TEST(ViewerInstall, InstallsOnceAndKeepsExistingCopies)
{
    TempDataFolder data;
    data.writeLines("zor_view2.exe", {"viewer"});
    data.writeLines("htm_view.exe", {"html viewer"});
    const QString parent = data.programFolder() + "/programs";
    const ViewerInstallation installation{
        parent, parent + "/ZorView", QDir::toNativeSeparators(data.path("")).chopped(1)};
    EXPECT_TRUE(installViewer(installation).isEmpty());
    EXPECT_TRUE(QFile::exists(parent + "/ZorView/zor_view2.exe"));
    QFile ini(parent + "/ZorView/zor.ini");
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(ini.readAll(), "[T01]\r\n" + installation.dataFolder.toLocal8Bit() + "\r\n");
    ini.close();

    data.writeLines("zor_view2.exe", {"newer viewer"});
    EXPECT_TRUE(installViewer(installation).isEmpty());
    QFile copy(parent + "/ZorView/zor_view2.exe");
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("viewer\r\n"));
}

TEST(ViewerInstall, AnOddIniIsReportedOnceAndStillRewritten)
{
    TempDataFolder data;
    data.writeLines("zor_view2.exe", {"viewer"});
    data.writeLines("htm_view.exe", {"html viewer"});
    const QString folder = data.programFolder() + "/ZorView";
    QDir().mkpath(folder);
    const QString ini = folder + "/zor.ini";
    const QString dataFolder = data.path("").chopped(1);
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[A]\r\nx\r\n[B]\r\n");
    file.close();

    const QStringList problems = installViewer({data.programFolder(), folder, dataFolder});
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].contains(ini)) << problems[0].toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "[A]\r\nx\r\n[B]\r\n\r\n[T01]\r\n" + dataFolder.toLocal8Bit() + "\r\n");
}

TEST(ViewerInstall, AFolderThatCannotBeMadeIsReportedNotFatal)
{
    TempDataFolder data;
    data.writeLines("blocker", {"a file where a folder should be"});
    const QString blocked = data.path("blocker");
    const QStringList problems = installViewer({blocked, blocked + "/ZorView", data.path("")});
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].endsWith(blocked)) << problems[0].toStdString();
}

TEST(StartUpSteps, TidyingRemovesALeftOverTestAndInstallsTheViewers)
{
    TempDataFolder data;
    data.writeLines("curr_test.ini", {"stale"});
    data.writeLines("temp1.ini", {"stale"});
    data.writeLines("zor_view2.exe", {"viewer"});
    data.writeLines("htm_view.exe", {"html viewer"});
    const QString parent = data.programFolder() + "/programs";
    const QStringList log
        = tidyDataFolder(DataRoot(data.programFolder()), {parent, parent + "/ZorView", data.path("").chopped(1)});
    EXPECT_TRUE(log.isEmpty()) << log.join('\n').toStdString();
    EXPECT_FALSE(data.exists("curr_test.ini"));
    EXPECT_FALSE(data.exists("temp1.ini"));
    EXPECT_TRUE(QFile::exists(parent + "/ZorView/htm_view.exe"));

    // Without the viewers to copy the program goes on; the log says why.
    QFile::remove(data.path("htm_view.exe"));
    QFile::remove(parent + "/ZorView/htm_view.exe");
    const QStringList missing
        = tidyDataFolder(DataRoot(data.programFolder()), {parent, parent + "/ZorView", data.path("").chopped(1)});
    ASSERT_EQ(missing.size(), 1);
    EXPECT_TRUE(missing[0].contains("htm_view.exe")) << missing[0].toStdString();
}

TEST(StartUpSteps, AMissingCatalogueStopsADamagedOneIsKeptAndLogged)
{
    TempDataFolder data;
    const DataRoot root(data.programFolder());
    TestingState testing;
    QStringList log;
    const Status missing = loadTestCatalogue(root, testing, log);
    ASSERT_FALSE(missing);
    EXPECT_TRUE(missing.failure().message.startsWith("Не найден каталог тестов:\n"));
    EXPECT_TRUE(missing.failure().message.endsWith("14_15.jpg")) << missing.failure().message.toStdString();

    data.writeLines("jpg/14_15.jpg", {"Каталог тестов", "start", "тест 1", "Светофоры", "T01_96.jpg", "тест 2"});
    ASSERT_TRUE(loadTestCatalogue(root, testing, log));
    EXPECT_EQ(testing.catalogue.titles(), QStringList{"Светофоры"});
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith("test catalogue is damaged: ")) << log[0].toStdString();
}
