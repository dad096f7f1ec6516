// The teacher's administration of student computers' user bases, over
// student computers that are plain folders of the test's own.

#include "support/Classroom.h"
#include "support/GuiTestKit.h"
#include "support/UserBaseLines.h"

#include "core/common/DataFiles.h"
#include "core/users/UserSession.h"
#include "core/users/WriteBack.h"
#include "gui/common/SkinButton.h"
#include "gui/network/NetworkConsoleWindow.h"
#include "gui/network/NetworkFlow.h"
#include "gui/network/RemoteAdministrationWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace std::chrono_literals;
using namespace userbaselines;

namespace {

constexpr int kAnswerWaitMs = 5000; // local folders answer at once; bounds a failure
const QString kUnreadable = QStringLiteral("Немогу считать информацию с этого компьютера.");

QStringList baseOf(const QString& student)
{
    return fileLines(4,
        {recordLines("admin", "admin", "root", "", {}),
            recordLines("Иван", student, "1111", "1.1.Светофор", {" 5 ", " 3 "}),
            recordLines("Мария", "Сидорова", "2222", "", {" 4 "}), recordLines("", "", "", "", {})});
}

void hover(QWidget* control)
{
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(control, &enter);
}

} // namespace

class RemoteAdministrationTest : public QObject {
    Q_OBJECT

    std::unique_ptr<GuiTestKit> kit;
    std::unique_ptr<Classroom> room;
    QPointer<RemoteAdministrationWindow> window;

    // Three computers, the second skipped; computers 1 and 3 hold a base
    // each, 3 only when `thirdReachable`.
    void setUpClassroom(bool thirdReachable)
    {
        kit->state.network.map = room->map(3, {2});
        room->writeLines(1, kBase, baseOf("Петров"));
        if (thirdReachable)
            room->writeLines(3, kBase, baseOf("Кузнецов"));
        kit->data.writeLines(kBase, baseOf("Местный"));
    }

    void openWindow()
    {
        window = new RemoteAdministrationWindow(kit->network());
        window->open();
        QTRY_VERIFY_WITH_TIMEOUT(!window->working(), kAnswerWaitMs);
    }

    template <typename Widget = QWidget> Widget* control(const char* name) { return child<Widget>(window, name); }
    QComboBox* list(int n) { return control<QComboBox>(qPrintable(QStringLiteral("cOmBo%1").arg(n))); }
    QPushButton* button(const char* name) { return control<QPushButton>(name); }
    QString status() { return control<QStatusBar>("sbStatusBar")->currentMessage(); }

    void chooseComputer(int position)
    {
        QComboBox* computers = list(4);
        while (computers->currentIndex() < position)
            chooseNext(computers);
        QTRY_VERIFY_WITH_TIMEOUT(!window->working(), kAnswerWaitMs);
    }

    // The next confirmation window is answered with its yes button.
    void confirmNext()
    {
        kit->answerNextModal([](QDialog& dialog) { clickOn(child<SkinButton>(&dialog, "cmd1")); });
    }

    void chooseUser(int position)
    {
        while (list(1)->currentIndex() < position)
            chooseNext(list(1));
    }

private slots:
    void init()
    {
        kit = std::make_unique<GuiTestKit>();
        room = std::make_unique<Classroom>();
    }

    void cleanup()
    {
        delete window.data();
        for (QWidget* window : QApplication::topLevelWidgets())
            delete window;
        kit.reset();
        room.reset();
    }

    void showsTheWindowOfTheConfiguredComputers()
    {
        setUpClassroom(true);
        openWindow();
        QCOMPARE(window->windowTitle(), QString(30, ' ') + "\"Достижения\" на сетевом компьютере");
        QCOMPARE(listEntries(list(4)), (QStringList{"№ 1", "№ 3"}));
        QCOMPARE(listEntries(list(1)), (QStringList{"admin", "Петров", "Сидорова"}));
        QCOMPARE(listEntries(list(3)), (QStringList{"root", "1111", "2222"}));
        for (const char* absent : {"btnSETUP", "btnNET", "btnSVER", "btnUNLOAD"})
            QVERIFY(!window->findChild<QWidget*>(absent));
        const QList<std::pair<const char*, QString>> captions{{"chANge_but", "Изменить ID"},
            {"DEL_but", "Удалить выбранного"}, {"CleAR_but", "Удалить всех"}, {"btnRETURN", "Выход"},
            {"butACCEPT", "Принять изменения"}, {"butCANCEL", "Отмена изменений"}};
        for (const auto& [name, caption] : captions)
            QCOMPARE(button(name)->text(), caption);

        // The user lists are drawn flat in the window's background, as on this computer.
        for (int n = 1; n <= 3; ++n) {
            const QImage drawn = list(n)->grab().toImage();
            for (QPoint at :
                {QPoint(3, 3), QPoint(drawn.width() - 4, 3), QPoint(drawn.width() - 20, drawn.height() / 2)})
                QCOMPARE(drawn.pixelColor(at), QColor(54, 61, 69));
        }

        // The marks start in the default text colour, and take the grade's colour.
        QCOMPARE(control<QLabel>("m10")->text(), QString());
        QCOMPARE(control<QLabel>("m10")->palette().color(QPalette::WindowText),
            QApplication::palette().color(QPalette::WindowText));
        chooseUser(1);
        QCOMPARE(control<QLabel>("m10")->text(), QString("отлично"));
        QCOMPARE(control<QLabel>("m11")->text(), QString("удовл."));
        QCOMPARE(control<QLabel>("m11")->palette().color(QPalette::WindowText), QColor(192, 64, 0));

        // Hints: the return button's keeps its Latin C; opening the computer list clicks.
        hover(button("btnRETURN"));
        QCOMPARE(status(), QString("Нажми, чтобы вернуться в меню 'Cетевая версия'."));
        kit->sounds->clearPlayed();
        list(4)->showPopup();
        list(4)->hidePopup();
        QCOMPARE(kit->sounds->played(), QList<Effect>{Effect::Click});
        QCOMPARE(status(), QString("Выбирайте номер компьютера."));
    }

    void anUnreachableComputerShowsNothingAndWritesNothing()
    {
        setUpClassroom(false);
        openWindow();
        const QStringList first = room->readLines(1, kBase);

        chooseComputer(1);
        QCOMPARE(status(), kUnreadable);
        for (int n = 1; n <= 3; ++n) {
            QCOMPARE(list(n)->count(), 0);
            QVERIFY(!list(n)->isEnabled());
        }
        QVERIFY(!control("m10")->isVisible());
        QVERIFY(control("m4")->isVisible());
        // Computer 1's table is gone with its lists: nothing can be written into 3, nor into 1.
        for (const char* name : {"chANge_but", "DEL_but", "CleAR_but"})
            QVERIFY(!button(name)->isEnabled());

        // The message stays while the pointer moves over the background, until it is over a control.
        QTest::mouseMove(window, QPoint(5, 30));
        QCOMPARE(status(), kUnreadable);
        hover(button("DEL_but"));
        QCOMPARE(status(), QString("Так можно удалить выбранного пользователя из базы."));
        QTest::mouseMove(window, QPoint(5, 40));
        QCOMPARE(status(), QString("В этом окне можно посмотреть 'Достижения' на других компьютерах."));

        // Once switched on, choosing it again shows its users.
        room->writeLines(3, kBase, baseOf("Кузнецов"));
        chooseNext(list(4)); // already the last entry: nothing new is chosen
        QCOMPARE(list(1)->count(), 0);
        QTest::keyClick(list(4), Qt::Key_Up);
        chooseComputer(1);
        QCOMPARE(listEntries(list(1)), (QStringList{"admin", "Кузнецов", "Сидорова"}));
        QVERIFY(list(1)->isEnabled());
        QVERIFY(control("m10")->isVisible());
        QVERIFY(button("DEL_but")->isEnabled());
        QCOMPARE(room->readLines(1, kBase), first);
    }

    void deletingRewritesOnlyThatComputersBase()
    {
        setUpClassroom(true);
        openWindow();
        chooseComputer(1);
        chooseUser(1);
        QCOMPARE(list(1)->currentText(), QString("Кузнецов"));
        confirmNext();
        clickOn(button("DEL_but"));
        QCOMPARE(kit->modalsShown, QStringList{"frmSURE"});
        QTRY_COMPARE_WITH_TIMEOUT(listEntries(list(1)), (QStringList{"admin", "Сидорова"}), kAnswerWaitMs);

        const QStringList third = room->readLines(3, kBase);
        QCOMPARE(third[1], QString(" 3 "));
        QVERIFY(!third.contains("Кузнецов"));
        QVERIFY(third.contains("Сидорова"));
        QCOMPARE(room->readLines(1, kBase), baseOf("Петров"));
        QCOMPARE(kit->data.readLines(kBase), baseOf("Местный"));
    }

    void aMarkStoredMeanwhileSurvivesAnEdit()
    {
        setUpClassroom(true);
        openWindow();
        chooseUser(1);
        clickOn(button("chANge_but"));

        // The student's program stores a mark while the teacher types.
        UserSession student;
        student.firstName = "Иван";
        student.surname = "Петров";
        student.scores[6] = "4";
        QVERIFY(writeBackScores(UserBaseFile(room->path(1, kBase)), student, {6}).ok());

        control<QLineEdit>("txt1")->setText("Петровский");
        control<QLineEdit>("txt3")->setText("4321");
        clickOn(button("butACCEPT"));
        QTRY_VERIFY_WITH_TIMEOUT(!control("txt1")->isVisible() && !window->working(), kAnswerWaitMs);

        const QStringList lines = room->readLines(1, kBase);
        const QStringList petrov = lines.mid(2 + 48, 48);
        QCOMPARE(petrov.mid(0, 8),
            (QStringList{"first", "Иван", "second", "Петровский", "pass", "4321", "zak", "1.1.Светофор"}));
        QCOMPARE(petrov.mid(8, 4), (QStringList{"test1", " 5 ", "test2", " 3 "}));
        QCOMPARE(petrov.mid(18, 2), (QStringList{"test6", " 4 "}));
        QCOMPARE(listEntries(list(1)), (QStringList{"admin", "Петровский", "Сидорова"}));
    }

    void anEditKeepsItsComputerAndUser()
    {
        setUpClassroom(true);
        openWindow();
        chooseUser(1);
        clickOn(button("chANge_but"));
        for (int n = 1; n <= 4; ++n)
            QVERIFY(!list(n)->isEnabled());
        QCOMPARE(control<QLineEdit>("txt1")->text(), QString("Петров"));
        QVERIFY(!button("DEL_but")->isVisible());

        clickOn(button("butCANCEL"));
        QTRY_VERIFY_WITH_TIMEOUT(!window->working(), kAnswerWaitMs);
        for (int n = 1; n <= 4; ++n)
            QVERIFY(list(n)->isEnabled());
        QCOMPARE(list(1)->currentText(), QString("Петров"));
        QVERIFY(!control("txt1")->isVisible());
        QCOMPARE(room->readLines(1, kBase), baseOf("Петров"));
    }

    void aRefusalOrACancelReadsTheBaseAgainAndKeepsTheUser()
    {
        setUpClassroom(true);
        openWindow();
        chooseUser(1);
        clickOn(button("chANge_but"));
        // Another program registers the name the teacher is about to type.
        const auto withKozlov = [](const QString& adminPassword) {
            return fileLines(5,
                {recordLines("admin", "admin", adminPassword, "", {}),
                    recordLines("Иван", "Петров", "1111", "1.1.Светофор", {" 5 ", " 3 "}),
                    recordLines("Мария", "Сидорова", "2222", "", {" 4 "}),
                    recordLines("Иван", "Козлов", "3333", "", {}), recordLines("", "", "", "", {})});
        };
        room->writeLines(1, kBase, withKozlov("root"));
        control<QLineEdit>("txt1")->setText("Козлов");
        clickOn(button("butACCEPT"));
        QTRY_COMPARE_WITH_TIMEOUT(
            listEntries(list(1)), (QStringList{"admin", "Петров", "Сидорова", "Козлов"}), kAnswerWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!window->working(), kAnswerWaitMs);
        QCOMPARE(control<QLabel>("m18")->text(), QString("Пользователь с такой фамилией и именем уже существует!"));
        QVERIFY(control("txt1")->isVisible());
        QCOMPARE(control<QLineEdit>("txt1")->text(), QString("Козлов"));
        QCOMPARE(list(1)->currentIndex(), 1);

        // Cancel reads the base again too, the chosen user staying chosen.
        room->writeLines(1, kBase, withKozlov("rootroot"));
        clickOn(button("butCANCEL"));
        QTRY_COMPARE_WITH_TIMEOUT(list(3)->itemText(0), QString("rootroot"), kAnswerWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!window->working(), kAnswerWaitMs);
        QCOMPARE(list(1)->currentIndex(), 1);
        QVERIFY(!control("txt1")->isVisible());

        // A user renamed meanwhile is gone: the edit ends and the status bar says why.
        clickOn(button("chANge_but"));
        room->writeLines(1, kBase, baseOf("Смирнов"));
        control<QLineEdit>("txt3")->setText("4321");
        clickOn(button("butACCEPT"));
        QTRY_VERIFY_WITH_TIMEOUT(!control("txt1")->isVisible() && !window->working(), kAnswerWaitMs);
        QVERIFY2(status().contains("изменила или удалила другая программа"), qPrintable(status()));
        QCOMPARE(list(1)->currentIndex(), 0);
        QCOMPARE(room->readLines(1, kBase), baseOf("Смирнов"));
    }

    void aBaseThatCannotBeReadAgainIsNotWritten()
    {
        setUpClassroom(true);
        openWindow();
        chooseUser(1);
        // Meanwhile the file is cut short: the change refuses to write a base it cannot read whole.
        QStringList damaged = baseOf("Петров");
        damaged.removeLast();
        room->writeLines(1, kBase, damaged);
        confirmNext();
        clickOn(button("DEL_but"));
        // Read again, the base is shown as it is and can no longer be changed.
        QTRY_VERIFY_WITH_TIMEOUT(!window->working() && status().contains("повреждена"), kAnswerWaitMs);
        QCOMPARE(room->readLines(1, kBase), damaged);
        QVERIFY(!button("DEL_but")->isEnabled());
    }

    void aHangingComputerDoesNotHoldTheWindow()
    {
        setUpClassroom(true);
        // Computer 3's base is a pipe nobody writes to: reading it blocks like a hung share.
        const QByteArray pipe = QFile::encodeName(room->path(3, kBase));
        QFile::remove(room->path(3, kBase));
        QCOMPARE(mkfifo(pipe.constData(), 0600), 0);

        window = new RemoteAdministrationWindow(kit->network());
        window->useTimeouts(300ms, {});
        window->open();
        QTRY_VERIFY_WITH_TIMEOUT(!window->working(), kAnswerWaitMs);
        QTest::keyClick(list(4), Qt::Key_Down);
        QVERIFY(window->working());
        bool windowThreadRan = false;
        QTimer::singleShot(1, window, [&] { windowThreadRan = true; });
        QTRY_VERIFY_WITH_TIMEOUT(windowThreadRan, kAnswerWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!window->working(), kAnswerWaitMs);
        QCOMPARE(status(), kUnreadable);

        // Let the blocked read go: a writer opens the pipe (once the reader
        // has reached it) and closes it.
        int writer = -1;
        QTRY_VERIFY_WITH_TIMEOUT((writer = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK)) >= 0, kAnswerWaitMs);
        ::close(writer);
    }

    void aChangeWaitsForTheLockWithoutHoldingTheWindow()
    {
        setUpClassroom(true);
        window = new RemoteAdministrationWindow(kit->network());
        UserBaseLock lock;
        lock.wait = 20s;
        window->useTimeouts(2s, lock);
        window->open();
        QTRY_VERIFY_WITH_TIMEOUT(!window->working(), kAnswerWaitMs);
        chooseUser(1);

        // The student's program holds the lock beside the base.
        QLockFile studentLock(room->path(1, kBase) + ".lck");
        QVERIFY(studentLock.tryLock(0));
        confirmNext();
        clickOn(button("DEL_but"));
        QVERIFY(window->working());
        QVERIFY(!list(4)->isEnabled());
        QVERIFY(!button("CleAR_but")->isEnabled());
        bool windowThreadRan = false;
        QTimer::singleShot(1, window, [&] { windowThreadRan = true; });
        QTRY_VERIFY_WITH_TIMEOUT(windowThreadRan, kAnswerWaitMs);
        QCOMPARE(room->readLines(1, kBase), baseOf("Петров"));

        studentLock.unlock();
        QTRY_COMPARE_WITH_TIMEOUT(listEntries(list(1)), (QStringList{"admin", "Сидорова"}), 10000);
        QVERIFY(list(4)->isEnabled());
    }

    void theConsoleOpensItAndComesBack()
    {
        kit->state.network.map = room->map(3, {2});
        QVERIFY(writeNetworkMap(kit->network().mapFile(), room->map(3, {2})).ok());
        room->writeLines(1, kBase, baseOf("Петров"));
        NetworkFlow flow(kit->network());
        flow.openConsole();
        NetworkConsoleWindow* console = flow.console();
        console->stopRefresh();
        clickOn(child<QPushButton>(console, "btnNETadmin"));
        auto* opened = shownWindow<RemoteAdministrationWindow>("frmNETBOSS");
        QVERIFY(opened);
        QVERIFY(!console->isVisible());

        kit->sounds->clearPlayed();
        clickOn(child<QPushButton>(opened, "btnRETURN"));
        QVERIFY(console->isVisible());
        QCOMPARE(kit->sounds->played(), (QList<Effect>{Effect::Click, Effect::Close}));
    }
};

QTEST_MAIN(RemoteAdministrationTest)
#include "tst_remoteadmin.moc"
