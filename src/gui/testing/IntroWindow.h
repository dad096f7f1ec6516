#pragma once

#include "core/common/Result.h"
#include "gui/testing/TestingContext.h"

#include <QWidget>

class QLabel;
class SkinButton;

// The introduction of a test: its name and description, then the start of
// the run; comes back as "not finished" when the runner is closed early.
class IntroWindow : public QWidget {
    Q_OBJECT
public:
    explicit IntroWindow(const TestingContext& context);

    // Starts a run of the chosen bank: counters reset, answer log emptied,
    // bank loaded and shuffled. A bank that cannot be used says why.
    Status prepare();

    // Shows the window again after the runner was left before the end.
    void showNotFinished();

signals:
    void startRequested();
    // The window is closing, however: the run, if one began, is over and
    // leaves its mark.
    void left();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void startRun();
    void returnAfterAbandon();
    void exitWithoutTesting();

    TestingContext context_;
    QLabel* nameLabel_;
    QLabel* descriptionLabel_;
    QLabel* notFinishedLabel_;
    SkinButton* startButton_;
    SkinButton* exitButton_;
    SkinButton* returnButton_;
    bool abandonedRun_ = false; // shown "not finished": leaving sounds the close
};
