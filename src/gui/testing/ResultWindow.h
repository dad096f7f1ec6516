#pragma once

#include "gui/testing/TestingContext.h"

#include <QWidget>

class QLabel;
class SkinButton;
class SkinnedFrame;

// The mark of the finished run with its word, comment, percent and time, and
// the way into the review of errors when that is allowed.
class ResultWindow : public QWidget {
    Q_OBJECT
public:
    explicit ResultWindow(const TestingContext& context);

    // Fills the window from the finished run and shows it.
    void open();

signals:
    void errorReviewRequested();
    // The window is left: the run is over and leaves its mark.
    void left();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void leave(bool byButton);

    TestingContext context_;
    SkinnedFrame* frame_;
    QLabel* title_;
    QLabel* markWord_;
    QLabel* percent_;
    QLabel* timeSpent_;
    QLabel* comment_;
    SkinButton* returnButton_;
    SkinButton* errorsButton_;
    bool leaving_ = false;
};
