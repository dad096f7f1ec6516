#pragma once

#include "gui/testing/TestingContext.h"

#include <QWidget>

class QListWidget;
class QTimer;
class SkinButton;

// The signed-in user's marks for the 14 tests of the course.
class BoardWindow : public QWidget {
    Q_OBJECT
public:
    explicit BoardWindow(const TestingContext& context);

public slots:
    // One second after opening the board's tune starts, looping; the
    // timer's handler, which tests call.
    void startTune();

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void leave();

    TestingContext context_;
    QListWidget* testNames_;
    QListWidget* markWords_;
    SkinButton* returnButton_;
    QTimer* tuneTimer_;
};
