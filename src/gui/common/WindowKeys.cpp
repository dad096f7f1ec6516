#include "gui/common/WindowKeys.h"

#include "core/common/SoftAssert.h"

#include <QAbstractButton>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolTip>
#include <QWidget>

namespace {

QAbstractButton* firstAvailable(const QList<QAbstractButton*>& buttons)
{
    for (QAbstractButton* button : buttons) {
        if (button->isVisible() && button->isEnabled())
            return button;
    }
    return nullptr;
}

// The keypad's Enter is the same key to the user.
int sameKey(int key)
{
    return key == Qt::Key_Enter ? Qt::Key_Return : key;
}

} // namespace

WindowKeys::WindowKeys(QWidget* window)
    : QObject(window)
    , window_(window)
{
    window_->installEventFilter(this);
}

void WindowKeys::setEnterButtons(const QList<QAbstractButton*>& buttons)
{
    enter_ = buttons;
    watchToolTips(buttons);
}

void WindowKeys::setEscapeButtons(const QList<QAbstractButton*>& buttons)
{
    escape_ = buttons;
    watchToolTips(buttons);
}

void WindowKeys::setKeyAction(int key, const std::function<void()>& action)
{
    actions_.insert(sameKey(key), action);
}

void WindowKeys::passEnterFrom(QWidget* control)
{
    enterPassers_.append(control);
    control->installEventFilter(this);
}

void WindowKeys::setTabOrder(const QList<QWidget*>& controls)
{
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
}

void WindowKeys::watchToolTips(const QList<QAbstractButton*>& buttons)
{
    for (QAbstractButton* button : buttons)
        button->installEventFilter(this);
}

QString WindowKeys::toolTipOf(QAbstractButton* button) const
{
    LUMORA_ASSERT(button, return {});
    QStringList keys;
    if (firstAvailable(enter_) == button)
        keys << QStringLiteral("Enter");
    if (firstAvailable(escape_) == button)
        keys << QStringLiteral("Esc");
    const QString name = button->toolTip().isEmpty() ? button->text() : button->toolTip();
    return keys.isEmpty() ? name : name + QStringLiteral(" (") + keys.join(QStringLiteral(", ")) + QLatin1Char(')');
}

std::function<void()> WindowKeys::actionFor(int key) const
{
    QAbstractButton* button = nullptr;
    if (key == Qt::Key_Return) {
        // Outside a dialog a push button leaves Enter unused.
        auto* focused = qobject_cast<QPushButton*>(window_->focusWidget());
        button = focused && focused->isVisible() && focused->isEnabled() ? focused : nullptr;
        if (!button)
            button = firstAvailable(enter_);
    } else if (key == Qt::Key_Escape) {
        button = firstAvailable(escape_);
    }
    if (button)
        return [button] { button->click(); };
    return actions_.value(key);
}

void WindowKeys::focusDefaultIfNothingFocused()
{
    const QWidget* focused = window_->focusWidget();
    if (focused && focused != window_ && focused->isVisible() && focused->isEnabled())
        return;
    if (QAbstractButton* button = firstAvailable(enter_))
        button->setFocus(Qt::OtherFocusReason);
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window_) {
        if (event->type() == QEvent::KeyPress && enterPassers_.contains(watched)) {
            const int key = sameKey(static_cast<QKeyEvent*>(event)->key());
            return key == Qt::Key_Return && takeKey(static_cast<QKeyEvent*>(event));
        }
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (event->type() == QEvent::ToolTip && button && (enter_.contains(button) || escape_.contains(button))) {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), toolTipOf(button), button);
            return true;
        }
        return false;
    }
    switch (event->type()) {
    case QEvent::Show:
        focusDefaultIfNothingFocused();
        return false;
    case QEvent::KeyPress:
        // Only what the focused control left unused arrives here.
        return takeKey(static_cast<QKeyEvent*>(event));
    default:
        return false;
    }
}

bool WindowKeys::takeKey(const QKeyEvent* key)
{
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const std::function<void()> action = actionFor(sameKey(key->key()));
    if (!action)
        return false;
    if (!key->isAutoRepeat())
        action();
    return true;
}
