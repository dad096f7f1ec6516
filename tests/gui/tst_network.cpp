// The classroom network windows: setup wizard, console and user watch, over
// student computers that are plain folders of the test's own.

#include "support/Classroom.h"
#include "support/GuiTestKit.h"
#include "support/ReadOnlyFolder.h"

#include "core/common/DataFiles.h"
#include "core/network/UserWatch.h"
#include "core/testing/AnswerLog.h"
#include "gui/network/ComputerSetupWindow.h"
#include "gui/network/NetworkConsoleWindow.h"
#include "gui/network/NetworkFlow.h"
#include "gui/network/ProgramLocateDialog.h"
#include "gui/network/UserPickerWindow.h"
#include "gui/network/WatchWindow.h"
#include "platform/FileDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSemaphore>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <initializer_list>
#include <memory>

using namespace std::chrono_literals;

namespace {

constexpr int kPollWaitMs = 30000; // polls of local folders answer at once; bounds a failure
// Longer than any read of a local folder takes: polls with it answer as soon as
// their reads are done, and a computer not answered in it is really hung.
constexpr std::chrono::milliseconds kGenerousTimeout = 60s;

template <typename Window> Window* topLevel(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name)
            if (auto* found = qobject_cast<Window*>(window))
                return found;
    }
    return nullptr;
}

QString programFile(const QString& folder)
{
    return folder + QStringLiteral("Lumora.exe");
}

// Answers the next locate dialog by picking `path` in the file dialog (or
// closing it when `path` is empty).
void answerLocate(GuiTestKit& kit, const QString& path)
{
    kit.answerNextModal([path](QDialog& dialog) {
        if (path.isEmpty()) {
            dialog.reject();
            return;
        }
        platform::setFileChooser([path](const QString&) { return path; });
        child<QPushButton>(&dialog, QStringLiteral("Command1"))->click();
    });
}

QString text(QObject* window, const QString& name)
{
    return child<QLabel>(window, name)->text();
}

void writeMap(GuiTestKit& kit, const NetworkMap& map)
{
    QVERIFY(writeNetworkMap(kit.network().mapFile(), map).ok());
}

void writeLive(const Classroom& room, int n, const LiveHeader& header, int question)
{
    room.install(n);
    QVERIFY(writeLiveTestState(room.path(n, datafiles::liveTestState()), header, question));
}

// A ten-question log of which the first `answered` were answered, answer 3
// chosen each time, a picture on question 2.
void writeTenQuestionLog(const Classroom& room, int n, int answered, int mark = 0)
{
    room.install(n);
    AnswerLog log;
    for (int q = 1; q <= answered; ++q) {
        AnswerEntry& entry = log.entry(q);
        entry.tema = QStringLiteral("Рельсовые цепи");
        entry.vop = QStringLiteral("Вопрос %1?").arg(q);
        for (int k = 0; k < 5; ++k)
            entry.otv[k] = QStringLiteral("Ответ %1.%2").arg(q).arg(k + 1);
        entry.otvUser = QStringLiteral("3");
        entry.otvVer = QStringLiteral("3");
        entry.ris = q == 2 ? QStringLiteral("2_17") : QString();
    }
    const LiveHeader header{
        QStringLiteral("Иван"), QStringLiteral("Петров"), QStringLiteral("Светофоры"), 10, answered, mark};
    QVERIFY(writeAnswerLog(room.path(n, datafiles::answerLog()), header, log));
}

// A teacher's program whose map lists `computers` student folders (the
// skipped ones empty), with the console open.
struct OpenConsole {
    explicit OpenConsole(int computers, std::initializer_list<int> skipped = {})
    {
        writeMap(kit, room.map(computers, skipped));
        flow.openConsole();
        console()->useRemoteReads(readLiveFile, kGenerousTimeout); // no computer of these hangs
    }
    NetworkConsoleWindow* console() const { return flow.console(); }

    GuiTestKit kit;
    Classroom room;
    NetworkFlow flow{kit.network()};
};

} // namespace

class NetworkWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void countStepMessages_data();
    void countStepMessages();
    void wizardWalkWritesTheMap();
    void abandonedWalkWritesNothing();
    void mapThatCannotBeWrittenChangesNothing_data();
    void mapThatCannotBeWrittenChangesNothing();
    void locateDialogComparesTheWholeFileName();
    void computerSetupChangesOneComputer();
    void emptyMapOffersNothingToChange();

    void paging_data();
    void paging();
    void rowsFollowTheComputers();
    void hangingComputerDoesNotHoldTheWindow();
    void hiddenConsoleDoesNotPoll();

    void pickerListsComputersWithALog();
    void watchFollowsBrowsesAndFollowsAgain();
    void watchShowsPlaceholderForAClearLog();
    void watchKeepsWhatItShowedWhenTheLogCannotBeRead();
};

void NetworkWindowsTest::cleanup()
{
    platform::setFileChooser({});
    for (QWidget* window : QApplication::topLevelWidgets())
        delete window;
}

void NetworkWindowsTest::countStepMessages_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("walkCount"); // -1: no walk started

    const QString initial = QStringLiteral("В это поле введите количество компьютеров");
    const QString none = QStringLiteral("У вас что 0 компьютеров?");
    const QString tooMany = QStringLiteral("Ладно врать-то 50 компьютеров у них!");
    // One row per outcome; the rule itself has its table in the core tests.
    QTest::newRow("zero") << "0" << none << -1;
    QTest::newRow("51") << "51" << tooMany << -1;
    QTest::newRow("exactly 50") << "50" << initial << -1;
    QTest::newRow("leading number") << "12abc" << initial << 12;
    QTest::newRow("fraction") << "3.7" << initial << 3;
}

void NetworkWindowsTest::countStepMessages()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(int, walkCount);
    GuiTestKit kit;
    NetworkFlow flow(kit.network());
    flow.openConsole();
    clickOn(child<QPushButton>(flow.console(), QStringLiteral("btnNETSetup")));
    auto* countStep = topLevel<QWidget>(QStringLiteral("frmNETSetuP1"));
    QVERIFY(countStep && countStep->isVisible());
    QVERIFY(!flow.console()->isVisible());

    child<QLineEdit>(countStep, QStringLiteral("TxT1"))->setText(typed);
    clickOn(child<QPushButton>(countStep, QStringLiteral("Комманда1")));
    QCOMPARE(text(countStep, QStringLiteral("MET2")), message);
    auto* walk = topLevel<QWidget>(QStringLiteral("frmNETSetuP2"));
    QCOMPARE(walk && walk->isVisible(), walkCount >= 0);
    if (walkCount < 0)
        return;

    // The walk asks about each computer of the count; the map takes the
    // count with the file.
    QCOMPARE(kit.state.network.map.computerCount, 0);
    int asked = 0;
    while (walk->isVisible() && asked <= NetworkMap::kMaxComputers) {
        clickOn(child<QPushButton>(walk, QStringLiteral("Комманда2")));
        ++asked;
    }
    QCOMPARE(asked, walkCount);
    QCOMPARE(kit.data.readLines(datafiles::networkMap()).value(1), QStringLiteral(" %1 ").arg(walkCount));
    QCOMPARE(kit.state.network.map.computerCount, walkCount);
}

void NetworkWindowsTest::wizardWalkWritesTheMap()
{
    GuiTestKit kit;
    Classroom room;
    NetworkFlow flow(kit.network());
    flow.openConsole();
    NetworkConsoleWindow* console = flow.console();
    QVERIFY(child<QLabel>(console, QStringLiteral("metNEEDsetup"))->isVisible());
    QVERIFY(!child<QPushButton>(console, QStringLiteral("btnTestALONE"))->isEnabled());
    QVERIFY(!child<QPushButton>(console, QStringLiteral("btnVOPstat"))->isEnabled());
    QVERIFY(!child<QPushButton>(console, QStringLiteral("btnNETadmin"))->isEnabled());
    QCOMPARE(child<QPushButton>(console, QStringLiteral("btnNETadmin"))->text(), QStringLiteral("Достижения"));

    clickOn(child<QPushButton>(console, QStringLiteral("btnNETSetup")));
    auto* countStep = topLevel<QWidget>(QStringLiteral("frmNETSetuP1"));
    child<QLineEdit>(countStep, QStringLiteral("TxT1"))->setText(QStringLiteral("3"));
    clickOn(child<QPushButton>(countStep, QStringLiteral("Комманда1")));
    auto* walk = topLevel<QWidget>(QStringLiteral("frmNETSetuP2"));
    QVERIFY(walk->isVisible());
    QVERIFY(!countStep->isVisible());
    QVERIFY(!console->refreshOn());
    QCOMPARE(text(walk, QStringLiteral("Met2")), QStringLiteral("На компьютере № 1 программа установлена ?"));

    answerLocate(kit, programFile(room.folder(1)));
    clickOn(child<QPushButton>(walk, QStringLiteral("Комманда1")));
    QCOMPARE(text(walk, QStringLiteral("Met2")), QStringLiteral("На компьютере № 2 программа установлена ?"));
    clickOn(child<QPushButton>(walk, QStringLiteral("Комманда2")));
    answerLocate(kit, programFile(room.folder(3)));
    clickOn(child<QPushButton>(walk, QStringLiteral("Комманда1")));

    QCOMPARE(kit.data.readLines(datafiles::networkMap()),
        (QStringList{"number", " 3 ", " 1 ", room.folder(1), " 2 ", "", " 3 ", room.folder(3)}));
    QVERIFY(!walk->isVisible());
    QVERIFY(!countStep->isVisible());
    QVERIFY(console->isVisible());
    QVERIFY(!child<QLabel>(console, QStringLiteral("metNEEDsetup"))->isVisible());
    QVERIFY(child<QPushButton>(console, QStringLiteral("btnTestALONE"))->isEnabled());
    QVERIFY(child<QPushButton>(console, QStringLiteral("btnVOPstat"))->isEnabled());
    QVERIFY(child<QPushButton>(console, QStringLiteral("btnNETadmin"))->isEnabled());
    QVERIFY(console->refreshOn());
    QCOMPARE(console->findChild<QTimer*>(QStringLiteral("Timer1"))->interval(), 100);
    QVERIFY(kit.state.network.configWritten);
    QCOMPARE(kit.sounds->played(),
        (QList<Effect>{
            Effect::Open, Effect::Click, Effect::Click, Effect::Click, Effect::Close, Effect::Click, Effect::Click}));

    // The watcher takes the new map at once; the setup request is consumed by
    // that tick, and the next one polls.
    console->watcherTick();
    QVERIFY(!kit.state.network.configWritten);
    QVERIFY(!kit.state.network.setupRequested);
    console->refreshTick();
    QVERIFY(console->polling());
    QTRY_VERIFY_WITH_TIMEOUT(!console->polling(), kPollWaitMs);
    QCOMPARE(text(console, QStringLiteral("Met_USER(2)")), QStringLiteral("№3"));

    // The count typed stays for the next setup, which now changes one computer.
    QCOMPARE(child<QLineEdit>(countStep, QStringLiteral("TxT1"))->text(), QStringLiteral("3"));
    clickOn(child<QPushButton>(console, QStringLiteral("btnNETSetup")));
    QVERIFY(topLevel<QWidget>(QStringLiteral("frmNETSetup5"))->isVisible());
}

void NetworkWindowsTest::abandonedWalkWritesNothing()
{
    OpenConsole scene(2);
    GuiTestKit& kit = scene.kit;
    NetworkConsoleWindow* console = scene.console();
    QVERIFY(console->refreshOn());
    const QByteArray before = kit.data.readBytes(datafiles::networkMap());
    const NetworkMap mapBefore = kit.state.network.map;

    clickOn(child<QPushButton>(console, QStringLiteral("btnNETSetup")));
    auto* computerSetup = topLevel<QWidget>(QStringLiteral("frmNETSetup5"));
    clickOn(child<QPushButton>(computerSetup, QStringLiteral("btnFullSetup")));
    auto* countStep = topLevel<QWidget>(QStringLiteral("frmNETSetuP1"));
    QVERIFY(countStep->isVisible());
    QVERIFY(!computerSetup->isVisible());
    child<QLineEdit>(countStep, QStringLiteral("TxT1"))->setText(QStringLiteral("3"));
    clickOn(child<QPushButton>(countStep, QStringLiteral("Комманда1")));
    auto* walk = topLevel<QWidget>(QStringLiteral("frmNETSetuP2"));
    answerLocate(kit, QString()); // closing the locate dialog skips the computer
    clickOn(child<QPushButton>(walk, QStringLiteral("Комманда1")));
    QCOMPARE(text(walk, QStringLiteral("Met2")), QStringLiteral("На компьютере № 2 программа установлена ?"));
    QVERIFY(!console->refreshOn());

    walk->close();
    QVERIFY(countStep->isVisible());
    clickOn(child<QPushButton>(countStep, QStringLiteral("Комманда2")));
    QVERIFY(!countStep->isVisible());
    QVERIFY(console->isVisible());
    QVERIFY(console->refreshOn()); // it was on when the walk began
    QCOMPARE(kit.data.readBytes(datafiles::networkMap()), before);
    // What the console polls is what the file says: neither the count nor
    // the computer skipped on the way.
    QCOMPARE(kit.state.network.map.computerCount, mapBefore.computerCount);
    QCOMPARE(kit.state.network.map.folders, mapBefore.folders);
}

void NetworkWindowsTest::mapThatCannotBeWrittenChangesNothing_data()
{
    QTest::addColumn<bool>("wholeWalk"); // else one computer's change
    QTest::newRow("walk") << true;
    QTest::newRow("one computer") << false;
}

void NetworkWindowsTest::mapThatCannotBeWrittenChangesNothing()
{
    QFETCH(bool, wholeWalk);
    OpenConsole scene(2);
    GuiTestKit& kit = scene.kit;
    const QByteArray before = kit.data.readBytes(datafiles::networkMap());
    const NetworkMap mapBefore = kit.state.network.map;
    auto unchanged = [&] {
        return kit.data.readBytes(datafiles::networkMap()) == before
            && kit.state.network.map.computerCount == mapBefore.computerCount
            && kit.state.network.map.folders == mapBefore.folders;
    };
    clickOn(child<QPushButton>(scene.console(), QStringLiteral("btnNETSetup")));
    auto* computerSetup = topLevel<QWidget>(QStringLiteral("frmNETSetup5"));
    QPushButton* lastStep = nullptr;
    QWidget* window = computerSetup;
    if (wholeWalk) {
        clickOn(child<QPushButton>(computerSetup, QStringLiteral("btnFullSetup")));
        auto* countStep = topLevel<QWidget>(QStringLiteral("frmNETSetuP1"));
        child<QLineEdit>(countStep, QStringLiteral("TxT1"))->setText(QStringLiteral("3"));
        clickOn(child<QPushButton>(countStep, QStringLiteral("Комманда1")));
        window = topLevel<QWidget>(QStringLiteral("frmNETSetuP2"));
        lastStep = child<QPushButton>(window, QStringLiteral("Комманда2"));
        clickOn(lastStep);
        clickOn(lastStep);
        QCOMPARE(text(window, QStringLiteral("Met2")), QStringLiteral("На компьютере № 3 программа установлена ?"));
    } else {
        child<QComboBox>(computerSetup, QStringLiteral("Combo1"))->setCurrentIndex(1);
        lastStep = child<QPushButton>(computerSetup, QStringLiteral("btnChangeONE"));
    }

    {
        ReadOnlyFolder readOnly(kit.data, QString());
        if (!wholeWalk)
            answerLocate(kit, QString()); // computer 2 would be skipped
        clickOn(lastStep);
    }
    QCOMPARE(kit.modalsShown.last(), QStringLiteral("frmINFO"));
    QVERIFY(unchanged());
    QVERIFY(window->isVisible()); // the teacher can try again
    if (wholeWalk)
        QCOMPARE(text(window, QStringLiteral("Met2")), QStringLiteral("На компьютере № 3 программа установлена ?"));
    else
        QCOMPARE(text(window, QStringLiteral("metWAY")), scene.room.folder(2));

    if (!wholeWalk)
        answerLocate(kit, QString());
    clickOn(lastStep);
    QVERIFY(!unchanged());
    QCOMPARE(kit.data.readLines(datafiles::networkMap()).value(1),
        wholeWalk ? QStringLiteral(" 3 ") : QStringLiteral(" 2 "));
    QCOMPARE(kit.state.network.map.computerCount, wholeWalk ? 3 : 2);
    QCOMPARE(kit.state.network.map.folder(2), QString());
}

void NetworkWindowsTest::locateDialogComparesTheWholeFileName()
{
    GuiTestKit kit;
    ProgramLocateDialog dialog(kit.network(), 7);
    QCOMPARE(text(&dialog, QStringLiteral("Met3")), QStringLiteral("Установка компьютера № 7"));
    QVERIFY(text(&dialog, QStringLiteral("Met1")).startsWith(QStringLiteral("        Нажмите")));
    QVERIFY(text(&dialog, QStringLiteral("Met1")).contains(QStringLiteral("здесь : С:\\Programm Files")));
    auto* choose = child<QPushButton>(&dialog, QStringLiteral("Command1"));
    const QString wrong = QStringLiteral("Выберите файл 'Lumora.exe' !");

    const QString folder = QDir::toNativeSeparators(QStringLiteral("/mnt/pc7/"));
    for (const QString& picked : {folder + QStringLiteral("OldLumora.exe"), folder + QStringLiteral("lumora.exe"),
             folder + QStringLiteral("Lumora.ex"), QString()}) {
        platform::setFileChooser([picked](const QString&) { return picked; });
        choose->click();
        QCOMPARE(text(&dialog, QStringLiteral("met2")), wrong);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(dialog.chosenPath(), QDir::toNativeSeparators(picked));
    }
    QString initialFolder;
    platform::setFileChooser([&](const QString& initial) {
        initialFolder = initial;
        return folder + QStringLiteral("Lumora.exe");
    });
    choose->click();
    QCOMPARE(initialFolder, QStringLiteral("Сетевое окружение"));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(programFolderOf(dialog.chosenPath()), std::optional<QString>(folder));

    // A Linux student computer's program file is taken too.
    ProgramLocateDialog linuxComputer(kit.network(), 8);
    platform::setFileChooser([&](const QString&) { return folder + QStringLiteral("Lumora"); });
    child<QPushButton>(&linuxComputer, QStringLiteral("Command1"))->click();
    QCOMPARE(linuxComputer.result(), int(QDialog::Accepted));
    QCOMPARE(text(&linuxComputer, QStringLiteral("met2")), QString());
}

void NetworkWindowsTest::computerSetupChangesOneComputer()
{
    OpenConsole scene(2);
    GuiTestKit& kit = scene.kit;
    const Classroom& room = scene.room;
    NetworkConsoleWindow* console = scene.console();
    console->stopRefresh();
    clickOn(child<QPushButton>(console, QStringLiteral("btnNETSetup")));
    QVERIFY(kit.state.network.setupRequested);
    auto* window = topLevel<QWidget>(QStringLiteral("frmNETSetup5"));
    auto* list = child<QComboBox>(window, QStringLiteral("Combo1"));
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->itemText(1), QStringLiteral("№ 2"));
    QCOMPARE(text(window, QStringLiteral("metWAY")), room.folder(1));
    QVERIFY(text(window, QStringLiteral("metINF")).endsWith(QStringLiteral("компьютеры.  ")));

    list->setCurrentIndex(1);
    QCOMPARE(text(window, QStringLiteral("metWAY")), room.folder(2));
    answerLocate(kit, QString());
    clickOn(child<QPushButton>(window, QStringLiteral("btnChangeONE")));
    QCOMPARE(text(window, QStringLiteral("metWAY")), QString());
    QCOMPARE(
        kit.data.readLines(datafiles::networkMap()), (QStringList{"number", " 2 ", " 1 ", room.folder(1), " 2 ", ""}));
    QVERIFY(console->refreshOn());
    QCOMPARE(console->findChild<QTimer*>(QStringLiteral("Timer1"))->interval(), 100);
    QVERIFY(!kit.state.network.configWritten);

    clickOn(child<QPushButton>(window, QStringLiteral("btnReturn")));
    QVERIFY(!window->isVisible());
    QVERIFY(console->isVisible());
    QCOMPARE(kit.sounds->played().last(), Effect::Close);
}

void NetworkWindowsTest::emptyMapOffersNothingToChange()
{
    GuiTestKit kit;
    writeMap(kit, NetworkMap{});
    kit.state.network.map.computerCount = 0;
    ComputerSetupWindow window(kit.network());
    window.open();
    QCOMPARE(child<QComboBox>(&window, QStringLiteral("Combo1"))->count(), 0);
    QVERIFY(!child<QPushButton>(&window, QStringLiteral("btnChangeONE"))->isEnabled());
}

void NetworkWindowsTest::paging_data()
{
    QTest::addColumn<int>("computers");
    QTest::addColumn<QStringList>("pages"); // per page: first and last number shown, paging buttons
    QTest::newRow("15") << 15 << QStringList{"№1 №15 next:0 prev:0"};
    QTest::newRow("20") << 20 << QStringList{"№1 №15 next:1 prev:0", "№16 №30 next:1 prev:1", "№31 №45 next:0 prev:1"};
    QTest::newRow("49") << 49
                        << QStringList{"№1 №15 next:1 prev:0", "№16 №30 next:1 prev:1", "№31 №45 next:1 prev:1",
                               "№46 №50 next:0 prev:1"};
}

void NetworkWindowsTest::paging()
{
    QFETCH(int, computers);
    QFETCH(QStringList, pages);
    OpenConsole scene(computers);
    NetworkConsoleWindow* console = scene.console();
    QCOMPARE(console->findChild<QTimer*>(QStringLiteral("Timer1"))->interval(), 1000);
    console->stopRefresh(); // the test polls by hand
    console->refreshTick();
    QTRY_VERIFY_WITH_TIMEOUT(!console->polling(), kPollWaitMs);
    auto* next = child<QPushButton>(console, QStringLiteral("btnNEXT15"));
    auto* previous = child<QPushButton>(console, QStringLiteral("btnPREV15"));
    auto* status = console->findChild<QStatusBar*>(QStringLiteral("sbStatusBar"));

    for (int page = 0; page < pages.size(); ++page) {
        if (page > 0) {
            QEvent enter(QEvent::Enter);
            QApplication::sendEvent(next, &enter);
            clickOn(next);
            QCOMPARE(console->findChild<QTimer*>(QStringLiteral("Timer1"))->interval(), 10);
            // The button hidden under the mouse takes its hint with it.
            QCOMPARE(status->currentMessage(),
                next->isVisible() ? QStringLiteral("Показать статистику следующих 15 человек.") : QString());
        }
        int lastRow = 0;
        while (lastRow + 1 < NetworkConsoleWindow::kRows
            && child<QLabel>(console, QStringLiteral("Met_USER(%1)").arg(lastRow + 1))->isVisible())
            ++lastRow;
        const QString shown = QStringLiteral("%1 %2 next:%3 prev:%4")
                                  .arg(text(console, QStringLiteral("Met_USER(0)")),
                                      text(console, QStringLiteral("Met_USER(%1)").arg(lastRow)))
                                  .arg(int(next->isVisible()))
                                  .arg(int(previous->isVisible()));
        QCOMPARE(shown, pages[page]);
    }
    // Rows of computers not configured show their number only.
    if (computers == 20) {
        clickOn(previous);
        QCOMPARE(text(console, QStringLiteral("Met_USER(5)")), QStringLiteral("№21"));
        QCOMPARE(text(console, QStringLiteral("Met_Prav(5)")), QString());
        QCOMPARE(child<QProgressBar>(console, QStringLiteral("ProgreSS1(5)"))->maximum(), 100);
    }
}

void NetworkWindowsTest::rowsFollowTheComputers()
{
    OpenConsole scene(3, {3});
    const Classroom& room = scene.room;
    writeLive(room, 1, {QStringLiteral("Иван"), QStringLiteral("Петров"), QStringLiteral("Светофоры"), 10, 3, 0}, 4);
    writeLive(room, 2, {QStringLiteral("Анна"), QStringLiteral("Сидорова"), QStringLiteral("Светофоры"), 10, 8, 4}, 10);
    NetworkConsoleWindow* console = scene.console();
    console->stopRefresh(); // the test polls by hand
    console->refreshTick();
    QTRY_VERIFY_WITH_TIMEOUT(!console->polling(), kPollWaitMs);
    QCOMPARE(console->findChild<QTimer*>(QStringLiteral("Timer1"))->interval(), 5000);

    auto row = [&](int k) {
        auto* bar = child<QProgressBar>(console, QStringLiteral("ProgreSS1(%1)").arg(k));
        return QStringList{text(console, QStringLiteral("Met_USER(%1)").arg(k)),
            text(console, QStringLiteral("Met_NAME(%1)").arg(k)),
            QStringLiteral("%1/%2").arg(bar->value()).arg(bar->maximum()),
            text(console, QStringLiteral("Met_Prav(%1)").arg(k)), text(console, QStringLiteral("Met_CURR(%1)").arg(k)),
            text(console, QStringLiteral("Met_OCENKA(%1)").arg(k))};
    };
    QCOMPARE(row(0), (QStringList{"№1", "Петров", "4/10", "3/10", "4", ""}));
    QCOMPARE(row(1), (QStringList{"№2", "Сидорова", "10/10", "8/10", "10", "4"}));
    QCOMPARE(row(2), (QStringList{"№3", "", "1/100", "", "", ""})); // skipped

    // Computer 1 starts over ("clear" keeps the row), computer 2 is switched off.
    room.writeLines(1, datafiles::liveTestState(), {QStringLiteral("clear")});
    QVERIFY(QDir(room.folder(2)).removeRecursively());
    console->refreshTick();
    QTRY_VERIFY_WITH_TIMEOUT(!console->polling(), kPollWaitMs);
    QCOMPARE(row(0), (QStringList{"№1", "Петров", "4/10", "3/10", "4", ""}));
    QCOMPARE(row(1), (QStringList{"№2", "", "1/100", "", "", ""}));

    // A file far longer than any live file is not read: the row stays.
    room.writeLines(1, datafiles::liveTestState(),
        {QStringLiteral("second"), QStringLiteral("Огромный"), QString(2 * 1024 * 1024, QLatin1Char(' '))});
    console->refreshTick();
    QTRY_VERIFY_WITH_TIMEOUT(!console->polling(), kPollWaitMs);
    QCOMPARE(row(0), (QStringList{"№1", "Петров", "4/10", "3/10", "4", ""}));

    // Hints on the status bar.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(child<QPushButton>(console, QStringLiteral("btnEXIT")), &enter);
    QCOMPARE(console->findChild<QStatusBar*>(QStringLiteral("sbStatusBar"))->currentMessage(),
        QStringLiteral("Вернуться в предыдущее меню."));
}

void NetworkWindowsTest::hangingComputerDoesNotHoldTheWindow()
{
    OpenConsole scene(3);
    const Classroom& room = scene.room;
    for (int n = 1; n <= 3; ++n)
        writeLive(
            room, n, {QStringLiteral("Иван"), QStringLiteral("Ученик %1").arg(n), QStringLiteral("Т"), 10, 1, 0}, 2);
    NetworkConsoleWindow* console = scene.console();
    QPointer<NetworkConsoleWindow> consoleAlive(console);
    bool administrationBack = false;
    connect(&scene.flow, &NetworkFlow::administrationRequested, this, [&] { administrationBack = true; });
    console->stopRefresh(); // the test polls by hand

    // Computer 2's share answers, then hangs until the test lets it go.
    auto hangs = std::make_shared<std::atomic<bool>>(false);
    auto hung = std::make_shared<QSemaphore>();
    auto hungReadReturned = std::make_shared<std::atomic<bool>>(false);
    const QString hungFolder = room.folder(2);
    const RemoteFileReader reader = [hangs, hung, hungReadReturned, hungFolder](const QString& path) {
        if (!path.startsWith(hungFolder) || !*hangs)
            return readLiveFile(path);
        hung->acquire();
        *hungReadReturned = true;
        return readLiveFile(path);
    };
    auto poll = [&](std::chrono::milliseconds timeout) {
        console->useRemoteReads(reader, timeout);
        console->refreshTick();
        QTRY_VERIFY_WITH_TIMEOUT(!console->polling(), kPollWaitMs);
    };
    auto name = [&](int k) { return child<QLabel>(console, QStringLiteral("Met_NAME(%1)").arg(k)); };
    poll(kGenerousTimeout);
    QCOMPARE(name(1)->text(), QStringLiteral("Ученик 2"));
    const QColor currentColour = name(1)->palette().color(QPalette::WindowText);

    // The poll that meets the hang leaves the window's thread free: it runs
    // while the read is blocked.
    *hangs = true;
    console->useRemoteReads(reader, 500ms);
    console->refreshTick();
    QVERIFY(console->polling());
    bool windowThreadRan = false;
    QTimer::singleShot(1, console, [&] { windowThreadRan = true; });
    QTRY_VERIFY_WITH_TIMEOUT(windowThreadRan, kPollWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!console->polling(), kPollWaitMs);

    // From then on the hung computer gets no second read and delays no other.
    // A slow computer is not one switched off: its row keeps what it last
    // said, greyed, and its hint says since when.
    poll(kGenerousTimeout);
    QCOMPARE(name(0)->text(), QStringLiteral("Ученик 1"));
    QCOMPARE(name(2)->text(), QStringLiteral("Ученик 3"));
    QCOMPARE(name(0)->palette().color(QPalette::WindowText), currentColour);
    QCOMPARE(name(1)->text(), QStringLiteral("Ученик 2"));
    QCOMPARE(text(console, QStringLiteral("Met_Prav(1)")), QStringLiteral("1/10"));
    QVERIFY(name(1)->palette().color(QPalette::WindowText) != currentColour);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(name(1), &enter);
    QVERIFY(console->findChild<QStatusBar*>(QStringLiteral("sbStatusBar"))
                ->currentMessage()
                .startsWith(QStringLiteral("Компьютер не ответил вовремя: показано то, что он сообщил ")));
    QVERIFY(!*hungReadReturned);

    // Closing the console does not wait for the hung read: the window goes,
    // the administration comes back, and the late answer finds nobody.
    clickOn(child<QPushButton>(console, QStringLiteral("btnEXIT")));
    QVERIFY(administrationBack);
    QTRY_VERIFY_WITH_TIMEOUT(consoleAlive.isNull(), kPollWaitMs);
    QVERIFY(!*hungReadReturned);
    hung->release(2);
    QTRY_VERIFY_WITH_TIMEOUT(*hungReadReturned, kPollWaitMs);
}

void NetworkWindowsTest::hiddenConsoleDoesNotPoll()
{
    OpenConsole scene(2);
    NetworkConsoleWindow* console = scene.console();
    auto* refresh = console->findChild<QTimer*>(QStringLiteral("Timer1"));
    clickOn(child<QPushButton>(console, QStringLiteral("btnTestALONE")));
    auto* picker = topLevel<UserPickerWindow>(QStringLiteral("frmUSERchange"));
    QVERIFY(!console->isVisible());

    // Behind the picker (and the watch it leads to) nobody sees the rows.
    console->refreshTick();
    QVERIFY(!console->polling());
    QVERIFY(refresh->isActive());

    // Back in front, the console polls at once.
    clickOn(child<QPushButton>(picker, QStringLiteral("Комманда2")));
    QVERIFY(console->isVisible());
    QVERIFY(refresh->isActive());
    QCOMPARE(refresh->interval(), 100);
    console->refreshTick();
    QVERIFY(console->polling());
    QTRY_VERIFY_WITH_TIMEOUT(!console->polling(), kPollWaitMs);
}

void NetworkWindowsTest::pickerListsComputersWithALog()
{
    OpenConsole scene(3);
    GuiTestKit& kit = scene.kit;
    NetworkFlow& flow = scene.flow;
    writeTenQuestionLog(scene.room, 1, 4);
    scene.room.install(2); // no answer log there
    writeTenQuestionLog(scene.room, 3, 2);
    flow.console()->stopRefresh(); // the names are those of the last poll
    kit.state.network.live[3].second = QStringLiteral("Сидорова");
    kit.state.network.live[3].first = QStringLiteral("Анна");
    clickOn(child<QPushButton>(flow.console(), QStringLiteral("btnTestALONE")));
    auto* picker = topLevel<UserPickerWindow>(QStringLiteral("frmUSERchange"));
    QVERIFY(picker->isVisible());
    QVERIFY(!flow.console()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!picker->checking(), kPollWaitMs);
    auto* list = child<QComboBox>(picker, QStringLiteral("coMBO1"));
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->itemText(0), QStringLiteral("№1  "));
    QCOMPARE(list->itemText(1), QStringLiteral("№3 Сидорова Анна"));

    list->setCurrentIndex(1);
    clickOn(child<QPushButton>(picker, QStringLiteral("Комманда1")));
    QCOMPARE(kit.state.network.currentComputer, 3);
    QVERIFY(!picker->isVisible());
    auto* watch = topLevel<WatchWindow>(QStringLiteral("frmNetLog"));
    QVERIFY(watch && watch->isVisible());

    // The question followed has a picture: it shows beside the watch and
    // goes with it.
    watch->refreshTick();
    QTRY_VERIFY_WITH_TIMEOUT(!watch->reading(), kPollWaitMs);
    clickOn(child<QPushButton>(watch, QStringLiteral("btnRIS")));
    QPointer<QWidget> viewer = topLevel<QWidget>(QStringLiteral("PICview"));
    QVERIFY(viewer && viewer->isVisible());
    clickOn(child<QPushButton>(watch, QStringLiteral("Комманда1")));
    QVERIFY(!viewer || !viewer->isVisible());
    QVERIFY(flow.console()->isVisible());
    QCOMPARE(kit.sounds->played().last(), Effect::Close);
}

void NetworkWindowsTest::watchFollowsBrowsesAndFollowsAgain()
{
    GuiTestKit kit;
    Classroom room;
    writeMap(kit, room.map(1));
    kit.state.network.map = room.map(1);
    kit.state.network.currentComputer = 1;
    writeTenQuestionLog(room, 1, 4);
    WatchWindow watch(kit.network());
    watch.open();
    QCOMPARE(watch.findChild<QTimer*>(QStringLiteral("Timer1"))->interval(), 100);
    auto* previous = child<QPushButton>(&watch, QStringLiteral("btnPREV"));
    auto* next = child<QPushButton>(&watch, QStringLiteral("btnNEXT"));
    auto* refresh = child<QPushButton>(&watch, QStringLiteral("btnRefresH"));
    auto* info = child<QLabel>(&watch, QStringLiteral("metINFA"));
    auto frameCaption = [&] { return child<QGroupBox>(&watch, QStringLiteral("Frame2"))->title(); };

    watch.refreshTick();
    QTRY_VERIFY_WITH_TIMEOUT(!watch.reading(), kPollWaitMs);
    QCOMPARE(watch.findChild<QTimer*>(QStringLiteral("Timer1"))->interval(), 10000);
    QCOMPARE(frameCaption(), QStringLiteral("Вопрос № 4"));
    QVERIFY(previous->isVisible());
    QVERIFY(!next->isVisible());
    QVERIFY(!refresh->isVisible());
    QCOMPARE(text(&watch, QStringLiteral("metSLEJKA")), QStringLiteral("Слежение за №1 Петров Иван"));
    QCOMPARE(text(&watch, QStringLiteral("metGOOD")), QStringLiteral("Правильных: 4"));
    QCOMPARE(text(&watch, QStringLiteral("metOcenka")), QStringLiteral("Оценка:"));
    QCOMPARE(info->text(), QStringLiteral("Цветом выделен, выбранный пользователем ответ."));
    for (int k = 1; k <= 5; ++k) {
        auto* answer = child<QRadioButton>(&watch, QStringLiteral("OTVET(%1)").arg(k));
        QCOMPARE(answer->isChecked(), k == 3);
        QCOMPARE(answer->palette().color(QPalette::WindowText) == QColor(128, 0, 0), k == 3);
    }
    QVERIFY(!child<QPushButton>(&watch, QStringLiteral("btnRIS"))->isVisible());

    // Browsing back to question 2, which has a picture.
    clickOn(previous);
    clickOn(previous);
    QCOMPARE(frameCaption(), QStringLiteral("Вопрос № 2"));
    QVERIFY(!watch.following());
    QVERIFY(refresh->isVisible());
    QVERIFY(info->text().startsWith(QStringLiteral("Автоматическое обновление отключено")));
    QSignalSpy pictures(&watch, &WatchWindow::pictureRequested);
    QSignalSpy picturesDismissed(&watch, &WatchWindow::pictureDismissed);
    clickOn(child<QPushButton>(&watch, QStringLiteral("btnRIS")));
    QCOMPARE(pictures.count(), 1);
    QCOMPARE(pictures.first().first().toString(), QStringLiteral("2_17"));
    auto* blink = watch.findChild<QTimer*>(QStringLiteral("Timer2"));
    QVERIFY(blink->isActive());
    for (int tick = 1; tick <= 31; ++tick)
        watch.blinkTick();
    QVERIFY(!blink->isActive());
    QVERIFY(info->palette().color(QPalette::WindowText) != QColor(128, 0, 0));

    // Meanwhile the student finished; refresh follows again and jumps to the end.
    writeTenQuestionLog(room, 1, 10, 4);
    clickOn(refresh);
    QVERIFY(watch.following());
    QCOMPARE(watch.findChild<QTimer*>(QStringLiteral("Timer1"))->interval(), 1);
    QVERIFY(refresh->isVisible());
    watch.refreshTick();
    QTRY_VERIFY_WITH_TIMEOUT(!watch.reading(), kPollWaitMs);
    QCOMPARE(frameCaption(), QStringLiteral("Вопрос № 10"));
    QCOMPARE(picturesDismissed.count(), 1); // question 2's picture went with question 2
    QCOMPARE(text(&watch, QStringLiteral("metOcenka")), QStringLiteral("Оценка:4"));
    // Browsing twice, the picture, "Обновить".
    QCOMPARE(kit.sounds->played(), (QList<Effect>{Effect::Click, Effect::Click, Effect::Click, Effect::Open}));

    // A new test starts: the old mark does not stay.
    writeTenQuestionLog(room, 1, 1);
    watch.refreshTick();
    QTRY_VERIFY_WITH_TIMEOUT(!watch.reading(), kPollWaitMs);
    QCOMPARE(frameCaption(), QStringLiteral("Вопрос № 1"));
    QCOMPARE(text(&watch, QStringLiteral("metOcenka")), QStringLiteral("Оценка:"));
    QVERIFY(!previous->isVisible());
}

void NetworkWindowsTest::watchShowsPlaceholderForAClearLog()
{
    GuiTestKit kit;
    Classroom room;
    kit.state.network.map = room.map(1);
    kit.state.network.currentComputer = 1;
    room.writeLines(1, datafiles::answerLog(), {QStringLiteral("clear")});
    WatchWindow watch(kit.network());
    watch.open();
    watch.refreshTick();
    QTRY_VERIFY_WITH_TIMEOUT(!watch.reading(), kPollWaitMs);
    QCOMPARE(text(&watch, QStringLiteral("QESTION")), QStringLiteral("Вопрос"));
    QCOMPARE(child<QRadioButton>(&watch, QStringLiteral("OTVET(5)"))->text(), QStringLiteral("Ответ 5"));
    QCOMPARE(child<QGroupBox>(&watch, QStringLiteral("Frame2"))->title(), QStringLiteral("Вопрос № "));
    QVERIFY(text(&watch, QStringLiteral("metINFA")).startsWith(QStringLiteral("Информация о текущем")));
    for (const char* name : {"btnPREV", "btnNEXT", "btnRIS"})
        QVERIFY(!child<QPushButton>(&watch, QString::fromLatin1(name))->isVisible());
}

void NetworkWindowsTest::watchKeepsWhatItShowedWhenTheLogCannotBeRead()
{
    GuiTestKit kit;
    Classroom room;
    kit.state.network.map = room.map(1);
    kit.state.network.currentComputer = 1;
    writeTenQuestionLog(room, 1, 4);
    WatchWindow watch(kit.network());
    watch.open();
    auto refresh = [&] {
        watch.refreshTick();
        QTRY_VERIFY_WITH_TIMEOUT(!watch.reading(), kPollWaitMs);
    };
    auto shown = [&] {
        return QStringList{child<QGroupBox>(&watch, QStringLiteral("Frame2"))->title(),
            text(&watch, QStringLiteral("QESTION")), child<QRadioButton>(&watch, QStringLiteral("OTVET(3)"))->text(),
            text(&watch, QStringLiteral("lbTema"))};
    };
    const QStringList question4{QStringLiteral("Вопрос № 4"), QStringLiteral("Вопрос 4?"), QStringLiteral("Ответ 4.3"),
        QStringLiteral("Тема: Рельсовые цепи")};
    refresh();
    QCOMPARE(shown(), question4);

    // The log goes (a new test being set up, the share gone): the question
    // stays, and the information line says why it does not move.
    QVERIFY(QFile::remove(room.path(1, datafiles::answerLog())));
    refresh();
    QCOMPARE(shown(), question4);
    QVERIFY(child<QPushButton>(&watch, QStringLiteral("btnPREV"))->isVisible());
    QCOMPARE(text(&watch, QStringLiteral("metINFA")), userwatch::unreadableLogText());

    // Readable again: following goes on.
    writeTenQuestionLog(room, 1, 5);
    refresh();
    QCOMPARE(child<QGroupBox>(&watch, QStringLiteral("Frame2"))->title(), QStringLiteral("Вопрос № 5"));
    QCOMPARE(text(&watch, QStringLiteral("metINFA")), userwatch::chosenAnswerText());
}

QTEST_MAIN(NetworkWindowsTest)
#include "tst_network.moc"
