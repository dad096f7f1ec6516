#include "core/testing/PictureZoom.h"

#include <algorithm>

PictureZoom::PictureZoom(int naturalWidth, int naturalHeight)
    : naturalWidth_(naturalWidth)
    , naturalHeight_(naturalHeight)
{
}

void PictureZoom::fitWithin(int clientWidth, int clientHeight)
{
    roomWidth_ = clientWidth;
    roomHeight_ = clientHeight;
    if (!fits(percent_, stepped_)) {
        percent_ = largestFitting(percent_);
        zoomOutEnabled_ = percent_ != kFloorPercent;
    }
}

void PictureZoom::zoomOut()
{
    stepped_ = true;
    if (percent_ != kFloorPercent)
        percent_ -= 10;
    if (percent_ == kFloorPercent)
        zoomOutEnabled_ = false;
    zoomInEnabled_ = true;
}

void PictureZoom::zoomIn()
{
    if (!canZoomIn())
        return;
    stepped_ = true;
    percent_ += 10;
    zoomOutEnabled_ = percent_ != kFloorPercent;
}

void PictureZoom::toggle()
{
    stepped_ = true;
    const int full = largestFitting(100);
    if (percent_ == full) {
        percent_ = kFloorPercent;
        zoomInEnabled_ = true;
        zoomOutEnabled_ = false;
    } else {
        percent_ = full;
        zoomOutEnabled_ = full != kFloorPercent;
        zoomInEnabled_ = false;
    }
}

bool PictureZoom::fits(int percent, bool stepped) const
{
    const Layout l = layoutAt(percent, stepped);
    return l.clientWidth <= roomWidth_ && l.clientHeight <= roomHeight_;
}

int PictureZoom::largestFitting(int ceiling) const
{
    // Steps keep the tens of the start, so the floor and 100 are both on them.
    int percent = ceiling;
    while (percent > kFloorPercent && !fits(percent, true))
        percent -= 10;
    return std::max(percent, kFloorPercent);
}

PictureZoom::Layout PictureZoom::layoutAt(int percent, bool stepped) const
{
    Layout l{};
    l.pictureWidth = static_cast<int>(static_cast<long long>(percent) * naturalWidth_ / 100);
    l.pictureHeight = static_cast<int>(static_cast<long long>(percent) * naturalHeight_ / 100);
    l.clientWidth = l.pictureWidth + 100;
    l.clientHeight = l.pictureHeight + 495 + (stepped ? 10 : 0);
    const bool wide = l.clientWidth > 2890;
    l.zoomOutCaption = wide ? QStringLiteral("уменьшить") : QStringLiteral("-");
    l.zoomInCaption = wide ? QStringLiteral("увеличить") : QStringLiteral("+");
    l.buttonTop = l.pictureHeight + 15;
    l.buttonWidth = l.pictureWidth / 2 - 10;
    l.zoomInLeft = l.pictureWidth / 2 + 20;
    l.buttonHeight = l.clientHeight - 10 - l.pictureHeight - 15 - 10;
    return l;
}

QString scrollCaption(const QString& caption)
{
    return caption.isEmpty() ? caption : caption.mid(1) + caption.front();
}

QString pictureCaptionText()
{
    return QStringLiteral("Рисунок для самостоятельного ответа.    ");
}
