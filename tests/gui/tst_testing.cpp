// A student's road through a test: choice, introduction, runner with a pause
// and a time-out, result, review of errors, the board; and an abandoned run.

#include "core/testing/AnswerLog.h"
#include "core/testing/TestCatalogue.h"
#include "gui/common/SkinButton.h"
#include "gui/common/SkinnedFrame.h"
#include "gui/testing/BoardWindow.h"
#include "gui/testing/ErrorReviewWindow.h"
#include "gui/testing/PictureViewerWindow.h"
#include "gui/testing/RunnerWindow.h"
#include "gui/testing/TestingFlow.h"
#include "gui/users/UserBaseWait.h"
#include "support/GuiTestKit.h"
#include "support/ReadOnlyFolder.h"

#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleHints>
#include <QtTest>

namespace {

QStringList record(const QString& first, const QString& second, const QStringList& marks)
{
    QStringList lines{"first", first, "second", second, "pass", "1", "zak", ""};
    for (int slot = 1; slot <= 20; ++slot)
        lines << QStringLiteral("test%1").arg(slot) << marks.value(slot - 1);
    return lines;
}

QStringList signalsBank(int questions = 3, const QString& longAnswer = {})
{
    QStringList lines{"Банк вопросов", "start", "name", "Светофоры", "time", "0"};
    const char* texts[] = {"Какой огонь запрещает движение?", "Что проверяют при осмотре светофора?",
        "Когда заменяют лампу?", "Как часто проверяют видимость огней?", "Что делают при погасании огня?"};
    for (int i = 0; i < questions; ++i) {
        lines << "temaname" << QStringLiteral("Тема %1").arg(i + 1) << "vop" << QString::fromUtf8(texts[i]) << "otv1"
              << QStringLiteral("1верно %1").arg(i + 1) << "otv2"
              << "0неверно а"
              << "otv3" << (longAnswer.isEmpty() ? QStringLiteral("0неверно б") : "0" + longAnswer) << "otv4"
              << "0неверно в"
              << "otv5"
              << "0неверно г"
              << "ris" << (i == 0 ? QStringLiteral("pic1") : QString());
    }
    lines << "end";
    return lines;
}

// Closed windows are deleted on the next turn of the event loop.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The open top-level window with this objectName.
template <typename Window = QWidget> Window* window(const QString& name)
{
    for (QWidget* candidate : QApplication::topLevelWidgets()) {
        if (candidate->objectName() == name)
            return qobject_cast<Window*>(candidate);
    }
    return nullptr;
}

QRadioButton* answerButton(QWidget* window, int number)
{
    return child<QRadioButton>(window, QStringLiteral("OTVET(%1)").arg(number));
}

// A click on the answer's round mark, where a radio button takes it.
void clickAnswer(QRadioButton* answer)
{
    QTest::mouseClick(answer, Qt::LeftButton, Qt::NoModifier, QPoint(8, answer->height() / 2));
}

// What a mouse sends for a double click: a click, then a second press that
// arrives as a double click, then its release.
void doubleClick(QWidget* widget)
{
    const QPoint centre = widget->rect().center();
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, centre);
}

// The platform's double-click interval: the least time a question is on
// screen before it takes an answer.
int doubleClickInterval()
{
    return QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

// The second click of a double click: a press that also arrives as a double
// click, then its release.
void secondClick(QWidget* widget, QPoint at = {})
{
    if (at.isNull())
        at = widget->rect().center();
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
}

QString labelText(QWidget* window, const QString& name)
{
    return child<QLabel>(window, name)->text();
}

QRect availableScreen()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Answers the confirmation window with its left (yes) or right (no) button.
GuiTestKit::ModalAnswer confirm(bool yes, QString* question = nullptr)
{
    return [yes, question](QDialog& dialog) {
        if (question)
            *question = labelText(&dialog, "m1");
        clickOn(child<SkinButton>(&dialog, yes ? "cmd1" : "cmd2"));
    };
}

} // namespace

class TestingTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<GuiTestKit> kit;
    std::unique_ptr<TestingFlow> flow;
    std::unique_ptr<QWidget> menu;
    int beeps = 0;

    TestingState& testing() { return kit->state.testing; }

    // The test choice with the catalogue's test `index` chosen (from 0).
    QWidget* openChoiceOf(int index)
    {
        QWidget* choice = flow->openTestChoice();
        auto* list = child<QComboBox>(choice, "coMBO1");
        list->setCurrentIndex(index);
        emit list->activated(index);
        return choice;
    }

    QWidget* openChoiceOfSignals() { return openChoiceOf(1); }

    RunnerWindow* startRun(QWidget* choice)
    {
        clickOn(child<SkinButton>(choice, "btnOK"));
        QWidget* intro = window("frmFullTest");
        if (!intro)
            return nullptr;
        clickOn(child<SkinButton>(intro, "cmdSTART"));
        auto* runner = window<RunnerWindow>("fullTST");
        runner->systemBeep = [this] { ++beeps; };
        return runner;
    }

    // The right answer of the question on screen, and one that is wrong.
    int rightAnswer() const
    {
        return kit->state.testing.bank.asked(kit->state.testing.run.questionNumber - 1).rightAnswer;
    }
    int wrongAnswer() const { return rightAnswer() % 5 + 1; }

    QStringList userRecordLines() const
    {
        const QStringList lines = kit->data.readLines("jpg/2_17.jpg");
        const qsizetype at = lines.indexOf("Петров");
        return lines.mid(at - 3, 48);
    }

    AnswerLog answerLogFile() const
    {
        AnswerLog log;
        const Status read = readAnswerLog(kit->data.path("temp1.ini"), log);
        if (!read)
            qWarning().noquote() << read.failure().describe();
        return log;
    }

private slots:
    void init()
    {
        kit = std::make_unique<GuiTestKit>();
        testing().shuffleDraw = ReseedingRandom([] { return 4242; });
        flow = std::make_unique<TestingFlow>(kit->testing());
        menu = std::make_unique<QWidget>();
        connect(flow.get(), &TestingFlow::mainMenuRequested, menu.get(), &QWidget::show);
        beeps = 0;
        kit->data.writeStandardCatalogue();
        const auto catalogue = loadCatalogue(kit->data.path("jpg/14_15.jpg"));
        QVERIFY(catalogue && !catalogue->damage);
        kit->state.testing.catalogue = catalogue->value;
        QStringList base{"predel", " 3 "};
        base << record("Иван", "Петров", {"", "5", "3"}) << record("Анна", "Смирнова", {" 4 "}) << record("", "", {});
        kit->data.writeLines("jpg/2_17.jpg", base);
        kit->data.writeLines("jpg/T01_97.jpg", signalsBank());
        kit->data.writeLines("jpg/14_16.jpg", {" 1 "});
        QImage picture(300, 150, QImage::Format_RGB32);
        picture.fill(Qt::white);
        picture.save(kit->data.path("jpg/pic1.jpg"), "PNG");
        kit->state.user.firstName = "Иван";
        kit->state.user.surname = "Петров";
        kit->state.user.scores[2] = "5";
        kit->state.user.scores[3] = "3";
    }

    void cleanup()
    {
        flow.reset();
        menu.reset();
        deleteAllWindows();
        kit.reset();
    }

    void choiceListsTheCatalogueAndDescribesTheChoice()
    {
        QWidget* choice = flow->openTestChoice();
        QVERIFY(choice && choice->isVisible());
        QCOMPARE(choice->windowTitle(), "Выбор теста ");
        QCOMPARE(child<QComboBox>(choice, "coMBO1")->count(), 14);
        QCOMPARE(testing().run.testName, "Проверка зависимостей");
        QCOMPARE(labelText(choice, "metDESCRIBE"),
            "Тест содержит вопросы по разделу 'Проверка зависимостей'. Во время прохождения теста вы можете "
            "взять 3 паузы (пауза активируется после ответа на вопрос).");
        QCOMPARE(labelText(choice, "sbSTATUSBAR"), "Выберите название теста.");
        QCOMPARE(kit->sounds->played(), QList<Effect>{Effect::Click});

        // The first bank does not exist here: a clear message, and the choice stays.
        clickOn(child<SkinButton>(choice, "btnOK"));
        QCOMPARE(kit->modalsShown, QStringList{"frmINFO"});
        QVERIFY(choice->isVisible());
        QVERIFY(!window("frmFullTest"));

        // Esc is the way back to the menu, like the return button.
        QTest::keyClick(choice, Qt::Key_Escape);
        settle();
        QVERIFY(menu->isVisible());
        QVERIFY(!window("frmTestCh"));
    }

    void wholeRunWithPauseTimeOutAndErrorReview()
    {
        QWidget* choice = openChoiceOfSignals();
        clickOn(child<SkinButton>(choice, "btnOK"));
        QWidget* intro = window("frmFullTest");
        QVERIFY(intro && intro->isVisible());
        QVERIFY(!choice->isVisible());
        QCOMPARE(labelText(intro, "LAB11"), "Светофоры");
        QCOMPARE(intro->windowTitle(), "Светофоры");
        QVERIFY(labelText(intro, "LABEL1").endsWith("на вопрос).  И так, готовы?"));
        QVERIFY(labelText(intro, "LABEL1").startsWith("Тест содержит вопросы по разделу 'Светофоры'"));
        QVERIFY(!child<SkinButton>(intro, "cmdRETurn")->isVisible());

        clickOn(child<SkinButton>(intro, "cmdSTART"));
        auto* runner = window<RunnerWindow>("fullTST");
        QVERIFY(runner && runner->isVisible());
        QVERIFY(!intro->isVisible());
        runner->systemBeep = [this] { ++beeps; };
        auto* time = child<QLabel>(runner, "lblTime");
        auto* pause = child<SkinButton>(runner, "btnPAUSE");
        // The answer button is the one the frame's text names.
        auto* ok = child<SkinButton>(runner, "OKKEY");
        QCOMPARE(ok->text(), "ОК");
        QCOMPARE(ok->accessibleName(), "ОК");
        QVERIFY(child<QGroupBox>(runner, "Frame1")->title().endsWith("\"ОК\""));
        const int first = testing().bank.order[0];
        QCOMPARE(runner->windowTitle(), "  Вопрос № 1");
        QCOMPARE(time->text(), "0:60");
        QCOMPARE(labelText(runner, "lblTitle1"), QStringLiteral(" Тема: Тема %1").arg(first + 1));
        QVERIFY(answerButton(runner, 1)->isChecked());
        QCOMPARE(testing().run.pictureViewerOpen, first == 0);
        QVERIFY(kit->data.readLines("curr_test.ini").mid(8, 2) == QStringList({"curr", " 1 "}));

        // Question 1: the right answer, and a pause asked for meanwhile.
        clickAnswer(answerButton(runner, rightAnswer()));
        QVERIFY(answerButton(runner, rightAnswer())->styleSheet().contains("#800000"));
        clickOn(pause);
        QCOMPARE(runner->windowTitle(), "Пауза будет активирована после ответа на вопрос");
        QVERIFY(!pause->isEnabled());
        QString pauseMessage;
        QPoint pauseCentre;
        kit->answerNextModal([&](QDialog& dialog) {
            pauseMessage = labelText(&dialog, "Метка2");
            pauseCentre = dialog.geometry().center();
            QVERIFY(!runner->isVisible());
            clickOn(child<SkinButton>(&dialog, "Комманда1"));
        });
        kit->sounds->clearPlayed();
        clickOn(child<SkinButton>(runner, "OKKEY"));
        QCOMPARE(kit->modalsShown, QStringList{"frmPAUSE"});
        QCOMPARE(pauseMessage, "У Вас есть еще 2 паузы");
        QVERIFY((pauseCentre - availableScreen().center()).manhattanLength() <= 2); // centred like every window
        QVERIFY(kit->sounds->played().contains(Effect::Pause));
        QCOMPARE(kit->sounds->played().last(), Effect::Click);
        QVERIFY(runner->isVisible());
        QVERIFY(pause->isEnabled());
        QCOMPARE(testing().run.correctCount, 1);
        QCOMPARE(runner->windowTitle(), "  Вопрос № 2");
        QVERIFY(answerButton(runner, 1)->isChecked());

        // Question 2: the time runs out with answer 1 selected.
        const bool timeOutRight = rightAnswer() == 1;
        kit->sounds->clearPlayed();
        for (int tick = 1; tick <= 56; ++tick)
            runner->countdownTick();
        QCOMPARE(time->text(), "0:04");
        QCOMPARE(kit->sounds->played(), QList<Effect>{Effect::Tick});
        for (int tick = 57; tick <= 60; ++tick)
            runner->countdownTick();
        QCOMPARE(time->text(), "0:00");
        QCOMPARE(beeps, 0);
        runner->countdownTick();
        QCOMPARE(beeps, 1);
        QCOMPARE(testing().run.questionNumber, 3);
        QCOMPARE(testing().run.elapsedSeconds, 61);
        QCOMPARE(child<QGroupBox>(runner, "Frame2")->title(), QString::fromUtf16(u"  Bo\u043fpoc \u043domep   3  "));

        // Question 3, the last: a pause asked now is lost; a wrong answer by double click.
        clickOn(pause);
        const int wrong = wrongAnswer();
        QTest::mouseDClick(answerButton(runner, wrong), Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
        QVERIFY(!runner->isVisible());
        QCOMPARE(kit->modalsShown, QStringList{"frmPAUSE"});
        QWidget* result = window("frmFULLtestEND");
        QVERIFY(result && result->isVisible());

        const int correct = timeOutRight ? 2 : 1;
        QCOMPARE(testing().run.correctCount, correct);
        QCOMPARE(result->windowTitle(), "Тест: Светофоры");
        QCOMPARE(labelText(result, "Label4"), correct == 2 ? "удовл." : "неуд.");
        QCOMPARE(labelText(result, "pecent_LAB"), correct == 2 ? "(66.7%)" : "(33.3%)");
        QCOMPARE(labelText(result, "LABEL5"), "1 мин");
        QVERIFY(child<SkinButton>(result, "wrong")->isVisible());
        const QStringList live = kit->data.readLines("curr_test.ini");
        QCOMPARE(live.mid(8),
            (QStringList{"curr", " 3 ", "ok", QStringLiteral(" %1 ").arg(correct), "ocenka",
                QStringLiteral(" %1 ").arg(testing().run.grade)}));

        // The review shows the wrong answers in the order asked.
        clickOn(child<SkinButton>(result, "wrong"));
        auto* review = window<ErrorReviewWindow>("frmWRONG");
        QVERIFY(review && review->isVisible());
        QVERIFY(!result->isVisible());
        auto* next = child<SkinButton>(review, "btnNEXT");
        QCOMPARE(review->errorCount(), 3 - correct);
        QCOMPARE(child<QGroupBox>(review, "Frame2")->title(), "Ошибка № 1");
        QVERIFY(!child<SkinButton>(review, "btnPREV")->isVisible());
        QCOMPARE(next->isVisible(), correct == 1);
        const AnswerEntry& lastError = testing().answerLog.entry(3 - correct);
        QCOMPARE(lastError.otvUser, QString::number(wrong));
        if (correct == 1) {
            // A double click pages once.
            doubleClick(next);
            QCOMPARE(child<QGroupBox>(review, "Frame2")->title(), "Ошибка № 2");
            QVERIFY(child<SkinButton>(review, "btnPREV")->isVisible());
            QVERIFY(!next->isVisible());
        }
        QVERIFY(answerButton(review, wrong)->isChecked());
        QVERIFY(answerButton(review, wrong)->styleSheet().contains("#800000"));
        QVERIFY(answerButton(review, lastError.otvVer.toInt())->styleSheet().contains("#008000"));
        QCOMPARE(child<SkinButton>(review, "btnRIS")->isVisible(), !lastError.ris.isEmpty());

        QTest::keyClick(review, Qt::Key_Escape);
        QVERIFY(result->isVisible());

        // Leaving stores the mark in the slot of "Светофоры" and in the user base.
        kit->sounds->clearPlayed();
        clickOn(child<SkinButton>(result, "cmdEXIT"));
        settle();
        const QString mark = QString::number(testing().run.grade);
        QCOMPARE(kit->state.user.scores[2], mark);
        const QStringList stored = userRecordLines();
        // Only the test's slot is stored, as text; the others stay as the file had them.
        QCOMPARE(stored.mid(8, 6), (QStringList{"test1", " 0 ", "test2", mark, "test3", " 3 "}));
        QVERIFY(kit->data.readLines("jpg/2_17.jpg").contains(" 4 ")); // the other user keeps number form
        QCOMPARE(kit->sounds->played().first(), Effect::Close);
        QVERIFY(choice->isVisible());
        QCOMPARE(child<QComboBox>(choice, "coMBO1")->currentIndex(), 1);
        QVERIFY(!window("fullTST"));
        QVERIFY(!window("frmFullTest"));
        QVERIFY(!window("frmFULLtestEND"));
    }

    void noTimeLimitAndThreePausesAtMost()
    {
        kit->data.writeLines("jpg/T01_97.jpg", signalsBank(5));
        kit->data.writeLines("jpg/14_16.jpg", {" 9 "});
        RunnerWindow* runner = startRun(openChoiceOfSignals());
        auto* time = child<QLabel>(runner, "lblTime");
        auto* pause = child<SkinButton>(runner, "btnPAUSE");
        QVERIFY(!time->isVisible());
        QVERIFY(!child<QLabel>(runner, "Метка1")->isVisible());
        for (int tick = 0; tick < 600; ++tick)
            runner->countdownTick();
        QCOMPARE(testing().run.questionNumber, 1);
        QCOMPARE(testing().run.elapsedSeconds, 600);

        QStringList messages;
        for (int question = 1; question <= 4; ++question) {
            QCOMPARE(pause->isEnabled(), question <= 3);
            if (question <= 3) {
                clickOn(pause);
                kit->answerNextModal([&](QDialog& dialog) {
                    messages << labelText(&dialog, "Метка2");
                    clickOn(child<SkinButton>(&dialog, "Комманда1"));
                });
            }
            if (question == 4) // the setting is read anew before every question
                kit->data.writeLines("jpg/14_16.jpg", {" 2 "});
            clickOn(child<SkinButton>(runner, "OKKEY"));
        }
        QCOMPARE(messages,
            (QStringList{"У Вас есть еще 2 паузы", "У вас осталась только 1 пауза", "Это ваша последняя пауза"}));
        QCOMPARE(testing().run.pausesTaken, 3);
        QVERIFY(!pause->isEnabled());
        QCOMPARE(child<QGroupBox>(runner, "Frame2")->title(), QString::fromUtf16(u"  Bo\u043fpoc \u043domep   5  "));
        QVERIFY(time->isVisible());
        QCOMPARE(time->text(), "1:60");
    }

    // Whatever ends one question (an answer, the end of a pause, the time-out)
    // never answers the next one before it could be seen.
    void quickGesturesNeverAnswerAQuestionUnseen()
    {
        kit->data.writeLines("jpg/T01_97.jpg", signalsBank(5));
        RunnerWindow* runner = startRun(openChoiceOfSignals());
        kit->gestureClock.hold();
        const int interval = doubleClickInterval();
        auto* ok = child<SkinButton>(runner, "OKKEY");
        auto onScreen = [this] { return testing().run.questionNumber; };

        // A double click on the pause window's button: the first click ends
        // the pause, the second press lands on an answer of the next question.
        kit->gestureClock.pass(interval);
        clickOn(child<SkinButton>(runner, "btnPAUSE"));
        kit->answerNextModal([&](QDialog& pause) {
            pause.show();
            kit->gestureClock.pass(interval);
            clickOn(child<SkinButton>(&pause, "Комманда1"));
        });
        kit->gestureClock.pass(interval);
        clickOn(ok);
        QCOMPARE(onScreen(), 2);
        kit->gestureClock.pass(90);
        QRadioButton* underPointer = answerButton(runner, 3);
        const QPoint mark(8, underPointer->height() / 2);
        secondClick(underPointer, mark);
        QCOMPARE(onScreen(), 2);
        QVERIFY(answerButton(runner, 1)->isChecked());
        // Once it has been seen, a double click on an answer gives it.
        kit->gestureClock.pass(interval);
        QTest::mouseClick(underPointer, Qt::LeftButton, Qt::NoModifier, mark);
        QTest::mouseDClick(underPointer, Qt::LeftButton, Qt::NoModifier, mark);
        QCOMPARE(onScreen(), 3);
        QCOMPARE(answerLogFile().entry(2).otvUser, "3");

        // Two quick Enters give one answer.
        kit->gestureClock.pass(interval);
        QTest::keyClick(ok, Qt::Key_Return);
        kit->gestureClock.pass(60);
        QTest::keyClick(ok, Qt::Key_Return);
        QCOMPARE(onScreen(), 4);

        // A Space held down across the time-out, and a click just after it.
        kit->gestureClock.pass(interval);
        QTest::keyPress(ok, Qt::Key_Space);
        for (int tick = 0; tick <= 60; ++tick)
            runner->countdownTick();
        QCOMPARE(onScreen(), 5);
        kit->gestureClock.pass(50);
        QTest::keyRelease(ok, Qt::Key_Space);
        QVERIFY(!ok->isDown());
        clickOn(ok);
        QVERIFY(runner->isVisible()); // the last question is still unanswered
        QCOMPARE(answerLogFile().entry(5).otvUser, "0");
        kit->gestureClock.pass(interval);
        clickOn(ok);
        QVERIFY(!runner->isVisible()); // the last answer ended the run
    }

    // The second click of a double click that closes one window never acts on
    // the window that appears under it.
    void aDoubleClickThatClosesAWindowEndsThere()
    {
        RunnerWindow* runner = startRun(openChoiceOfSignals());
        kit->gestureClock.hold();
        const int interval = doubleClickInterval();
        auto* ok = child<SkinButton>(runner, "OKKEY");

        // The confirmation declined by a double click on "Нет".
        kit->answerNextModal([&](QDialog& sure) {
            sure.show();
            kit->gestureClock.pass(interval);
            clickOn(child<SkinButton>(&sure, "cmd2"));
        });
        kit->gestureClock.pass(interval);
        QTest::keyClick(runner, Qt::Key_Escape);
        QCOMPARE(kit->modalsShown, QStringList{"frmSURE"});
        kit->gestureClock.pass(90);
        secondClick(ok);
        QCOMPARE(testing().run.questionNumber, 1);

        // The result left by a double click on its return button: the choice
        // window appears with its start button under the pointer.
        for (int question = 1; question <= 3; ++question) {
            kit->gestureClock.pass(interval);
            clickOn(ok);
        }
        QWidget* result = window("frmFULLtestEND");
        QVERIFY(result && result->isVisible());
        kit->gestureClock.pass(interval);
        clickOn(child<SkinButton>(result, "cmdEXIT"));
        settle();
        QWidget* choice = window("frmTestCh");
        QVERIFY(choice->isVisible());
        kit->gestureClock.pass(90);
        secondClick(child<SkinButton>(choice, "btnOK"));
        QVERIFY(!window("frmFullTest"));
        kit->gestureClock.pass(interval);
        clickOn(child<SkinButton>(choice, "btnOK"));
        QVERIFY(window("frmFullTest")->isVisible());
    }

    void aDoubleClickOnAnswerGivesOneAnswer()
    {
        RunnerWindow* runner = startRun(openChoiceOfSignals());
        doubleClick(child<SkinButton>(runner, "OKKEY"));
        QCOMPARE(testing().run.questionNumber, 2);
        const AnswerLog log = answerLogFile();
        QCOMPARE(log.entry(1).otvUser, "1");
        QCOMPARE(log.entry(2).otvUser, "0");
        QCOMPARE(kit->data.readLines("curr_test.ini").mid(8, 2), (QStringList{"curr", " 2 "}));
    }

    void aNewRunDeletesTheAnswerLogOfTheLastOne()
    {
        kit->data.writeLines("temp1.ini", {"first", "Анна", "second", "Смирнова", "name", "Стрелки"});
        RunnerWindow* runner = startRun(openChoiceOfSignals());
        QVERIFY(runner->isVisible());
        QVERIFY(!kit->data.exists("temp1.ini"));
        QCOMPARE(kit->data.readLines("curr_test.ini").mid(0, 6),
            (QStringList{"first", "Иван", "second", "Петров", "name", "Светофоры"}));
    }

    void allFiveAnswersShareTheLargestSizeThatFits()
    {
        const QString longAnswer = QString(
            "Проверяют исправность ламп, чистоту линз, крепление и видимость огней с установленного расстояния");
        kit->data.writeLines("jpg/T01_97.jpg", signalsBank(1, longAnswer));
        RunnerWindow* runner = startRun(openChoiceOfSignals());
        const QFont normal = QApplication::font(answerButton(runner, 1));
        const QFont shown = answerButton(runner, 1)->font();
        QVERIFY(shown.pointSize() < normal.pointSize());
        for (int number = 2; number <= 5; ++number)
            QCOMPARE(answerButton(runner, number)->font().pointSize(), shown.pointSize());
        auto* longest = answerButton(runner, testing().bank.asked(0).answers[2] == longAnswer ? 3 : 1);
        QCOMPARE(longest->text(), longAnswer);
        // It fits beside its round mark, and would not one size larger.
        QVERIFY(QFontMetrics(shown).horizontalAdvance(longAnswer) < longest->width() - 20);
        QFont larger = shown;
        larger.setPointSize(shown.pointSize() + 1);
        QVERIFY(QFontMetrics(larger).horizontalAdvance(longAnswer) > longest->width() - 40);
    }

    void pictureViewerZoomsAndStaysInsideTheScreen()
    {
        auto* viewer = new PictureViewerWindow(*kit->context);
        viewer->open("pic1", nullptr);
        auto* image = child<QLabel>(viewer, "Image1");
        auto* zoomOut = child<QPushButton>(viewer, "comm1");
        auto* zoomIn = child<QPushButton>(viewer, "comm2");
        QCOMPARE(viewer->zoomPercent(), 50);
        QCOMPARE(image->size(), QSize(150, 75));
        QCOMPARE(zoomOut->text(), "-"); // 150 px is narrow
        clickOn(zoomOut);
        clickOn(zoomOut);
        QCOMPARE(viewer->zoomPercent(), 30);
        QVERIFY(!zoomOut->isEnabled());
        QTest::mouseDClick(image, Qt::LeftButton);
        QCOMPARE(viewer->zoomPercent(), 100);
        QCOMPARE(image->size(), QSize(300, 150));
        QCOMPARE(zoomIn->text(), "увеличить");
        QVERIFY(!zoomIn->isEnabled());
        viewer->scrollCaption();
        QCOMPARE(viewer->windowTitle(), "исунок для самостоятельного ответа.    Р");
        QTest::keyClick(viewer, Qt::Key_Escape);
        QVERIFY(!viewer->isVisible());

        // Beside its owner where it fits, otherwise moved inside the screen.
        const QRect screen = availableScreen();
        QWidget owner;
        owner.setFixedSize(613, 446);
        const QPoint places[] = {screen.topLeft() + QPoint(10, 10), screen.topRight() + QPoint(-613, 300),
            screen.bottomRight() - QPoint(300, 100)};
        for (const QPoint ownerAt : places) {
            owner.move(ownerAt);
            auto* beside = new PictureViewerWindow(*kit->context);
            beside->open("pic1", &owner);
            const QRect frame = beside->frameGeometry();
            QVERIFY2(screen.contains(frame),
                qPrintable(
                    QString("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
            if (owner.frameGeometry().right() + 8 + frame.width() <= screen.right())
                QCOMPARE(frame.topLeft(), owner.frameGeometry().topRight() + QPoint(8, 0));
            // Grown by zooming, it stays inside all the same.
            for (int step = 0; step < 6; ++step) {
                clickOn(child<QPushButton>(beside, "comm2"));
                QVERIFY2(screen.contains(beside->frameGeometry()), qPrintable(QString::number(step)));
            }
            beside->close();
        }

        // A name leaving the picture folder is refused: a placeholder shows.
        auto* refused = new PictureViewerWindow(*kit->context);
        refused->open("../2_17", nullptr);
        QCOMPARE(child<QLabel>(refused, "Image1")->size(), QSize(180, 100));
    }

    // A picture as large as the course's own (800 x 600) outgrows a
    // classroom screen: zooming in stops where the window still fits, and
    // the full size of a double click is no larger. The test also runs on
    // an 800 x 600 screen.
    void pictureViewerZoomsNoFurtherThanTheScreenHolds()
    {
        constexpr QSize natural(800, 600);
        QImage plan(natural, QImage::Format_RGB32);
        plan.fill(Qt::white);
        QVERIFY(plan.save(kit->data.path("jpg/plan.jpg"), "PNG"));
        const QRect screen = availableScreen();
        const auto describe = [](const QRect& frame) {
            return QString("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
        };
        QWidget owner;
        owner.setFixedSize(613, 446);
        SkinnedFrame::centreOnScreen(&owner);
        auto* viewer = new PictureViewerWindow(*kit->context);
        viewer->open("plan", &owner);
        auto* zoomIn = child<QPushButton>(viewer, "comm2");
        int presses = 0;
        while (zoomIn->isEnabled() && presses < 40) {
            clickOn(zoomIn);
            ++presses;
            QVERIFY2(screen.contains(viewer->frameGeometry()),
                qPrintable(QString("press %1: %2").arg(presses).arg(describe(viewer->frameGeometry()))));
        }
        QVERIFY2(!zoomIn->isEnabled(), "zooming in never stopped");
        // It stopped no earlier than it had to: one more step would not fit.
        const QRect largest = viewer->frameGeometry();
        QVERIFY2(largest.width() + natural.width() / 10 > screen.width()
                || largest.height() + natural.height() / 10 > screen.height(),
            qPrintable(describe(largest)));
        const int largestPercent = viewer->zoomPercent();
        QCOMPARE(largestPercent, 50 + 10 * presses);

        auto* image = child<QLabel>(viewer, "Image1");
        doubleClick(image); // to the full size, or down to 30 from there
        if (viewer->zoomPercent() != 30)
            doubleClick(image);
        QCOMPARE(viewer->zoomPercent(), 30);
        doubleClick(image);
        QCOMPARE(viewer->zoomPercent(), qMin(100, largestPercent));
        QVERIFY2(screen.contains(viewer->frameGeometry()), qPrintable(describe(viewer->frameGeometry())));
        viewer->close();
    }

    void closingTheRunnerAsksAndAnAbandonedRunStoresNoMark()
    {
        QWidget* choice = openChoiceOfSignals();
        RunnerWindow* runner = startRun(choice);
        QVERIFY(runner);
        clickAnswer(answerButton(runner, rightAnswer()));
        clickOn(child<SkinButton>(runner, "OKKEY"));

        // Declined: the run goes on and the earlier mark stays.
        QString question;
        kit->answerNextModal(confirm(false, &question));
        QTest::keyClick(runner, Qt::Key_Escape);
        QCOMPARE(kit->modalsShown, QStringList{"frmSURE"});
        QCOMPARE(question, "Прервать тест? Прежняя оценка за этот тест будет потеряна.");
        QVERIFY(runner->isVisible());
        QCOMPARE(testing().run.questionNumber, 2);
        QCOMPARE(kit->state.user.scores[2], "5");
        QCOMPARE(userRecordLines().mid(10, 2), (QStringList{"test2", "5"}));
        QVERIFY(!window("frmFullTest")->isVisible());

        kit->answerNextModal(confirm(true));
        runner->close();
        QWidget* intro = window("frmFullTest");
        QVERIFY(intro->isVisible());
        QVERIFY(child<QLabel>(intro, "LABEL2")->isVisible());
        QVERIFY(child<SkinButton>(intro, "cmdRETurn")->isVisible());
        QVERIFY(!child<SkinButton>(intro, "cmdSTART")->isVisible());
        QVERIFY(!child<SkinButton>(intro, "cmdEXIT")->isVisible());
        QVERIFY(!child<QLabel>(intro, "LABEL1")->isVisible());
        const QStringList live = kit->data.readLines("curr_test.ini");
        QCOMPARE(live.mid(8, 2), (QStringList{"curr", " 2 "}));

        clickOn(child<SkinButton>(intro, "cmdRETurn"));
        settle();
        QCOMPARE(kit->state.user.scores[2], "0");
        QCOMPARE(userRecordLines().mid(10, 2), (QStringList{"test2", "0"}));
        QVERIFY(choice->isVisible());
        QVERIFY(!window("frmFullTest"));
        QVERIFY(!window("fullTST"));
    }

    void leavingAnAbandonedRunAnyWayStoresTheZero_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("window manager") << "window manager";
    }

    void leavingAnAbandonedRunAnyWayStoresTheZero()
    {
        QFETCH(QString, way);
        QWidget* choice = openChoiceOfSignals();
        RunnerWindow* runner = startRun(choice);
        kit->answerNextModal(confirm(true));
        runner->close();
        QWidget* intro = window("frmFullTest");
        QVERIFY(child<SkinButton>(intro, "cmdRETurn")->isVisible());
        kit->sounds->clearPlayed();
        if (way == "Esc")
            QTest::keyClick(intro, Qt::Key_Escape);
        else
            intro->windowHandle()->close(); // what the window manager's close asks for
        settle();
        QCOMPARE(kit->state.user.scores[2], "0");
        QCOMPARE(userRecordLines().mid(10, 2), (QStringList{"test2", "0"}));
        QCOMPARE(kit->sounds->played(), QList<Effect>{Effect::Close});
        QVERIFY(choice->isVisible());
        QVERIFY(!window("frmFullTest"));
    }

    void boardShowsTheMarksOfTheFourteenTests()
    {
        kit->state.user.scores[1] = "4";
        kit->state.user.scores[2] = "0";
        kit->state.user.scores[16] = "5";
        QWidget* board = flow->openBoard();
        QVERIFY(board && board->isVisible());
        auto* names = child<QListWidget>(board, "SpiS1");
        auto* marks = child<QListWidget>(board, "SpiS2");
        QCOMPARE(board->windowTitle(), "Доска почета пользователя: Петров  Иван");
        QCOMPARE(labelText(board, "Метка2"), "Результаты пользователя: Петров  Иван");
        QCOMPARE(names->count(), 14);
        QCOMPARE(marks->count(), 14);
        QCOMPARE(names->item(13)->text(), "Тест по курсу");
        QCOMPARE(marks->item(0)->text(), "хорошо");
        QCOMPARE(marks->item(1)->text(), ""); // abandoned
        QCOMPARE(marks->item(2)->text(), "удовл.");
        marks->setCurrentRow(4);
        QCOMPARE(names->currentRow(), 4);
        QVERIFY(kit->sounds->played().isEmpty());
        qobject_cast<BoardWindow*>(board)->startTune();
        QCOMPARE(kit->sounds->played(), QList<Effect>{Effect::Board});
        clickOn(child<SkinButton>(board, "comEXIT"));
        QCOMPARE(kit->sounds->played(), (QList<Effect>{Effect::Board, Effect::Close, Effect::Click}));
        QVERIFY(menu->isVisible());
    }

    // The result window of a finished run of "Светофоры".
    QWidget* resultOfARun()
    {
        RunnerWindow* runner = startRun(openChoiceOfSignals());
        for (int question = 1; question <= 3; ++question)
            clickOn(child<SkinButton>(runner, "OKKEY"));
        return window("frmFULLtestEND");
    }

    void aGradeWaitsForABusyBaseAndIsNeverDropped_data()
    {
        QTest::addColumn<int>("heldSteps"); // of 100 ms each
        QTest::addColumn<bool>("keptForLater");
        QTest::newRow("another program holds the base for 10 s") << 100 << false;
        QTest::newRow("another program holds the base for 2 minutes") << 1200 << true;
    }

    void aGradeWaitsForABusyBaseAndIsNeverDropped()
    {
        QFETCH(int, heldSteps);
        QFETCH(bool, keptForLater);
        QWidget* result = resultOfARun();
        QVERIFY(result);
        const QString grade = QString::number(testing().run.grade);
        OtherUserBaseWriter other(*kit, heldSteps);
        QString told;
        kit->answerNextModal([&told](QDialog& dialog) { told = warningOf(dialog); });
        clickOn(child<SkinButton>(result, "cmdEXIT"));
        settle();
        QCOMPARE(other.noticeShown(), userBaseBusyText());
        QCOMPARE(other.stepsWaited(), keptForLater ? 300 : heldSteps); // the notice shows for up to 30 s
        QVERIFY(!shownWindow<QLabel>("userBaseBusy"));
        QVERIFY(!window("frmFULLtestEND"));
        QCOMPARE(kit->state.user.scores[2], grade);
        if (!keptForLater) {
            QVERIFY(kit->modalsShown.isEmpty());
            QCOMPARE(userRecordLines().mid(10, 2), (QStringList{"test2", grade}));
            QVERIFY(!kit->data.exists("jpg/2_17.jpg.pending"));
            return;
        }
        QCOMPARE(kit->modalsShown, QStringList{"frmINFO"});
        QVERIFY(told.contains("Ваш результат не потерян"));
        QVERIFY(told.contains("будет записан в базу пользователей при первой возможности"));
        QCOMPARE(userRecordLines().mid(10, 2), (QStringList{"test2", "5"})); // as the other program left it
        QCOMPARE(kit->data.readLines("jpg/2_17.jpg.pending"),
            (QStringList{"lumora-pending 1", "1", "Иван", "Петров", "2", grade, "end"}));

        // The other program done, the next mark stored takes the grade along.
        other.release();
        QStringList points = signalsBank();
        points[3] = "Стрелки";
        kit->data.writeLines("jpg/T01_98.jpg", points);
        RunnerWindow* runner = startRun(openChoiceOf(2));
        kit->answerNextModal(confirm(true));
        runner->close();
        clickOn(child<SkinButton>(window("frmFullTest"), "cmdRETurn"));
        QVERIFY(!kit->data.exists("jpg/2_17.jpg.pending"));
        QCOMPARE(userRecordLines().mid(10, 4), (QStringList{"test2", grade, "test3", "0"}));
    }

    void aStudentWhoMayNotWriteIsToldSoAtOnce()
    {
        QWidget* result = resultOfARun();
        QVERIFY(result);
        const QByteArray before = kit->data.readBytes("jpg/2_17.jpg");
        int steps = 0;
        kit->context->letTimePass = [&steps](std::chrono::milliseconds) { ++steps; };
        QString told;
        bool wholeTextShown = false;
        kit->answerNextModal([&](QDialog& dialog) {
            auto* message = child<QLabel>(&dialog, "lab_info");
            message->ensurePolished();
            wholeTextShown = message->heightForWidth(message->width()) <= message->height();
            told = warningOf(dialog);
        });
        {
            ReadOnlyFolder readOnly(kit->data, "jpg");
            clickOn(child<SkinButton>(result, "cmdEXIT"));
        }
        settle();
        QCOMPARE(steps, 0);
        QCOMPARE(kit->modalsShown, QStringList{"frmINFO"});
        QVERIFY2(told.startsWith("Результат не сохранён: в папку данных программы"), qPrintable(told));
        QVERIFY(told.contains("добавить её в группу lumora"));
        QVERIFY(wholeTextShown);
        QCOMPARE(kit->data.readBytes("jpg/2_17.jpg"), before);
        QVERIFY(!kit->data.exists("jpg/2_17.jpg.pending"));
        QVERIFY(!window("frmFULLtestEND"));
    }

    void aLostUserIsToldTheMarkWasNotStored()
    {
        kit->state.user.surname = "Сидоров";
        QWidget* choice = openChoiceOfSignals();
        RunnerWindow* runner = startRun(choice);
        kit->answerNextModal(confirm(true));
        runner->close();
        const QByteArray before = kit->data.readBytes("jpg/2_17.jpg");
        clickOn(child<SkinButton>(window("frmFullTest"), "cmdRETurn"));
        QCOMPARE(kit->modalsShown, (QStringList{"frmSURE", "frmINFO"}));
        QCOMPARE(kit->data.readBytes("jpg/2_17.jpg"), before);
        QVERIFY(choice->isVisible());
    }
};

QTEST_MAIN(TestingTest)
#include "tst_testing.moc"
