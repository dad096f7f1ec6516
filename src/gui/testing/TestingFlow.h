#pragma once

#include "gui/testing/TestingContext.h"

#include <QObject>
#include <QPointer>

class BoardWindow;
class ErrorReviewWindow;
class IntroWindow;
class PictureViewerWindow;
class ResultWindow;
class RunnerWindow;
class TestChoiceWindow;
class QWidget;

// Which testing window follows which: the choice leads to the introduction,
// the introduction to the runner, the runner to the result and the review of
// errors, and every run ends back at the choice. The windows only say what
// the student did; this is the one place that opens and closes them.
class TestingFlow : public QObject {
    Q_OBJECT
public:
    explicit TestingFlow(const TestingContext& context, QObject* parent = nullptr);

    // The modes the main menu opens; each returns the window it showed.
    QWidget* openTestChoice();
    QWidget* openBoard();

signals:
    void mainMenuRequested();

private:
    void startIntroduction();
    void startRun();
    void runPause(const QString& pausesLeftText);
    void showResult();
    void openErrorReview();
    void leaveRun();
    void openPicture(QWidget* owner);
    void closePicture();

    TestingContext context_;
    QPointer<TestChoiceWindow> choice_;
    QPointer<IntroWindow> intro_;
    QPointer<RunnerWindow> runner_;
    QPointer<ResultWindow> result_;
    QPointer<ErrorReviewWindow> review_;
    QPointer<PictureViewerWindow> viewer_;
    QPointer<BoardWindow> board_;
};
