// Windows under a real window manager: the test starts a virtual X display
// and openbox in its own folder before the application connects to it, then
// reads back from the X server what the window manager was told, and types
// on it through XTest as a keyboard does, the X server's key repeat included.

#include "core/testing/TestCatalogue.h"
#include "gui/common/GestureGuard.h"
#include "gui/common/PictureButton.h"
#include "gui/common/SkinButton.h"
#include "gui/common/SkinnedFrame.h"
#include "gui/testing/PictureViewerWindow.h"
#include "gui/testing/RunnerWindow.h"
#include "gui/testing/TestingFlow.h"
#include "support/GuiTestKit.h"

#include <QComboBox>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// Runs `program` to its end and returns what it printed. The program goes on
// answering the display meanwhile, as the window manager may wait for it.
QString output(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 10000))
        process.kill();
    process.waitForFinished();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QString windowProperty(const QWidget& window, const QString& name)
{
    return output(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window.winId()), name});
}

// "Normal", "Iconic", or "Withdrawn" once the window is no longer mapped.
QString mappedState(const QWidget& window)
{
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("window state: (\\w+)"))
                                              .match(windowProperty(window, QStringLiteral("WM_STATE")));
    return match.hasMatch() ? match.captured(1) : QStringLiteral("Withdrawn");
}

// The state the window asks to be mapped in the next time it is shown.
QString initialState(const QWidget& window)
{
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Initial state is (\\w+)"))
                                              .match(windowProperty(window, QStringLiteral("WM_HINTS")));
    return match.hasMatch() ? match.captured(1) : QString();
}

// The X windows a root property lists, as "0x..." ids.
QStringList rootWindowList(const QString& name)
{
    const QString listed = output(QStringLiteral("xprop"), {QStringLiteral("-root"), name});
    QStringList ids;
    for (const QRegularExpressionMatch& match : QRegularExpression(QStringLiteral("0x[0-9a-f]+")).globalMatch(listed))
        ids.append(match.captured(0));
    return ids;
}

QString idOf(const QWidget& window)
{
    return QStringLiteral("0x%1").arg(window.winId(), 0, 16);
}

// Whether the window manager stacks `upper` above `lower` (its list runs from
// the bottom up).
bool stackedAbove(const QWidget& upper, const QWidget& lower)
{
    const QStringList stacking = rootWindowList(QStringLiteral("_NET_CLIENT_LIST_STACKING"));
    return stacking.indexOf(idOf(lower)) >= 0 && stacking.indexOf(idOf(upper)) > stacking.indexOf(idOf(lower));
}

QString activeWindowId()
{
    return rootWindowList(QStringLiteral("_NET_ACTIVE_WINDOW")).value(0);
}

// The window that has the X server's keyboard focus.
QString focusedWindowId()
{
    return QStringLiteral("0x%1").arg(
        output(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}).trimmed().toULongLong(), 0, 16);
}

// Counts the presses (keys and mouse buttons) a widget receives.
class PressCounter : public QObject {
public:
    explicit PressCounter(QWidget* widget)
        : QObject(widget)
    {
        widget->installEventFilter(this);
    }
    int keys = 0;
    int clicks = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        keys += event->type() == QEvent::KeyPress;
        clicks += event->type() == QEvent::MouseButtonPress;
        return false;
    }
};

// Sends a click of the first mouse button at a place on the screen.
int clickAt(QPoint global)
{
    const int moved = QProcess::execute(QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(global.x()),
            QString::number(global.y())});
    return moved + QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("1")});
}

// A virtual X display with openbox managing it; both end with the object.
class ManagedDisplay {
public:
    bool start(QString* problem)
    {
        for (const char* program : {"Xvfb", "openbox", "xprop", "xdotool"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty()) {
                *problem = QStringLiteral("%1 is not installed (scripts/setup.sh installs it)").arg(program);
                return false;
            }
        }
        // Xvfb picks a free display and tells its number on its standard output.
        server_.start(QStringLiteral("Xvfb"),
            {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!server_.waitForStarted() || !server_.waitForReadyRead(30000)) {
            *problem = QStringLiteral("Xvfb did not start");
            return false;
        }
        const QByteArray display = ':' + server_.readLine().trimmed();
        qputenv("DISPLAY", display);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
            environment.insert(QString::fromLatin1(name), home_.path());
        manager_.setProcessEnvironment(environment);
        manager_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        if (!manager_.waitForStarted()) {
            *problem = QStringLiteral("openbox did not start");
            return false;
        }
        QElapsedTimer clock;
        clock.start();
        while (!output(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                    .contains(QStringLiteral("window id"))) {
            if (clock.hasExpired(30000) || manager_.state() != QProcess::Running) {
                *problem = QStringLiteral("openbox did not take the display");
                return false;
            }
            manager_.waitForFinished(100); // returns at once if it ends
        }
        return true;
    }

    ~ManagedDisplay()
    {
        for (QProcess* process : {&manager_, &server_}) {
            process->terminate();
            if (!process->waitForFinished(5000))
                process->kill();
        }
    }

private:
    QTemporaryDir home_;
    QProcess server_;
    QProcess manager_;
};

// Busy processes beside the program while the object lives, as on a slow
// classroom computer.
class BusyMachine {
public:
    explicit BusyMachine(int processes)
    {
        for (int i = 0; i < processes; ++i) {
            auto& process = busy_.emplace_back(std::make_unique<QProcess>());
            process->start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
            process->waitForStarted();
        }
    }

    ~BusyMachine()
    {
        for (auto& process : busy_) {
            process->kill();
            process->waitForFinished();
        }
    }

private:
    std::vector<std::unique_ptr<QProcess>> busy_;
};

// Gives the window the X server's keyboard focus, as a click on it would.
bool activate(QWidget& window)
{
    const int exitCode = QProcess::execute(QStringLiteral("xdotool"),
        {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window.winId())});
    return exitCode == 0 && QTest::qWaitForWindowActive(&window, 10000);
}

// A key held down on the X server through XTest, as a finger does; the
// server repeats it meanwhile.
class KeyHold {
public:
    void start(const QString& key, int milliseconds)
    {
        xdotool_.start(QStringLiteral("xdotool"),
            {QStringLiteral("keydown"), key, QStringLiteral("sleep"), QString::number(milliseconds / 1000.0),
                QStringLiteral("keyup"), key});
    }

    // Waits for the key to be let go, the program reading its events meanwhile.
    bool waitForRelease()
    {
        const bool ended = QTest::qWaitFor([this] { return xdotool_.state() == QProcess::NotRunning; }, 60000);
        return ended && xdotool_.exitStatus() == QProcess::NormalExit && xdotool_.exitCode() == 0;
    }

private:
    QProcess xdotool_;
};

// Long enough for a window that appeared to take presses.
void letGestureIntervalPass()
{
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 200);
}

} // namespace

class WindowManagerTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { deleteAllWindows(); }

    // Minimised with its own picture, then hidden by the program (a mode
    // opens) and shown again: it comes back on the screen, never minimised,
    // and its hints no longer ask the window manager to map it iconic —
    // also when the window manager restored it (from the task bar) and the
    // program heard of that before hiding it.
    void aWindowShownAgainIsNeverMinimised_data()
    {
        QTest::addColumn<bool>("restoredFirst");
        QTest::newRow("hidden while minimised") << false;
        QTest::newRow("restored by the window manager, then hidden") << true;
    }

    void aWindowShownAgainIsNeverMinimised()
    {
        QFETCH(bool, restoredFirst);
        GuiTestKit kit;
        QWidget window;
        window.setFixedSize(400, 300);
        auto* frame = new SkinnedFrame(&window, *kit.context);
        frame->addCornerButtons();
        SkinnedFrame::present(&window);
        QTRY_COMPARE_WITH_TIMEOUT(mappedState(window), QStringLiteral("Normal"), 30000);

        for (int round = 0; round < 3; ++round) {
            clickOn(frame->minimiseButton());
            QTRY_COMPARE_WITH_TIMEOUT(mappedState(window), QStringLiteral("Iconic"), 10000);
            QTRY_VERIFY_WITH_TIMEOUT(window.isMinimized(), 10000);
            QCOMPARE(initialState(window), QStringLiteral("Iconic"));
            if (restoredFirst) {
                QVERIFY(activate(window));
                QTRY_VERIFY_WITH_TIMEOUT(!window.isMinimized(), 10000);
            }

            window.hide();
            QTRY_COMPARE_WITH_TIMEOUT(mappedState(window), QStringLiteral("Withdrawn"), 10000);
            SkinnedFrame::present(&window);
            QTRY_COMPARE_WITH_TIMEOUT(mappedState(window), QStringLiteral("Normal"), 10000);
            QVERIFY(initialState(window) != QStringLiteral("Iconic"));
            QVERIFY(QTest::qWaitForWindowExposed(&window, 30000));
            QVERIFY(!window.isMinimized());
        }
    }

    // A key held down acts once, on its press, also on a busy computer
    // whose program reads the X server's repeats too late to see them as
    // repeats: Enter held 2 s on a question answers that question alone;
    // held on the pause window, it ends the pause and answers nothing.
    void aHeldKeyActsOnce_data()
    {
        QTest::addColumn<bool>("onPause");
        QTest::newRow("runner") << false;
        QTest::newRow("pause window") << true;
    }

    void aHeldKeyActsOnce()
    {
        QFETCH(bool, onPause);
        GuiTestKit kit;
        kit.data.writeStandardCatalogue();
        kit.data.writeSignalsBank(10);
        const auto catalogue = loadCatalogue(kit.data.path(QStringLiteral("jpg/14_15.jpg")));
        QVERIFY(catalogue);
        kit.state.testing.catalogue = catalogue->value;
        QElapsedTimer steady;
        steady.start();
        kit.context->gestures().setClock([&steady] { return steady.elapsed(); });
        const auto questionOnScreen = [&kit] { return kit.state.testing.run.questionNumber; };

        TestingFlow flow(kit.testing());
        QWidget* choice = flow.openTestChoice();
        auto* list = child<QComboBox>(choice, QStringLiteral("coMBO1"));
        list->setCurrentIndex(1);
        emit list->activated(1);
        letGestureIntervalPass();
        clickOn(child<SkinButton>(choice, QStringLiteral("btnOK")));
        auto* intro = shownWindow<QWidget>(QStringLiteral("frmFullTest"));
        QVERIFY(intro);
        letGestureIntervalPass();
        clickOn(child<SkinButton>(intro, QStringLiteral("cmdSTART")));
        auto* runner = shownWindow<RunnerWindow>(QStringLiteral("fullTST"));
        QVERIFY(runner && activate(*runner));
        letGestureIntervalPass();

        BusyMachine busy(3);
        KeyHold hold;
        bool pauseEndedByKey = true;
        kit.context->runModal = [&](QDialog& pause) {
            QTimer::singleShot(0, &pause, [&] {
                if (activate(pause)) {
                    letGestureIntervalPass();
                    hold.start(QStringLiteral("Return"), 2000);
                }
            });
            QTimer::singleShot(30000, &pause, [&] {
                pauseEndedByKey = false;
                pause.done(QDialog::Accepted);
            });
            return pause.exec();
        };
        // Not every repeat comes too late to be seen as one: a few holds.
        const int holds = onPause ? 3 : 4; // three pauses at most
        for (int round = 1; round <= holds; ++round) {
            if (onPause) {
                // A pause asked for comes with the answer.
                clickOn(child<SkinButton>(runner, QStringLiteral("btnPAUSE")));
                letGestureIntervalPass();
                clickOn(child<SkinButton>(runner, QStringLiteral("OKKEY")));
                QVERIFY(pauseEndedByKey);
            } else {
                hold.start(QStringLiteral("Return"), 2000);
            }
            QVERIFY(hold.waitForRelease());
            QTest::qWait(500); // what the X server sent is read
            QCOMPARE(questionOnScreen(), 1 + round);
            letGestureIntervalPass();
        }
    }

    // The picture viewer beside the runner (a borderless window of the
    // runner's size, centred) overlaps it on this screen. It opens above the
    // runner without taking the keyboard, stays above when the runner is
    // clicked or activated, and a click on its "уменьшить", over the runner,
    // reaches it.
    void thePictureStaysAboveItsOwnerWhichKeepsTheKeyboard()
    {
        GuiTestKit kit;
        QImage plan(800, 600, QImage::Format_RGB32);
        plan.fill(Qt::white);
        QVERIFY(plan.save(kit.data.path(QStringLiteral("jpg/plan.jpg")), "PNG"));
        QWidget runner;
        runner.setFixedSize(613, 446);
        new SkinnedFrame(&runner, *kit.context);
        SkinnedFrame::centreOnScreen(&runner);
        SkinnedFrame::present(&runner);
        QVERIFY(QTest::qWaitForWindowActive(&runner, 30000));
        auto* runnerPresses = new PressCounter(&runner);

        QPointer<PictureViewerWindow> viewer = new PictureViewerWindow(*kit.context);
        viewer->open(QStringLiteral("plan"), &runner);
        auto* viewerPresses = new PressCounter(viewer);
        QTRY_COMPARE_WITH_TIMEOUT(mappedState(*viewer), QStringLiteral("Normal"), 30000);
        QVERIFY(QTest::qWaitForWindowExposed(viewer, 30000));
        QTRY_VERIFY_WITH_TIMEOUT(stackedAbove(*viewer, runner), 10000);
        QVERIFY(viewer->frameGeometry().intersects(runner.frameGeometry()));
        QCOMPARE(activeWindowId(), idOf(runner));
        QCOMPARE(focusedWindowId(), idOf(runner));
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Down")}), 0);
        QTRY_COMPARE_WITH_TIMEOUT(runnerPresses->keys, 1, 10000);
        QCOMPARE(viewerPresses->keys, 0);

        // Clicked where the picture leaves it free, the runner comes to the
        // front with the picture still above it.
        const QPoint freeOfThePicture = runner.mapToGlobal(QPoint(40, runner.height() - 40));
        QVERIFY(!viewer->frameGeometry().contains(freeOfThePicture));
        QCOMPARE(clickAt(freeOfThePicture), 0);
        QTRY_COMPARE_WITH_TIMEOUT(runnerPresses->clicks, 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(stackedAbove(*viewer, runner), 10000);
        QVERIFY(activate(runner));
        QTRY_VERIFY_WITH_TIMEOUT(stackedAbove(*viewer, runner), 10000);
        QCOMPARE(activeWindowId(), idOf(runner));

        // Its zoom-out button lies over the runner; a click there reaches
        // the picture, never the runner. (Openbox takes the first press on a
        // window that is not active to itself; the second one reaches it.)
        auto* zoomOut = viewer->findChild<QPushButton*>(QStringLiteral("comm1"));
        const QPoint onZoomOut = zoomOut->mapToGlobal(zoomOut->rect().center());
        QVERIFY(runner.frameGeometry().contains(onZoomOut));
        for (int click = 0; click < 2 && viewer->zoomPercent() == 50; ++click) {
            QCOMPARE(clickAt(onZoomOut), 0);
            // A press openbox took to itself leaves the zoom as it was: the loop clicks again.
            (void)QTest::qWaitFor([&] { return viewer->zoomPercent() != 50; }, 3000);
        }
        QCOMPARE(viewer->zoomPercent(), 40);
        QCOMPARE(runnerPresses->clicks, 1);
        viewer->close();
    }
};

int main(int argc, char* argv[])
{
    // The application connects to its display when it is made: the display
    // and its window manager come first.
    ManagedDisplay display;
    QString problem;
    if (!display.start(&problem)) {
        qCritical().noquote() << problem;
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    WindowManagerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowmanager.moc"
