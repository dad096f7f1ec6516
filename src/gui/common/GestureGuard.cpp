#include "gui/common/GestureGuard.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStyleHints>
#include <QTextEdit>

namespace {

// An X server stamps the release and the press of one repeat with the same
// time, give or take a millisecond; no finger lifts a key and presses it
// again as quickly.
constexpr quint64 kRepeatGapMs = 20;

bool isTextBox(const QWidget* widget)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(widget))
        return !line->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(widget))
        return !text->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
        return !plain->isReadOnly();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(widget))
        return !spin->isReadOnly();
    return false;
}

// What a text box takes as typing, not as a command.
bool typesIntoTextBox(const QWidget* receiver, const QKeyEvent& key)
{
    if (!isTextBox(receiver) || (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return false;
    default:
        return true;
    }
}

// Tool tips and drop-down lists come and go under the pointer as part of the
// gesture that opened them.
bool isWindowOfItsOwn(const QWidget* widget)
{
    return widget->isWindow() && (widget->windowType() == Qt::Window || widget->windowType() == Qt::Dialog);
}

} // namespace

GestureGuard::GestureGuard(QObject* parent)
    : QObject(parent)
    , clock_([this] { return steady_.elapsed(); })
{
    steady_.start();
    QCoreApplication::instance()->installEventFilter(this);
}

GestureGuard::~GestureGuard()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

void GestureGuard::contentReplaced()
{
    replacedAt_ = clock_();
    pressSinceReplaced_ = false;
    keysSinceReplaced_.clear();
    for (Release& release : releases_)
        release.pressedSinceReplaced = false;
}

bool GestureGuard::settling() const
{
    return replacedAt_ && clock_() - *replacedAt_ < QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

bool GestureGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
        if (isWindowOfItsOwn(widget))
            contentReplaced();
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return !passPress();
    case QEvent::MouseButtonRelease:
        return !passMouseRelease(widget, static_cast<QMouseEvent*>(event)->buttons());
    case QEvent::ShortcutOverride:
        if (passKey(widget, static_cast<QKeyEvent*>(event)))
            return false;
        // Taken by the receiver, the key that is about to be ignored acts as
        // no shortcut either.
        event->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return !passKey(widget, static_cast<QKeyEvent*>(event));
    default:
        return false;
    }
}

bool GestureGuard::passPress()
{
    if (settling())
        return false;
    pressSinceReplaced_ = true;
    return true;
}

bool GestureGuard::passMouseRelease(QWidget* receiver, Qt::MouseButtons stillHeld)
{
    const bool pressedSinceReplaced = pressSinceReplaced_;
    if (stillHeld == Qt::NoButton)
        pressSinceReplaced_ = false;
    if (!pressedSinceReplaced)
        releaseUnclicked(receiver);
    return pressedSinceReplaced;
}

bool GestureGuard::passKey(QWidget* receiver, QKeyEvent* key)
{
    if (typesIntoTextBox(receiver, *key))
        return true;
    const int code = key->key();
    // A repeat belongs to the press that began it, and no shortcut acts on it.
    if (key->isAutoRepeat())
        return key->type() != QEvent::ShortcutOverride && keysSinceReplaced_.contains(code);
    if (key->type() != QEvent::KeyRelease && repeatsLastRelease(*key))
        return passUnmarkedRepeat(receiver, key);
    switch (key->type()) {
    case QEvent::ShortcutOverride:
        return !settling();
    case QEvent::KeyPress:
        if (settling())
            return false;
        keysSinceReplaced_.insert(code);
        return true;
    default: {
        const bool pressedSinceReplaced = keysSinceReplaced_.contains(code);
        keysSinceReplaced_.remove(code);
        noteRelease(*key, pressedSinceReplaced);
        if (!pressedSinceReplaced)
            releaseUnclicked(receiver);
        return pressedSinceReplaced;
    }
    }
}

// The key was never let go: it goes on as the repeat it is, to the receivers
// of the press that began it only.
bool GestureGuard::passUnmarkedRepeat(QWidget* receiver, QKeyEvent* key)
{
    const int code = key->key();
    if (!releases_.value(code).pressedSinceReplaced)
        return false;
    keysSinceReplaced_.insert(code);
    if (key->type() == QEvent::KeyPress) {
        QKeyEvent repeat(QEvent::KeyPress, code, key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
            key->nativeModifiers(), key->text(), true, key->count(), key->device());
        repeat.setTimestamp(key->timestamp());
        QCoreApplication::sendEvent(receiver, &repeat);
    }
    // Delivered as the repeat, the press itself goes no further.
    key->accept();
    return false;
}

bool GestureGuard::repeatsLastRelease(const QKeyEvent& key) const
{
    const auto release = releases_.constFind(key.key());
    return key.timestamp() != 0 && release != releases_.cend() && key.timestamp() >= release->timestamp
        && key.timestamp() - release->timestamp <= kRepeatGapMs;
}

void GestureGuard::noteRelease(const QKeyEvent& key, bool pressedSinceReplaced)
{
    Release& release = releases_[key.key()];
    // A release unused by its receiver comes here again for each control
    // above it, by then no longer held.
    const bool seenBefore = release.timestamp == key.timestamp() && release.pressedSinceReplaced;
    release = {key.timestamp(), pressedSinceReplaced || seenBefore};
}

// A button pressed before the window changed comes up without a click.
void GestureGuard::releaseUnclicked(QWidget* receiver)
{
    if (auto* button = qobject_cast<QAbstractButton*>(receiver))
        button->setDown(false);
}
