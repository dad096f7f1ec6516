// The help and about windows: which document, where they return to, and the
// about window's tune.

#include "core/common/Cp1251.h"
#include "gui/common/SkinButton.h"
#include "gui/reader/AboutWindow.h"
#include "gui/reader/CourseBrowser.h"
#include "gui/reader/HelpWindow.h"
#include "gui/reader/ReaderFlow.h"
#include "support/GuiTestKit.h"

#include <QApplication>
#include <QTimer>
#include <QtTest>

class ReaderHelpTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<GuiTestKit> kit;
    std::unique_ptr<ReaderFlow> flow;
    std::unique_ptr<QWidget> menu;

    void writePage(const QString& tail, const QString& body)
    {
        kit->data.writeBytes(tail, cp1251::encode(QStringLiteral("<html><body><p>%1</p></body></html>").arg(body)));
    }

    static QString shownText(QWidget* window, const char* browser)
    {
        return child<CourseBrowser>(window, QString::fromLatin1(browser))->toPlainText();
    }

    static SkinButton* returnButton(QWidget* window) { return child<SkinButton>(window, QStringLiteral("Комманда1")); }

    // The about window's timer runs out.
    static void tuneDelayEnds(QWidget* about)
    {
        QMetaObject::invokeMethod(child<QTimer>(about, QStringLiteral("TIMer")), "timeout");
    }

private slots:
    void init()
    {
        kit = std::make_unique<GuiTestKit>();
        flow = std::make_unique<ReaderFlow>(kit->reader());
        menu = std::make_unique<QWidget>();
        connect(flow.get(), &ReaderFlow::mainMenuRequested, menu.get(), &QWidget::show);
        writePage(QStringLiteral("htm/help.htm"), QStringLiteral("Как пользоваться программой"));
        writePage(QStringLiteral("htm/Помощь для сетевой версии.htm"), QStringLiteral("Сетевая версия"));
        writePage(QStringLiteral("htm/about/about.htm"), QStringLiteral("О программе"));
        writePage(QStringLiteral("htm/about/1/about.htm"), QStringLiteral("Создатели"));
    }

    void cleanup()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        flow.reset();
        for (QWidget* widget : QApplication::topLevelWidgets())
            QVERIFY2(!widget->objectName().startsWith(QLatin1String("frm")), qPrintable(widget->objectName()));
    }

    void helpFromTheMenuReturnsToTheMenu()
    {
        HelpWindow* help = flow->openHelp();
        QCOMPARE(help->objectName(), QStringLiteral("frmHELP"));
        QCOMPARE(help->windowTitle(), QStringLiteral("Помощь"));
        QVERIFY(help->isMaximized());
        QVERIFY(shownText(help, "WebBrowser2").contains(QStringLiteral("Как пользоваться программой")));

        clickOn(returnButton(help));
        QVERIFY(!help->isVisible());
        QVERIFY(menu->isVisible());
        QCOMPARE(kit->sounds->played(), QList<Effect>{Effect::Close});
    }

    void consoleHelpHidesTheConsoleAndReturnsToIt()
    {
        QWidget console;
        console.show();
        console.showMinimized();
        HelpWindow* help = flow->openConsoleHelp(&console);
        QVERIFY(!console.isVisible());
        QVERIFY(shownText(help, "WebBrowser2").contains(QStringLiteral("Сетевая версия")));

        // The window's own close box: no sound; the console comes back usable.
        help->close();
        QVERIFY(console.isVisible());
        QVERIFY(!console.isMinimized());
        QVERIFY(!menu->isVisible());
        QVERIFY(kit->sounds->played().isEmpty());

        // The menu's help afterwards is the program's help again.
        help = flow->openHelp();
        QVERIFY(shownText(help, "WebBrowser2").contains(QStringLiteral("Как пользоваться программой")));
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTest::keyClick(help, Qt::Key_Escape);
        QVERIFY(!help->isVisible());
        QVERIFY(menu->isVisible());
        QCOMPARE(kit->sounds->played(), QList<Effect>{Effect::Close});
    }

    void resultsHistoryReturnsToTheReportAndDeletesItsCopy()
    {
        kit->data.writeLines(
            QStringLiteral("htm/history.txt"), {QStringLiteral("Петров Иван  5"), QStringLiteral("Итого: 1")});
        QWidget report;
        QPixmap reportIcon(16, 16);
        reportIcon.fill(Qt::red);
        report.setWindowIcon(QIcon(reportIcon));
        HelpWindow* help = flow->openResultsHistory(&report);
        QCOMPARE(help->windowTitle(), QStringLiteral("История сохраненных результатов тестов"));
        QCOMPARE(help->windowIcon().pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::red));
        QCOMPARE(shownText(help, "WebBrowser2"), QStringLiteral("Петров Иван  5\nИтого: 1"));

        clickOn(returnButton(help));
        QVERIFY(report.isVisible());
        QVERIFY(!menu->isVisible());
        QVERIFY(!kit->data.exists(QStringLiteral("htm/history.txt")));
    }

    void aMissingDocumentIsNamedInTheBrowser()
    {
        QFile::remove(kit->data.path(QStringLiteral("htm/help.htm")));
        HelpWindow* help = flow->openHelp();
        QCOMPARE(shownText(help, "WebBrowser2"), QStringLiteral("Страница не найдена: help.htm"));
    }

    void helpKeepsItsBrowserWhenShrunkBelowTheButtonStrip()
    {
        HelpWindow* help = flow->openHelp();
        help->showNormal();
        help->resize(600, 400);
        auto* browser = child<CourseBrowser>(help, QStringLiteral("WebBrowser2"));
        const int height = browser->height();
        QCOMPARE(height, 400 - 1250 / 15);
        help->resize(600, 60);
        QCOMPARE(browser->height(), height);
    }

    void aboutShowsBothPagesAndClosingEarlyPlaysNoTune()
    {
        AboutWindow* about = flow->openAbout();
        QVERIFY(about);
        QCOMPARE(about->windowTitle(), QStringLiteral("О программе и создателях"));
        QVERIFY(shownText(about, "brOUser2").contains(QStringLiteral("О программе")));
        QVERIFY(shownText(about, "brOUser3").contains(QStringLiteral("Создатели")));
        auto* timer = child<QTimer>(about, QStringLiteral("TIMer"));
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 3000);

        clickOn(returnButton(about));
        QVERIFY(menu->isVisible());
        QCOMPARE(kit->sounds->played(), QList<Effect>{Effect::Close});
    }

    void aboutTuneStartsOncePerOpeningAndEndsWithTheWindow()
    {
        for (int opening = 0; opening < 2; ++opening) {
            kit->sounds->clearPlayed();
            AboutWindow* about = flow->openAbout();
            auto* timer = child<QTimer>(about, QStringLiteral("TIMer"));
            QVERIFY(timer->isActive());
            tuneDelayEnds(about);
            QVERIFY(!timer->isActive());
            if (opening == 0) {
                about->close(); // the title bar's close box
            } else {
                QVERIFY(QTest::qWaitForWindowActive(about));
                QTest::keyClick(about, Qt::Key_Escape);
            }
            QCOMPARE(kit->sounds->played(), (QList<Effect>{Effect::Pause, Effect::Close}));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
};

QTEST_MAIN(ReaderHelpTest)
#include "tst_readerhelp.moc"
