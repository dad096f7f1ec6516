// Windows under a real window manager: the test starts a virtual X display
// and openbox in its own folder before the application connects to it, then
// reads back from the X server what the window manager was told.

#include "gui/common/PictureButton.h"
#include "gui/common/SkinnedFrame.h"
#include "support/GuiTestKit.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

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
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("window state: (\\w+)")).match(windowProperty(window, QStringLiteral("WM_STATE")));
    return match.hasMatch() ? match.captured(1) : QStringLiteral("Withdrawn");
}

// The state the window asks to be mapped in the next time it is shown.
QString initialState(const QWidget& window)
{
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Initial state is (\\w+)"))
                                              .match(windowProperty(window, QStringLiteral("WM_HINTS")));
    return match.hasMatch() ? match.captured(1) : QString();
}

// A virtual X display with openbox managing it; both end with the object.
class ManagedDisplay {
public:
    bool start(QString* problem)
    {
        for (const char* program : {"Xvfb", "openbox", "xprop"}) {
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

} // namespace

class WindowManagerTest : public QObject {
    Q_OBJECT

private slots:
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
                QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                                 QString::number(window.winId())}),
                    0);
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
