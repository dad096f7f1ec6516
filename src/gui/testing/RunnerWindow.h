#pragma once

#include "core/testing/AnswerTime.h"
#include "gui/testing/QuestionFrames.h"
#include "gui/testing/TestingContext.h"

#include <QWidget>

#include <functional>

class QGroupBox;
class QLabel;
class QTimer;
class SkinButton;

// The test runner: one question at a time against the countdown, up to three
// pauses, the live files rewritten at every step.
class RunnerWindow : public QWidget {
    Q_OBJECT
public:
    // Shows the pause window with its pauses-left message and returns once the
    // student is back.
    using ShowPause = std::function<void(const QString& pausesLeftText)>;

    RunnerWindow(const TestingContext& context, ShowPause showPause);

    // Shows the window and the first question, the previous run's answer
    // log deleted before.
    void start();

    // Closes the window without abandoning the run (it is over or left).
    void dismiss();

    // The system beep of a time-out; tests listen to it.
    std::function<void()> systemBeep;

public slots:
    // One second of the countdown; the timer's handler, which tests call.
    void countdownTick();

signals:
    // The question on screen has a picture (the run's pictureName), or the
    // picture is no longer wanted.
    void pictureRequested();
    void pictureDismissed();
    // The last answer was given and the run graded.
    void finished();
    // The student confirmed leaving the run before its end.
    void abandoned();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showNextQuestion();
    void endTest();
    void giveAnswer();
    void askForPause();
    void takePause(const QString& pausesLeftText);
    void readAnswerTimeSetting();
    void selectAnswer(int number);
    void chooseByKey(int number);
    void colourAnswers(int chosen);
    bool confirmAbandon();

    TestingContext context_;
    ShowPause showPause_;
    QuestionFrames frames_;
    QLabel* topicLabel_;
    SkinButton* answerButton_;
    QGroupBox* countdownFrame_;
    QLabel* timeLabel_;
    QLabel* timeNote_;
    SkinButton* pauseButton_;
    QTimer* countdownTimer_;
    Countdown countdown_;
    bool over_ = false; // ended or dismissed: closing no longer abandons
};
