#include "gui/common/SkinSet.h"

#include "gui/common/SkinButton.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QMouseEvent>

SkinSet::SkinSet(QWidget* window, QLabel* statusLine, QString neutralText)
    : QObject(window)
    , window_(window)
    , statusLine_(statusLine)
    , neutralText_(std::move(neutralText))
{
    window_->setMouseTracking(true);
    window_->installEventFilter(this);
}

void SkinSet::add(SkinButton* button)
{
    buttons_.append(button);
    button->installEventFilter(this);
    connect(button, &SkinButton::pointerMoved, this, [this, button] { light(button); });
}

void SkinSet::addPlainArea(QWidget* area)
{
    plainAreas_.append(area);
    area->setMouseTracking(true);
    area->installEventFilter(this);
}

void SkinSet::addHintedControl(QWidget* control, const QString& hint)
{
    hintedControls_.insert(control, hint);
    control->setMouseTracking(true);
    control->installEventFilter(this);
}

void SkinSet::showHintOf(QWidget* control)
{
    showAllNormal();
    if (statusLine_)
        statusLine_->setText(hintedControls_.value(control));
}

void SkinSet::showAllNormal()
{
    for (SkinButton* button : std::as_const(buttons_))
        button->showNormalBitmap();
}

void SkinSet::resetToNeutral()
{
    showAllNormal();
    if (statusLine_)
        statusLine_->setText(neutralText_);
}

void SkinSet::light(SkinButton* button)
{
    for (SkinButton* other : std::as_const(buttons_)) {
        if (other != button)
            other->showNormalBitmap();
    }
    button->showHoverBitmap();
    if (statusLine_)
        statusLine_->setText(button->hint());
}

bool SkinSet::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        auto* button = qobject_cast<SkinButton*>(watched);
        if (button && buttons_.contains(button) && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)) {
            // A dialog being shown sends a FocusIn of this kind to a button
            // that does not have the focus yet: no Tab was pressed.
            if (event->type() == QEvent::FocusIn && button->hasFocus())
                light(button);
            else if (event->type() == QEvent::FocusOut)
                resetToNeutral();
        }
        return false;
    }
    const bool pointer = event->type() == QEvent::MouseMove || event->type() == QEvent::Enter;
    if (pointer && hintedControls_.contains(static_cast<QWidget*>(watched))) {
        showHintOf(static_cast<QWidget*>(watched));
        return false;
    }
    if (event->type() == QEvent::MouseMove && (watched == window_ || plainAreas_.contains(watched))) {
        // A move that bubbled up from a button or a hinted control is that
        // control's own business.
        QWidget* under
            = window_->childAt(window_->mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition().toPoint()));
        const bool overButton
            = std::any_of(buttons_.cbegin(), buttons_.cend(), [under](const SkinButton* b) { return b == under; });
        if (hintedControls_.contains(under))
            showHintOf(under);
        else if (!overButton)
            resetToNeutral();
    }
    return false;
}
