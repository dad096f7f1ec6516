#pragma once

#include <QWidget>

class AppContext;
class QTimer;

// The splash: top-most for 1.5 s after sign-in, then it gives way to the
// main menu with a word of thanks.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(AppContext& context);

    // What the timer does when it fires: close, hand over, say thanks.
    void finish();

signals:
    void finished();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AppContext& context_;
    QTimer* timer_;
    bool finished_ = false;
};
