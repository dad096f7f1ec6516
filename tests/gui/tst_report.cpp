// The results report from the console: its snapshot of the last poll,
// printing, the results history and the spreadsheet export.

#include "support/Classroom.h"
#include "support/GuiTestKit.h"

#include "core/common/Cp1251.h"
#include "core/common/DataFiles.h"
#include "core/testing/AnswerLog.h"
#include "gui/network/NetworkConsoleWindow.h"
#include "gui/network/NetworkFlow.h"
#include "gui/network/ResultsReportWindow.h"
#include "gui/reader/CourseBrowser.h"
#include "gui/reader/HelpWindow.h"
#include "gui/shell/Navigator.h"
#include "platform/FileDialog.h"
#include "platform/TextPrinter.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSemaphore>
#include <QtTest>

#include <memory>

namespace {

// The printed lines that are not empty, their runs of blanks made one: the
// text a PDF gives back keeps the order of lines, not the exact spacing.
QStringList pdfLines(const QString& path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000))
        return {};
    QStringList lines;
    for (const QString& line : QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (!line.simplified().isEmpty())
            lines.append(line.simplified());
    }
    return lines;
}

QString pdfInfo(const QString& path)
{
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {path});
    pdfinfo.waitForFinished(30000);
    return QString::fromUtf8(pdfinfo.readAllStandardOutput());
}

QStringList simplified(const QStringList& lines)
{
    QStringList result;
    for (const QString& line : lines)
        result.append(line.simplified());
    return result;
}

// Every character as wide as any other, Cyrillic included.
bool monospaced(const QFont& font)
{
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(QStringLiteral("iiii")) == metrics.horizontalAdvance(QStringLiteral("ШШШШ"))
        && metrics.horizontalAdvance(QStringLiteral("    ")) == metrics.horizontalAdvance(QStringLiteral("ШШШШ"));
}

QStringList listLines(QWidget* report)
{
    QStringList lines;
    auto* list = child<QListWidget>(report, QStringLiteral("list1"));
    for (int row = 0; row < list->count(); ++row)
        lines.append(list->item(row)->text());
    return lines;
}

QStringList figureLabels(QWidget* report)
{
    QStringList texts;
    for (const char* name : {"metAVER", "metCACH", "metABSOL"})
        texts.append(child<QLabel>(report, QString::fromLatin1(name))->text());
    return texts;
}

void clickButton(QWidget* window, const QString& name)
{
    auto* button = child<QPushButton>(window, name);
    QVERIFY(button && button->isEnabled());
    clickOn(button);
}

QString today()
{
    return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
}

} // namespace

class ResultsReportTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<GuiTestKit> kit;
    std::unique_ptr<Classroom> room;
    std::unique_ptr<Navigator> navigator;

    NetworkConsoleWindow* console() { return navigator->network().console(); }

    // Three computers polled with marks 5, 3 and 2, one still being tested.
    void pollClassroom()
    {
        LiveTable& live = kit->state.network.live;
        live[1] = {"Иван", "Петров", "Светофоры", "10", "10", "9", "5"};
        live[2] = {"Мария", "Сидорова", "Светофоры", "10", "4", "3", ""};
        live[3] = {"Алексей", "Кузнецов", "Рельсовые цепи", "10", "10", "6", "3"};
        live[4] = {"Ольга", "Смирнова-Константинопольская", "Стрелки", "12", "12", "5", "2"};
        kit->state.network.classRead = true;
    }

    ResultsReportWindow* openReport()
    {
        clickButton(console(), QStringLiteral("btnLOG"));
        return shownWindow<ResultsReportWindow>(QStringLiteral("frmLOGnet"));
    }

    const QStringList expectedLines{
        QStringLiteral("  1   Петров Иван                5     9 / 10       Светофоры"),
        QStringLiteral("  2   Кузнецов Алексей           3     6 / 10       Рельсовые цепи"),
        QStringLiteral("  3   Смирнова-Константинопол.   2     5 / 12       Стрелки"),
    };
    const QStringList expectedFigures{QStringLiteral("Средний балл: 3"),
        QStringLiteral("Качественная успеваемость: 33,333 %"), QStringLiteral("Абсолютная успеваемость: 66,667 %")};

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    void init()
    {
        kit = std::make_unique<GuiTestKit>();
        room = std::make_unique<Classroom>();
        QVERIFY(writeNetworkMap(kit->network().mapFile(), room->map(4)).ok());
        navigator = std::make_unique<Navigator>(kit->state, *kit->context);
        navigator->network().openConsole();
        pollClassroom();
    }

    void cleanup()
    {
        platform::redirectPrintsToPdf({});
        platform::setFileChooser({});
        navigator.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        room.reset();
        kit.reset();
    }

    void reportIsASnapshotOfTheLastPoll()
    {
        ResultsReportWindow* report = openReport();
        QVERIFY(report);
        QCOMPARE(report->windowTitle(), QStringLiteral("Результаты теста "));
        QVERIFY(!console()->isVisible());
        QCOMPARE(kit->sounds->played(), QList<Effect>{Effect::Open});
        QCOMPARE(listLines(report), expectedLines);
        QCOMPARE(child<QListWidget>(report, QStringLiteral("list1"))->currentRow(), 0);
        QCOMPARE(figureLabels(report), expectedFigures);
        QVERIFY(monospaced(child<QListWidget>(report, QStringLiteral("list1"))->font()));

        kit->state.network.live[2].mark = QStringLiteral("4"); // a later poll
        QCOMPARE(listLines(report).size(), 3);

        clickButton(report, QStringLiteral("Комманда2"));
        QCOMPARE(kit->sounds->played().last(), Effect::Close);
        QVERIFY(!shownWindow<ResultsReportWindow>(QStringLiteral("frmLOGnet")));
        QVERIFY(console()->isVisible());

        // Opened again, it takes the newer poll.
        report = openReport();
        QCOMPARE(listLines(report).size(), 4);
        report->close(); // the close box shows the console as well
        QVERIFY(console()->isVisible());
    }

    void reportOpenedBeforeTheFirstPollWaitsForIt()
    {
        kit->state.network.live = {}; // as the console found them: no poll has finished yet
        kit->state.network.classRead = false;
        room->install(1);
        const LiveHeader header{
            QStringLiteral("Иван"), QStringLiteral("Петров"), QStringLiteral("Светофоры"), 10, 10, 5};
        QVERIFY(writeLiveTestState(room->path(1, datafiles::liveTestState()), header, 10));
        auto gate = std::make_shared<QSemaphore>();
        console()->useRemoteReads(
            [gate](const QString& path) {
                gate->acquire();
                return readLiveFile(path);
            },
            std::chrono::minutes(1));

        ResultsReportWindow* report = openReport();
        QVERIFY(report);
        QCOMPARE(listLines(report),
            {QStringLiteral("Идёт опрос компьютеров класса: результаты появятся, как только он закончится.")});
        QCOMPARE(figureLabels(report), QStringList(3));
        for (const char* name : {"Комманда1", "btnHISTORYmemo", "btnCSV"})
            QVERIFY2(!child<QPushButton>(report, QString::fromUtf8(name))->isEnabled(), name);

        // The console, hidden behind the report, polls for it.
        QVERIFY(console()->polling());
        gate->release(4);
        QTRY_VERIFY_WITH_TIMEOUT(!console()->polling(), 30000);
        QCOMPARE(listLines(report).size(), 1);
        QVERIFY(listLines(report).first().contains(QStringLiteral("Петров Иван")));
        clickButton(report, QStringLiteral("btnHISTORYmemo"));
        QVERIFY(kit->data.readLines(QStringLiteral("jpg/7_12.jpg")).contains(listLines(report).first()));
    }

    void emptyReportShowsNoFigures()
    {
        kit->state.network.live = {};
        ResultsReportWindow* report = openReport();
        QVERIFY(listLines(report).isEmpty());
        QCOMPARE(figureLabels(report),
            QStringList({QStringLiteral("Средний балл: "), QStringLiteral("Качественная успеваемость: "),
                QStringLiteral("Абсолютная успеваемость: ")}));
    }

    void printingAsksFirstThenPrintsTheReport()
    {
        const QString pdf = kit->data.programFolder() + QStringLiteral("/printout.pdf");
        platform::redirectPrintsToPdf(pdf);
        ResultsReportWindow* report = openReport();
        kit->sounds->clearPlayed();

        QString question;
        kit->answerNextModal([&question](QDialog& dialog) {
            question = child<QLabel>(&dialog, QStringLiteral("Метка1"))->text();
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Ну что, печатать будем?"));
            clickOn(child<QPushButton>(&dialog, QStringLiteral("Комманда2")));
        });
        clickButton(report, QStringLiteral("Комманда1"));
        QCOMPARE(kit->modalsShown, QStringList{QStringLiteral("frmPrintYorN")});
        QCOMPARE(question,
            QStringLiteral("Включите принтер и нажмите на кнопку \"ок\". Если вы вспомнили что у вас нет "
                           "принтера, то нажмите кнопку \"Отмена\" "));
        QCOMPARE(kit->sounds->played(), QList<Effect>({Effect::Click, Effect::Cancel}));
        QVERIFY(!QFile::exists(pdf));

        kit->answerNextModal(
            [](QDialog& dialog) { clickOn(child<QPushButton>(&dialog, QStringLiteral("Комманда1"))); });
        clickButton(report, QStringLiteral("Комманда1"));
        QCOMPARE(kit->sounds->played().mid(2), QList<Effect>({Effect::Click, Effect::Click}));
        // The date line, the report lines, the figures; no column header.
        QCOMPARE(pdfLines(pdf),
            QStringList(QStringLiteral("Результаты теста проведенного ") + today())
                + simplified(expectedLines + expectedFigures));
        QVERIFY(pdfInfo(pdf).contains(QStringLiteral("595 x 842 pts (A4)"))); // portrait A4
    }

    void noPrinterIsSaid()
    {
        ResultsReportWindow* report = openReport();
        QString message;
        kit->answerNextModal([](QDialog& dialog) { dialog.accept(); });
        kit->answerNextModal(
            [&message](QDialog& dialog) { message = child<QLabel>(&dialog, QStringLiteral("lab_info"))->text(); });
        clickButton(report, QStringLiteral("Комманда1"));
        QCOMPARE(kit->modalsShown, QStringList({QStringLiteral("frmPrintYorN"), QStringLiteral("frmINFO")}));
        QVERIFY2(message.contains(QStringLiteral("Принтер не установлен")), qPrintable(message));
    }

    void savedHistoryIsViewedAndItsCopyRemoved()
    {
        kit->data.writeLines(QStringLiteral("htm/history.txt"), {QStringLiteral("left by an old crash")});
        ResultsReportWindow* report = openReport();
        clickButton(report, QStringLiteral("btnHISTORYmemo"));
        clickButton(report, QStringLiteral("btnHISTORYmemo"));
        QVERIFY(child<QPushButton>(report, QStringLiteral("btnHISTORYmemo"))->isEnabled());
        const QStringList history = kit->data.readLines(QStringLiteral("jpg/7_12.jpg"));
        QCOMPARE(history.size(), 2 * 15);
        QCOMPARE(history.count(QStringLiteral("Результаты теста проведенного ") + today()), 2);
        QCOMPARE(history.mid(4, 3), expectedLines);

        kit->state.network.live[2].mark = QStringLiteral("4"); // a poll while the history is read
        clickButton(report, QStringLiteral("HISTORYread"));
        auto* help = shownWindow<HelpWindow>(QStringLiteral("frmHELP"));
        QVERIFY(help);
        QVERIFY(!report->isVisible());
        QCOMPARE(help->windowTitle(), QStringLiteral("История сохраненных результатов тестов"));
        auto* browser = child<CourseBrowser>(help, QStringLiteral("WebBrowser2"));
        QVERIFY(monospaced(browser->font()));
        QCOMPARE(browser->toPlainText().split(QLatin1Char('\n')).mid(4, 3), expectedLines);
        QCOMPARE(kit->data.readLines(QStringLiteral("htm/history.txt")), history);

        help->close();
        QVERIFY(report->isVisible());
        QVERIFY(!kit->data.exists(QStringLiteral("htm/history.txt")));
        QCOMPARE(listLines(report), expectedLines);
        QCOMPARE(figureLabels(report), expectedFigures);
    }

    void exportedTableReadsBack()
    {
        const QString csv = kit->data.programFolder() + QStringLiteral("/Результаты.csv");
        ResultsReportWindow* report = openReport();
        QVERIFY(!child<QPushButton>(report, QStringLiteral("btnCSV"))->toolTip().isEmpty());

        QString suggested;
        platform::setFileChooser([&suggested](const QString& offered) {
            suggested = offered;
            return QString(); // cancelled
        });
        clickButton(report, QStringLiteral("btnCSV"));
        QVERIFY(suggested.endsWith(QStringLiteral(".csv")));
        QVERIFY(!QFile::exists(csv));

        platform::setFileChooser([csv](const QString&) { return csv; });
        clickButton(report, QStringLiteral("btnCSV"));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const QStringList rows = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
        QCOMPARE(rows.mid(0, 4),
            QStringList({QStringLiteral("№пп;Фамилия и имя;Оценка;Правильных;Всего вопросов;Название теста"),
                QStringLiteral("1;Петров Иван;5;9;10;Светофоры"),
                QStringLiteral("2;Кузнецов Алексей;3;6;10;Рельсовые цепи"),
                QStringLiteral("3;Смирнова-Константинопольская Ольга;2;5;12;Стрелки")}));
        QCOMPARE(rows.mid(5, 3),
            QStringList({QStringLiteral("Средний балл;3"), QStringLiteral("Качественная успеваемость, %;33,333"),
                QStringLiteral("Абсолютная успеваемость, %;66,667")}));
    }
};

int main(int argc, char** argv)
{
    // No scheduler answers here: no printer is installed, whatever the machine has.
    QTemporaryDir noScheduler;
    qputenv("CUPS_SERVER", QFile::encodeName(noScheduler.filePath(QStringLiteral("none.sock"))));
    QApplication app(argc, argv);
    ResultsReportTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_report.moc"
