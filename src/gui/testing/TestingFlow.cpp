#include "gui/testing/TestingFlow.h"

#include "core/testing/QuestionBank.h"
#include "gui/common/MessageWindows.h"
#include "gui/common/SkinnedFrame.h"
#include "gui/testing/BoardWindow.h"
#include "gui/testing/ErrorReviewWindow.h"
#include "gui/testing/IntroWindow.h"
#include "gui/testing/PauseWindow.h"
#include "gui/testing/PictureViewerWindow.h"
#include "gui/testing/ResultWindow.h"
#include "gui/testing/RunRecords.h"
#include "gui/testing/RunnerWindow.h"
#include "gui/testing/TestChoiceWindow.h"

TestingFlow::TestingFlow(const TestingContext& context, QObject* parent)
    : QObject(parent)
    , context_(context)
{
}

QWidget* TestingFlow::openTestChoice()
{
    if (!choice_) {
        choice_ = new TestChoiceWindow(context_);
        connect(choice_, &TestChoiceWindow::startRequested, this, &TestingFlow::startIntroduction);
        connect(choice_, &TestChoiceWindow::closed, this, &TestingFlow::mainMenuRequested);
    }
    SkinnedFrame::present(choice_);
    return choice_;
}

QWidget* TestingFlow::openBoard()
{
    if (!board_) {
        board_ = new BoardWindow(context_);
        connect(board_, &BoardWindow::closed, this, &TestingFlow::mainMenuRequested);
    }
    SkinnedFrame::present(board_);
    return board_;
}

void TestingFlow::startIntroduction()
{
    auto* intro = new IntroWindow(context_);
    const Status load = intro->prepare();
    if (!load) {
        delete intro;
        showWarning(context_.app, load.failure().describe());
        return;
    }
    intro_ = intro;
    connect(intro_, &IntroWindow::startRequested, this, &TestingFlow::startRun);
    connect(intro_, &IntroWindow::left, this, &TestingFlow::leaveRun);
    SkinnedFrame::present(intro_);
    choice_->hide();
}

void TestingFlow::startRun()
{
    runner_ = new RunnerWindow(context_, [this](const QString& pausesLeftText) { runPause(pausesLeftText); });
    connect(runner_, &RunnerWindow::pictureRequested, this, [this] { openPicture(runner_); });
    connect(runner_, &RunnerWindow::pictureDismissed, this, &TestingFlow::closePicture);
    connect(runner_, &RunnerWindow::finished, this, &TestingFlow::showResult);
    connect(runner_, &RunnerWindow::abandoned, this, [this] {
        if (intro_)
            intro_->showNotFinished();
    });
    runner_->start();
}

void TestingFlow::runPause(const QString& pausesLeftText)
{
    PauseWindow pause(context_.app, pausesLeftText);
    context_.app.showModal(pause);
}

void TestingFlow::showResult()
{
    result_ = new ResultWindow(context_);
    connect(result_, &ResultWindow::errorReviewRequested, this, &TestingFlow::openErrorReview);
    connect(result_, &ResultWindow::left, this, &TestingFlow::leaveRun);
    result_->open();
}

void TestingFlow::openErrorReview()
{
    review_ = new ErrorReviewWindow(context_);
    connect(review_, &ErrorReviewWindow::pictureRequested, this, [this] { openPicture(review_); });
    connect(review_, &ErrorReviewWindow::pictureDismissed, this, &TestingFlow::closePicture);
    connect(review_, &ErrorReviewWindow::closed, this, [this] {
        if (result_)
            SkinnedFrame::present(result_);
    });
    SkinnedFrame::present(review_);
    result_->hide();
}

void TestingFlow::leaveRun()
{
    runrecords::storeMarkOnLeaving(context_);
    closePicture();
    if (runner_)
        runner_->dismiss();
    if (intro_) {
        intro_->disconnect(this); // it may be the one closing now
        intro_->close();
    }
    if (choice_)
        SkinnedFrame::present(choice_);
}

void TestingFlow::openPicture(QWidget* owner)
{
    closePicture();
    viewer_ = new PictureViewerWindow(context_.app);
    context_.testing.run.pictureViewerOpen = true;
    viewer_->open(context_.testing.run.pictureName, owner);
}

void TestingFlow::closePicture()
{
    if (viewer_)
        viewer_->close(); // deleted on the next turn of the event loop
    viewer_ = nullptr;
    context_.testing.run.pictureViewerOpen = false;
}
