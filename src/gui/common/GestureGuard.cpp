#include "gui/common/GestureGuard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>

namespace {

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
    const bool pressedSinceReplaced = keysSinceReplaced_.contains(key->key());
    // A repeat belongs to the press that began it.
    if (key->isAutoRepeat())
        return pressedSinceReplaced;
    switch (key->type()) {
    case QEvent::ShortcutOverride:
        return !settling();
    case QEvent::KeyPress:
        if (settling())
            return false;
        keysSinceReplaced_.insert(key->key());
        return true;
    default:
        keysSinceReplaced_.remove(key->key());
        if (!pressedSinceReplaced)
            releaseUnclicked(receiver);
        return pressedSinceReplaced;
    }
}

// A button pressed before the window changed comes up without a click.
void GestureGuard::releaseUnclicked(QWidget* receiver)
{
    if (auto* button = qobject_cast<QAbstractButton*>(receiver))
        button->setDown(false);
}
