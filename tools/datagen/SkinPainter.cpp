#include "SkinPainter.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// Room kept between the caption and the plate's rim on either side.
constexpr int kCaptionMargin = 10;
// Below this a caption wraps rather than shrinks further.
constexpr int kSmallestCaption = 10;

QFont captionFont(int pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

int fittingCaptionSize(const QString& caption, int width, int height)
{
    int size = qMax(kSmallestCaption, qMin(height / 2 - 2, 15));
    while (size > kSmallestCaption
        && QFontMetrics(captionFont(size)).horizontalAdvance(caption) > width - 2 * kCaptionMargin)
        --size;
    return size;
}

QImage paintSkinButton(const QString& caption, int width, int height, const QColor& ground, int captionSize, bool lit)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(ground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient plate(0, 0, 0, height);
    plate.setColorAt(0, lit ? QColor(0x5b, 0x8c, 0xd6) : QColor(0x3a, 0x5a, 0x8c));
    plate.setColorAt(1, lit ? QColor(0x2c, 0x55, 0x96) : QColor(0x1f, 0x35, 0x5a));
    QPainterPath path;
    path.addRoundedRect(QRectF(1.5, 1.5, width - 3, height - 3), 7, 7);
    painter.fillPath(path, plate);
    painter.setPen(QPen(lit ? QColor(0xff, 0xd5, 0x4a) : QColor(0x8a, 0xa0, 0xc0), lit ? 2.5 : 1.5));
    painter.drawPath(path);
    painter.setFont(captionFont(captionSize));
    painter.setPen(lit ? QColor(0xff, 0xf3, 0xc4) : QColor(0xe8, 0xee, 0xf8));
    painter.drawText(
        QRect(kCaptionMargin, 0, width - 2 * kCaptionMargin, height), Qt::AlignCenter | Qt::TextWordWrap, caption);
    return image;
}
