#include "gui/common/SkinnedFrame.h"

#include "gui/common/AppContext.h"
#include "gui/common/Backdrop.h"
#include "gui/common/PictureButton.h"
#include "gui/common/WindowDrag.h"
#include "platform/SoundEffects.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

QRect availableArea(const QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

SkinnedFrame::SkinnedFrame(QWidget* window, AppContext& context, int titleBandHeight)
    : QObject(window)
    , window_(window)
    , context_(context)
    , titleBand_(titleBandHeight)
    , drag_(new WindowDrag(window))
{
    window_->setWindowFlag(Qt::FramelessWindowHint);
    window_->installEventFilter(this);
}

void SkinnedFrame::addDragAreas(const QList<QWidget*>& areas)
{
    drag_->addAreas(areas);
}

void SkinnedFrame::addCornerButtons()
{
    const CornerButtons corner = CornerButtons::attach(window_);
    minimise_ = corner.minimise;
    close_ = corner.close;
    connect(minimise_, &PictureButton::clicked, this, [this] {
        context_.sounds.play(Effect::Click);
        hintsAskIconic_ = true;
        window_->showMinimized();
    });
    connect(close_, &PictureButton::clicked, this, &SkinnedFrame::closeClicked);
}

void SkinnedFrame::centreOnScreen(QWidget* window)
{
    const QRect area = availableArea(window);
    if (area.isValid())
        window->move(area.center() - window->rect().center());
}

void SkinnedFrame::present(QWidget* window)
{
    // Minimised by its own picture and restored by the window manager since,
    // a window is still minimised to the toolkit, and its hints still ask the
    // window manager to map it iconic: clearing the state, on the widget and
    // on its native window alike, rewrites them before it is mapped again.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    QWindow* handle = window->windowHandle();
    if (handle)
        handle->setWindowStates(handle->windowStates() & ~Qt::WindowMinimized);
    // Once the toolkit has heard of the window manager's restore, it no longer
    // rewrites those hints, and the window would come back iconic: a hidden
    // window minimised by its picture gets a new native window instead.
    auto* frame = window->findChild<SkinnedFrame*>(QString(), Qt::FindDirectChildrenOnly);
    if (frame && frame->hintsAskIconic_ && handle && !window->isVisible()) {
        handle->destroy();
        frame->hintsAskIconic_ = false;
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void SkinnedFrame::placeInsideScreen(QWidget* window, QPoint wanted)
{
    const QRect area = availableArea(window);
    if (area.isValid()) {
        const QSize size = window->frameGeometry().size();
        wanted.setX(std::clamp(wanted.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())));
        wanted.setY(std::clamp(wanted.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height())));
    }
    window->move(wanted);
}

QSize SkinnedFrame::roomInsideScreen(const QWidget* window)
{
    const QSize frame = window->frameGeometry().size() - window->size();
    return availableArea(window).size() - frame;
}

bool SkinnedFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::Paint) {
        // Painted before the window's own paint handler, which draws on top.
        QPainter painter(window_);
        backdrop::paint(painter, window_->rect(), titleBand_);
    } else if (watched == window_ && event->type() == QEvent::Resize && close_) {
        CornerButtons{minimise_, close_}.place(window_);
    }
    return false;
}
