#include "core/common/Cp1251.h"
#include "core/common/DataFiles.h"
#include "core/common/DataPath.h"
#include "core/common/LineFile.h"
#include "core/network/ResultsCsv.h"
#include "core/network/ResultsHistory.h"
#include "core/network/ResultsReport.h"
#include "support/QtPrinters.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kRussian(QLocale::Russian, QLocale::Russia);
const QDate kDay(2026, 12, 12);

LiveValues tested(const QString& second, const QString& mark, const QString& ok = QStringLiteral("8"))
{
    return {QStringLiteral("Иван"), second, QStringLiteral("Светофоры"), QStringLiteral("10"), QStringLiteral("10"), ok,
        mark};
}

ResultsReport reportOfMarks(std::initializer_list<const char*> marks)
{
    LiveTable live;
    int n = 0;
    for (const char* mark : marks)
        live[++n] = tested(QStringLiteral("Петров"), QString::fromLatin1(mark));
    return buildResultsReport(live, n);
}

} // namespace

TEST(ResultsReport, FiguresAndTheirForm)
{
    const struct {
        std::initializer_list<const char*> marks;
        QLocale locale;
        QStringList expected;
    } cases[] = {
        {{"5", "3", "2"}, kEnglish,
            {"Средний балл: 3", "Качественная успеваемость: 33.333 %", "Абсолютная успеваемость: 66.667 %"}},
        {{"5", "3", "2"}, kRussian,
            {"Средний балл: 3", "Качественная успеваемость: 33,333 %", "Абсолютная успеваемость: 66,667 %"}},
        {{"5", "5", "4"}, kEnglish,
            {"Средний балл: 5", "Качественная успеваемость: 100.0 %", "Абсолютная успеваемость: 100.0 %"}},
        // 4.5 and 2.5: halves away from zero, not to even.
        {{"4", "5"}, kEnglish,
            {"Средний балл: 5", "Качественная успеваемость: 100.0 %", "Абсолютная успеваемость: 100.0 %"}},
        {{"2", "3"}, kEnglish,
            {"Средний балл: 3", "Качественная успеваемость: 0.0 %", "Абсолютная успеваемость: 50.0 %"}},
        {{"5", "4", "3", "2", "2", "2", "2", "2"}, kEnglish,
            {"Средний балл: 3", "Качественная успеваемость: 25.0 %", "Абсолютная успеваемость: 37.5 %"}},
        // Nothing to divide by: no figures rather than NaN or inf.
        {{}, kEnglish, {"Средний балл: ", "Качественная успеваемость: ", "Абсолютная успеваемость: "}},
    };
    for (const auto& c : cases) {
        const ResultsReport report = reportOfMarks(c.marks);
        EXPECT_EQ(report.figureTexts(c.locale), c.expected) << c.expected.join('|').toStdString();
        EXPECT_EQ(report.entries.size(), qsizetype(c.marks.size()));
    }
}

TEST(ResultsReport, WholeFigurePattern)
{
    const struct {
        float value;
        const char* expected;
    } cases[] = {{0.4f, ""}, {0.5f, "1"}, {-2.5f, "-3"}, {3.49f, "3"}, {1234.5f, "1,235"}};
    for (const auto& c : cases)
        EXPECT_EQ(wholeFigure(c.value, kEnglish), QString::fromUtf8(c.expected)) << c.value;
    EXPECT_EQ(wholeFigure(1234.5f, kRussian), QStringLiteral("1\u00A0235"));
    EXPECT_EQ(rateFigure(12.0625f, kEnglish), QStringLiteral("12.063"));
}

TEST(ResultsReport, NameRule)
{
    const struct {
        const char* second;
        const char* first;
        const char* expected; // before padding to 24
    } cases[] = {
        {"Петров", "Иван", "Петров Иван"}, {"Константинопольский", "Иван", "Константинопольский Иван"}, // exactly 24
        {"Константинопольский", "Ивана", "Константинопольский"},              // 25: surname only
        {"Абвгдежзийклмнопрстуфхцч", "Ян", "Абвгдежзийклмнопрстуфхцч"},       // surname of 24 kept
        {"Абвгдежзийклмнопрстуфхцчшщъыьэ", "Ян", "Абвгдежзийклмнопрстуфхц."}, // 30: 23 and "."
    };
    for (const auto& c : cases) {
        const QString name = reportName(QString::fromUtf8(c.second), QString::fromUtf8(c.first));
        EXPECT_EQ(name, QString::fromUtf8(c.expected).leftJustified(24)) << c.second;
    }
}

TEST(ResultsReport, LinesInComputerOrderWithTheirColumns)
{
    LiveTable live;
    for (int n = 1; n <= 12; ++n)
        live[n] = tested(QStringLiteral("Петров"), QStringLiteral("4"));
    live[3].mark.clear(); // still being tested
    live[12].ok = QStringLiteral("100");
    live[12].max = QStringLiteral("10000000");
    live[13] = tested(QStringLiteral("Лишний"), QStringLiteral("5")); // beyond the count
    const ResultsReport report = buildResultsReport(live, 12);

    const QStringList lines = report.lines();
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[0], QStringLiteral("  1   Петров Иван                4     8 / 10       Светофоры"));
    EXPECT_EQ(lines[9], QStringLiteral("  10  Петров Иван                4     8 / 10       Светофоры"));
    // An answers field longer than 12 is not cut; one space follows it.
    EXPECT_EQ(lines[10], QStringLiteral("  11  Петров Иван                4     100 / 10000000 Светофоры"));
}

TEST(ResultsHistory, TwoSavesAppendTwoBlocks)
{
    TempDataFolder data;
    const QString history = DataRoot(data.programFolder()).file(datafiles::resultsHistory());
    ASSERT_FALSE(QFile::exists(history)); // no history yet counts as empty

    const ResultsReport report = reportOfMarks({"5", "3"});
    ASSERT_TRUE(resultshistory::append(history, resultshistory::block(report, kDay, kRussian)).ok());
    ASSERT_TRUE(resultshistory::append(history, resultshistory::block(report, kDay.addDays(1), kRussian)).ok());

    const QByteArray block = "Результаты теста проведенного %1\r\n"
                             "\r\n"
                             "  №   Фамилия Имя           Оценка   Правильных   Название теста  \r\n"
                             "\r\n"
                             "  1   Петров Иван                5     8 / 10       Светофоры\r\n"
                             "  2   Петров Иван                3     8 / 10       Светофоры\r\n"
                             "\r\n"
                             "Средний балл: 4\r\n"
                             "Качественная успеваемость: 50,0 %\r\n"
                             "Абсолютная успеваемость: 100,0 %\r\n"
                             "\r\n"
                             "============================================================\r\n"
                             "\r\n"
                             "\r\n";
    const QString text = QString::fromUtf8(block);
    EXPECT_EQ(data.readBytes("jpg/7_12.jpg"), cp1251::encode(text.arg("12.12.2026") + text.arg("13.12.2026")));
}

TEST(ResultsHistory, OldContentKeptAndEnded)
{
    TempDataFolder data;
    data.writeBytes("jpg/7_12.jpg", "old\r\nlast line without end");
    const QString history = data.path("jpg/7_12.jpg");
    const QStringList block = resultshistory::block(reportOfMarks({}), kDay, kRussian);
    ASSERT_TRUE(resultshistory::append(history, block).ok());

    EXPECT_EQ(data.readBytes("jpg/7_12.jpg"), "old\r\nlast line without end\r\n" + linefile::encode(block));
    // An empty report saves what the window shows: no lines, no figures.
    EXPECT_EQ(block.mid(4, 5),
        QStringList({"", "Средний балл: ", "Качественная успеваемость: ", "Абсолютная успеваемость: ", ""}));
}

TEST(ResultsHistory, ViewingCopyIsAlwaysReplaced)
{
    TempDataFolder data;
    const QString history = data.path("jpg/7_12.jpg");
    const QString copy = data.path("htm/history.txt");
    data.writeLines("htm/history.txt", {"a copy left by an old crash"});

    ASSERT_TRUE(resultshistory::writeViewingCopy(history, copy).ok());
    EXPECT_EQ(data.readBytes("htm/history.txt"), QByteArray());

    data.writeBytes("jpg/7_12.jpg", "Результаты\r\n");
    ASSERT_TRUE(resultshistory::writeViewingCopy(history, copy).ok());
    EXPECT_EQ(data.readBytes("htm/history.txt"), data.readBytes("jpg/7_12.jpg"));
}

TEST(ResultsCsv, RowsFieldsAndFigures)
{
    LiveTable live;
    live[1] = tested(QStringLiteral("Петров"), QStringLiteral("5"));
    live[2] = tested(QStringLiteral("=Сидоров"), QStringLiteral("3"), QStringLiteral("6"));
    live[2].testName = QStringLiteral("Стрелки; \"ПЧ\"");
    live[3] = tested(QStringLiteral("Кузнецов"), QStringLiteral("2"), QStringLiteral("2"));
    const QByteArray csv = resultscsv::encode(buildResultsReport(live, 3), kRussian);

    EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(QString::fromUtf8(csv.mid(3)).split("\r\n"),
        QStringList({
            "№пп;Фамилия и имя;Оценка;Правильных;Всего вопросов;Название теста",
            "1;Петров Иван;5;8;10;Светофоры",
            "2;'=Сидоров Иван;3;6;10;\"Стрелки; \"\"ПЧ\"\"\"",
            "3;Кузнецов Иван;2;2;10;Светофоры",
            "",
            "Средний балл;3",
            "Качественная успеваемость, %;33,333",
            "Абсолютная успеваемость, %;66,667",
            "",
        }));
}
