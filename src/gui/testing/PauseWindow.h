#pragma once

#include <QDialog>

class AppContext;
class SkinButton;

// The breather between two questions; the runner stops its countdown meanwhile.
class PauseWindow : public QDialog {
    Q_OBJECT
public:
    // `pausesLeftText` says how many pauses the student has after this one.
    PauseWindow(AppContext& context, const QString& pausesLeftText);

    void done(int result) override;

protected:
    void reject() override { } // only the button ends the pause, neither Esc nor the window manager

private:
    AppContext& context_;
    SkinButton* continueButton_;
};
