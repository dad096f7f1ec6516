#pragma once

#include "gui/testing/QuestionFrames.h"
#include "gui/testing/TestingContext.h"

#include <QWidget>

class QLabel;
class SkinButton;
class SkinSet;

// Pages through the wrongly answered questions of the run just finished:
// the chosen answer in red, the right one in green.
class ErrorReviewWindow : public QWidget {
    Q_OBJECT
public:
    explicit ErrorReviewWindow(const TestingContext& context);

    int errorNumber() const { return errorNumber_; }
    int errorCount() const { return errorCount_; }

signals:
    // The error on screen's picture (the run's pictureName) is wanted, or no
    // longer wanted.
    void pictureRequested();
    void pictureDismissed();
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showError();
    void page(int step);
    void showPicture();
    SkinButton* addButton(const QString& objectName, const QString& bitmap, const QString& caption);

    TestingContext context_;
    QuestionFrames frames_;
    QLabel* topicLabel_;
    SkinSet* skins_;
    SkinButton* previousButton_;
    SkinButton* nextButton_;
    SkinButton* pictureButton_;
    SkinButton* returnButton_;
    int errorNumber_ = 1;
    int errorCount_ = 0;
};
