#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QSet>

#include <functional>
#include <optional>

class QKeyEvent;
class QWidget;

// A gesture belongs to the window it began in. Whenever a window appears or
// goes, or a window replaces what it shows, presses and keys are ignored for
// one double-click interval of the platform, and what remains of a gesture
// begun before (the release of an earlier press, the repeats and the release
// of a key held down) is ignored until it ends. So the second click of a
// double click, a second key or a key repeat that closed one window never acts
// on the window that appears under it.
class GestureGuard : public QObject {
    Q_OBJECT
public:
    // Milliseconds on a steady clock.
    using Clock = std::function<qint64()>;

    // Watches every window of the application from now on.
    explicit GestureGuard(QObject* parent = nullptr);
    ~GestureGuard() override;

    void setClock(Clock clock) { clock_ = std::move(clock); }

    // What a window shows was replaced, as if a new window had appeared there.
    void contentReplaced();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool settling() const;
    bool passPress();
    bool passMouseRelease(QWidget* receiver, Qt::MouseButtons stillHeld);
    bool passKey(QWidget* receiver, QKeyEvent* key);
    static void releaseUnclicked(QWidget* receiver);

    QElapsedTimer steady_;
    Clock clock_;
    std::optional<qint64> replacedAt_;
    bool pressSinceReplaced_ = false;
    QSet<int> keysSinceReplaced_; // pressed since the last replacement, not yet released
};
