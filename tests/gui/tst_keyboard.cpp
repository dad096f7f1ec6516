// The student's half worked with the keyboard alone: every key goes where a
// real keyboard sends it, to the control that has the focus.

#include "core/testing/AnswerLog.h"
#include "core/testing/TestCatalogue.h"
#include "gui/common/MessageWindows.h"
#include "gui/common/SkinButton.h"
#include "gui/shell/SplashWindow.h"
#include "gui/shell/StartUp.h"
#include "gui/testing/RunnerWindow.h"
#include "gui/testing/TestingFlow.h"
#include "gui/users/IdentificationWindow.h"
#include "support/GuiTestKit.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyleHints>
#include <QToolTip>
#include <QtTest>

namespace {

QStringList record(const QString& first, const QString& second, const QString& pass)
{
    QStringList lines{"first", first, "second", second, "pass", pass, "zak", ""};
    for (int slot = 1; slot <= 20; ++slot)
        lines << QStringLiteral("test%1").arg(slot) << "";
    return lines;
}

QWidget* focused()
{
    return QApplication::focusWidget();
}

// Waits for the window to take the keyboard, as a shown window does.
bool focusReaches(const QString& windowName)
{
    return QTest::qWaitFor([&windowName] { return focused() && focused()->window()->objectName() == windowName; });
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QVERIFY2(focused(), "nothing has the keyboard focus");
    QTest::keyClick(focused(), key, modifiers);
}

// Key by key, Cyrillic included (QTest::keyClicks only maps ASCII).
void type(const QString& text)
{
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, focused(), Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// What the tool tip of a control says when the pointer rests on it.
QString toolTipOf(QWidget* control)
{
    QHelpEvent event(QEvent::ToolTip, control->rect().center(), control->mapToGlobal(control->rect().center()));
    QApplication::sendEvent(control, &event);
    return QToolTip::text();
}

// A repeat of a key held down, as the platform sends it: marked as such, or,
// as an X server read late does, a release and a press stamped alike.
void sendRepeat(
    QWidget* receiver, int key, Qt::KeyboardModifiers modifiers, const QString& text, bool marked, quint64 stamp)
{
    if (!marked) {
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        release.setTimestamp(stamp);
        QApplication::sendEvent(receiver, &release);
    }
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text, marked);
    press.setTimestamp(stamp);
    QApplication::sendEvent(receiver, &press);
}

Qt::Key digit(int number)
{
    return Qt::Key(Qt::Key_0 + number);
}

// Tab until the control with this name has the focus; false when Tab never
// reaches it.
bool tabTo(const QString& name)
{
    for (int step = 0; step < 20 && focused()->objectName() != name; ++step)
        QTest::keyClick(focused(), Qt::Key_Tab);
    return focused()->objectName() == name;
}

QWidget* shown(const QString& name)
{
    return shownWindow<QWidget>(name);
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<GuiTestKit> kit;
    std::unique_ptr<TestingFlow> flow;

    TestingState& testing() { return kit->state.testing; }
    int rightAnswer() { return testing().bank.asked(testing().run.questionNumber - 1).rightAnswer; }
    int wrongAnswer() { return rightAnswer() % 5 + 1; }
    int questionOnScreen() { return testing().run.questionNumber; }

    // The first question of "Светофоры", its window holding the keyboard.
    RunnerWindow* startRun()
    {
        const auto catalogue = loadCatalogue(kit->data.path("jpg/14_15.jpg"));
        if (!catalogue)
            return nullptr;
        testing().catalogue = catalogue->value;
        flow = std::make_unique<TestingFlow>(kit->testing());
        QWidget* choice = flow->openTestChoice();
        auto* list = child<QComboBox>(choice, "coMBO1");
        list->setCurrentIndex(1);
        emit list->activated(1);
        clickOn(child<SkinButton>(choice, "btnOK"));
        clickOn(child<SkinButton>(shown("frmFullTest"), "cmdSTART"));
        auto* runner = qobject_cast<RunnerWindow*>(shown("fullTST"));
        return runner && focusReaches("fullTST") ? runner : nullptr;
    }

    AnswerLog answerLogFile() const
    {
        AnswerLog log;
        if (!readAnswerLog(kit->data.path("temp1.ini"), log))
            qWarning("the answer log could not be read");
        return log;
    }

private slots:
    void init()
    {
        kit = std::make_unique<GuiTestKit>();
        testing().shuffleDraw = ReseedingRandom([] { return 4242; });
        QStringList base{"predel", " 2 "};
        base << record("Иван", "Петров", "1111") << record("", "", "");
        kit->data.writeLines("jpg/2_17.jpg", base);
        kit->data.writeStandardCatalogue();
        kit->data.writeSignalsBank(3);
        kit->data.writeLines("jpg/14_16.jpg", {" 1 "});
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        picture.save(kit->data.path("jpg/main/3_1.jpg"), "PNG");
    }

    void cleanup()
    {
        flow.reset();
        deleteAllWindows();
        kit.reset();
    }

    // Sign-in, the menu, the choice, a run with a pause and a declined
    // abandon, the review of errors and the stored mark, without a mouse.
    void aWholeTestWithKeysOnly()
    {
        kit->answerNextModal([](QDialog& identification) {
            identification.show();
            identification.activateWindow();
            QVERIFY(focusReaches("id_reader"));
            QCOMPARE(focused()->objectName(), "Текст1");
            type("Иван");
            press(Qt::Key_Return);
            type("Петров");
            press(Qt::Key_Return);
            type("1111");
            press(Qt::Key_Return);
            QVERIFY(identification.isHidden());
        });
        const int code = runStartUp(kit->state, *kit->context, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* splash = qobject_cast<SplashWindow*>(widget); splash && splash->isVisible())
                    splash->finish();
            }
            runTestWithKeys();
            return 0;
        });
        QCOMPARE(code, 0);
        QVERIFY(!QTest::currentTestFailed());
    }

    // However it comes, a key press gives one answer, as a click does: the
    // same sound and the same live files; a key held down never answers the
    // questions that follow, whether the platform marks its repeats or sends
    // them as plain releases and presses.
    void oneKeyPressAnswersOnce_data()
    {
        QTest::addColumn<int>("key"); // 0: a click on the answer button
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("repeatsMarked");
        QTest::newRow("click") << 0 << Qt::KeyboardModifiers() << true;
        QTest::newRow("Enter held") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << true;
        QTest::newRow("keypad Enter held") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << true;
        QTest::newRow("Enter held, repeats unmarked") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << false;
    }

    void oneKeyPressAnswersOnce()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, repeatsMarked);
        kit->data.writeSignalsBank(5);
        RunnerWindow* runner = startRun();
        QVERIFY(runner);
        kit->gestureClock.hold();
        const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        kit->gestureClock.pass(interval);
        // The platform's own stamps on the repeats, in milliseconds.
        quint64 stamp = 1'000'000;
        const auto holdDown = [&](int heldKey, Qt::KeyboardModifiers heldModifiers, const QString& text) {
            QTest::keyPress(focused(), Qt::Key(heldKey), heldModifiers);
            for (int repeat = 0; repeat < 3; ++repeat) {
                kit->gestureClock.pass(interval);
                stamp += interval;
                sendRepeat(focused(), heldKey, heldModifiers, text, repeatsMarked, stamp);
            }
            QTest::keyRelease(focused(), Qt::Key(heldKey), heldModifiers);
        };

        // A digit held down chooses its answer once and gives none.
        holdDown(digit(3), Qt::NoModifier, QStringLiteral("3"));
        QVERIFY(child<QRadioButton>(runner, "OTVET(3)")->isChecked());
        QCOMPARE(questionOnScreen(), 1);

        kit->sounds->clearPlayed();
        if (key == 0)
            clickOn(child<SkinButton>(runner, "OKKEY"));
        else
            holdDown(key, modifiers, QStringLiteral("\r"));
        QCOMPARE(questionOnScreen(), 2);
        QCOMPARE(kit->sounds->played(), QList<Effect>{Effect::Click});
        QCOMPARE(answerLogFile().entry(1).otvUser, "3");
        QCOMPARE(answerLogFile().entry(2).otvUser, "0");
        QCOMPARE(kit->data.readLines("curr_test.ini").mid(8, 2), (QStringList{"curr", " 2 "}));
    }

    // The keys that act on the runner wait, as a click does, until the
    // question has been on screen for the double-click interval.
    void keysRightAfterAQuestionAppearsDoNothing_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
        QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers();
        QTest::newRow("digit") << int(Qt::Key_3) << Qt::KeyboardModifiers();
        QTest::newRow("keypad digit") << int(Qt::Key_3) << Qt::KeyboardModifiers(Qt::KeypadModifier);
    }

    void keysRightAfterAQuestionAppearsDoNothing()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        RunnerWindow* runner = startRun();
        QVERIFY(runner);
        kit->gestureClock.hold();
        const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        kit->gestureClock.pass(interval);
        auto* ok = child<SkinButton>(runner, "OKKEY");
        clickOn(ok);
        QCOMPARE(questionOnScreen(), 2);
        ok->setFocus(); // Space presses it
        auto* first = child<QRadioButton>(runner, "OTVET(1)");
        const auto acted = [&] { return questionOnScreen() == 3 || !first->isChecked(); };

        kit->gestureClock.pass(interval - 1);
        press(Qt::Key(key), modifiers);
        QVERIFY(!acted());
        kit->gestureClock.pass(1);
        press(Qt::Key(key), modifiers);
        QVERIFY(acted());
    }

    // Typing into a text box answers nothing, so no letter is lost: those
    // typed as the identification window appears, or just after a message
    // window over it closes, all land in the box. Enter there still waits
    // for the window to have been seen.
    void lettersTypedAsAWindowAppearsLand()
    {
        kit->gestureClock.hold();
        const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        IdentificationWindow window(*kit->context, kit->state.user);
        window.show();
        window.activateWindow();
        QVERIFY(focusReaches("id_reader"));
        auto* firstName = child<QLineEdit>(&window, "Текст1");
        QCOMPARE(focused(), firstName);
        type("Ивн");
        press(Qt::Key_Left);
        type("а");
        press(Qt::Key_End);
        type("!");
        press(Qt::Key_Backspace);
        press(Qt::Key_Return);
        QCOMPARE(firstName->text(), "Иван");
        QCOMPARE(focused(), firstName);

        kit->gestureClock.pass(interval);
        kit->answerNextModal([&](QDialog& warning) {
            warning.show();
            kit->gestureClock.pass(interval);
            clickOn(child<SkinButton>(&warning, "cmd_EXIT"));
            QVERIFY(warning.isHidden());
        });
        showWarning(*kit->context, QStringLiteral("Проверка"));
        QVERIFY(focusReaches("id_reader"));
        type("ы");
        QCOMPARE(firstName->text(), "Иваны");
        press(Qt::Key_Return);
        QCOMPARE(focused(), firstName);
        kit->gestureClock.pass(interval);
        press(Qt::Key_Return);
        QCOMPARE(focused()->objectName(), "Текст2");
    }

    // Esc is the identification window's Отмена: at start-up it ends the
    // program without writing anything.
    void escapeCancelsTheIdentification()
    {
        kit->answerNextModal([](QDialog& identification) {
            identification.show();
            identification.activateWindow();
            QVERIFY(focusReaches("id_reader"));
            type("Иван");
            press(Qt::Key_Escape);
        });
        bool menuReached = false;
        QCOMPARE(runStartUp(kit->state, *kit->context, [&menuReached] { return menuReached = true, 0; }), 0);
        QVERIFY(!menuReached);
        QCOMPARE(kit->sounds->played().last(), Effect::Cancel);
        QVERIFY(!kit->data.exists("jpg/sv11.jpg"));
    }

private:
    void runTestWithKeys()
    {
        // The menu: Tab lights the button it reaches and explains it.
        QVERIFY(focusReaches("frmMain"));
        QVERIFY(tabTo("btTESTS"));
        QVERIFY(child<SkinButton>(focused()->window(), "btTESTS")->isLit());
        QCOMPARE(child<QLabel>(focused()->window(), "sbStatusBar")->text(), "Выбрать тест для проверки знаний");
        press(Qt::Key_Return);

        // The choice: the arrows choose, Enter starts.
        QVERIFY(focusReaches("frmTestCh"));
        QCOMPARE(focused()->objectName(), "coMBO1");
        press(Qt::Key_Down);
        QCOMPARE(testing().run.testName, "Светофоры");
        press(Qt::Key_Return);
        QVERIFY(focusReaches("frmFullTest"));
        press(Qt::Key_Return);

        // Question 1: the right answer by its digit; a pause asked for with
        // Tab and Enter, and Enter ends it (Esc does not).
        QVERIFY(focusReaches("fullTST"));
        QWidget* runner = focused()->window();
        QCOMPARE(questionOnScreen(), 1);
        const int first = rightAnswer();
        press(digit(first));
        QVERIFY(child<QRadioButton>(runner, QStringLiteral("OTVET(%1)").arg(first))->isChecked());
        QVERIFY(child<QRadioButton>(runner, QStringLiteral("OTVET(%1)").arg(first))->styleSheet().contains("#800000"));
        QVERIFY(tabTo("btnPAUSE"));
        press(Qt::Key_Return);
        QCOMPARE(runner->windowTitle(), "Пауза будет активирована после ответа на вопрос");
        press(digit(first));
        kit->answerNextModal([](QDialog& pause) {
            pause.show();
            pause.activateWindow();
            QVERIFY(focusReaches("frmPAUSE"));
            QCOMPARE(toolTipOf(focused()), "Продолжить (Enter)");
            press(Qt::Key_Escape);
            QVERIFY(pause.isVisible());
            press(Qt::Key_Return);
            QVERIFY(!pause.isVisible());
        });
        press(Qt::Key_Return);
        QCOMPARE(kit->modalsShown.last(), "frmPAUSE");
        QVERIFY(focusReaches("fullTST"));
        QCOMPARE(questionOnScreen(), 2);

        // Question 2: Esc asks to abandon; Enter there declines. Then a
        // wrong answer from the keypad.
        kit->answerNextModal([](QDialog& sure) {
            sure.show();
            sure.activateWindow();
            QVERIFY(focusReaches("frmSURE"));
            QCOMPARE(focused()->objectName(), "cmd2");
            press(Qt::Key_Return);
        });
        press(Qt::Key_Escape);
        QCOMPARE(kit->modalsShown.last(), "frmSURE");
        QVERIFY(runner->isVisible());
        QVERIFY(focusReaches("fullTST"));
        const int wrong = wrongAnswer();
        press(digit(wrong), Qt::KeypadModifier);
        press(Qt::Key_Enter, Qt::KeypadModifier);

        // Question 3, the last, wrong too.
        QCOMPARE(questionOnScreen(), 3);
        const int third = wrongAnswer();
        press(digit(third));
        press(Qt::Key_Return);

        // The live files hold the answers and the mark.
        QVERIFY(focusReaches("frmFULLtestEND"));
        const AnswerLog log = answerLogFile();
        QCOMPARE(log.entry(1).otvUser, QString::number(first));
        QCOMPARE(log.entry(2).otvUser, QString::number(wrong));
        QCOMPARE(log.entry(3).otvUser, QString::number(third));
        QCOMPARE(testing().run.grade, 2);
        QCOMPARE(
            kit->data.readLines("curr_test.ini").mid(8), (QStringList{"curr", " 3 ", "ok", " 1 ", "ocenka", " 2 "}));

        // The review: Enter pages to the second error, then leaves.
        QVERIFY(tabTo("wrong"));
        press(Qt::Key_Return);
        QVERIFY(focusReaches("frmWRONG"));
        QWidget* review = focused()->window();
        press(Qt::Key_Return);
        QCOMPARE(child<QGroupBox>(review, "Frame2")->title(), "Ошибка № 2");
        press(Qt::Key_Return);
        QVERIFY(!shown("frmWRONG"));

        // Back on the result, the focus is where it was; Esc leaves and
        // stores the mark in the user base.
        QVERIFY(focusReaches("frmFULLtestEND"));
        QCOMPARE(focused()->objectName(), "wrong");
        press(Qt::Key_Escape);
        QVERIFY(focusReaches("frmTestCh"));
        const QStringList base = kit->data.readLines("jpg/2_17.jpg");
        QCOMPARE(base.mid(base.indexOf("Петров") + 7, 2), (QStringList{"test2", "2"}));
    }
};

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
