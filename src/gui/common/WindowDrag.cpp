#include "gui/common/WindowDrag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

WindowDrag::WindowDrag(QWidget* window, const QList<QWidget*>& areas)
    : QObject(window)
    , window_(window)
{
    window_->installEventFilter(this);
    addAreas(areas);
}

void WindowDrag::addAreas(const QList<QWidget*>& areas)
{
    for (QWidget* area : areas) {
        areas_.append(area);
        area->installEventFilter(this);
    }
}

bool WindowDrag::startsDrag(QObject* watched, const QPoint& globalPos) const
{
    if (areas_.contains(watched))
        return true;
    if (watched != window_)
        return false;
    // Presses that bubble up from other controls do not move the window.
    QWidget* under = window_->childAt(window_->mapFromGlobal(globalPos));
    return under == nullptr || areas_.contains(under);
}

bool WindowDrag::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint global = mouse->globalPosition().toPoint();
        if (!startsDrag(watched, global))
            return false;
        // The window manager's move ends only at a left-button release, so
        // the other buttons move the window here, until their own release.
        QWindow* handle = window_->windowHandle();
        const bool systemMove = mouse->button() == Qt::LeftButton && handle && handle->startSystemMove();
        manual_ = !systemMove;
        grabOffset_ = global - window_->pos();
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (manual_ && mouse->buttons() != Qt::NoButton) {
            window_->move(mouse->globalPosition().toPoint() - grabOffset_);
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonRelease:
        manual_ = false;
        return false;
    default:
        return false;
    }
}
