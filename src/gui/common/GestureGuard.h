#pragma once

#include <QElapsedTimer>
#include <QHash>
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
//
// A key held down acts on its press only. Its repeats reach the receivers as
// repeats even where the platform leaves them unmarked: an X server repeats a
// key as a release and a press stamped with the same time, and a program read
// too late takes them for a new press.
//
// Typing into a text box answers nothing: its letters, digits and editing
// keys always go through. Enter, Esc and keys with Ctrl or Alt there obey the
// rule as every other key does.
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
    // The last plain release of a key, until its next press.
    struct Release {
        quint64 timestamp = 0;
        bool pressedSinceReplaced = false;
    };

    bool settling() const;
    bool passPress();
    bool passMouseRelease(QWidget* receiver, Qt::MouseButtons stillHeld);
    bool passKey(QWidget* receiver, QKeyEvent* key);
    bool passUnmarkedRepeat(QWidget* receiver, QKeyEvent* key);
    bool repeatsLastRelease(const QKeyEvent& key) const;
    void noteRelease(const QKeyEvent& key, bool pressedSinceReplaced);
    static void releaseUnclicked(QWidget* receiver);

    QElapsedTimer steady_;
    Clock clock_;
    std::optional<qint64> replacedAt_;
    bool pressSinceReplaced_ = false;
    QSet<int> keysSinceReplaced_; // pressed since the last replacement, not yet released
    QHash<int, Release> releases_;
};
