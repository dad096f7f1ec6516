#pragma once

#include "gui/testing/TestingContext.h"

#include <QComboBox>
#include <QWidget>

class QLabel;
class SkinButton;

// A drop-down list that says when it is being opened.
class TitleList : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void showPopup() override;

signals:
    void opening();
};

// The choice of a test from the catalogue, with its description; stays
// loaded (hidden) while a test runs, so the choice is kept.
class TestChoiceWindow : public QWidget {
    Q_OBJECT
public:
    explicit TestChoiceWindow(const TestingContext& context);

signals:
    // The run's bankFile names the chosen test's bank.
    void startRequested();
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void choose(int index);
    void startTest();
    void leave();

    TestingContext context_;
    TitleList* titleList_;
    QLabel* description_;
    QLabel* statusLine_;
    SkinButton* startButton_;
    SkinButton* backButton_;
};
