#include "IconPainter.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// The drawing is laid out on a 256-unit square and scaled to the wanted size.
constexpr qreal kDesign = 256;
constexpr qreal kLampRadius = 21;
constexpr qreal kLampX = 128;

struct Lamp {
    qreal y;
    QColor dark;
    QColor lit; // invalid: the lamp is dark
};

void paintMast(QPainter& painter)
{
    painter.setPen(QPen(QColor(0x2a, 0x2e, 0x34), 4));
    painter.setBrush(QColor(0x9a, 0xa4, 0xae));
    painter.drawRect(QRectF(114, 176, 28, 64));
    painter.setBrush(QColor(0x5c, 0x64, 0x6e));
    painter.drawRoundedRect(QRectF(86, 234, 84, 18), 4, 4);
}

void paintHead(QPainter& painter)
{
    QPainterPath head;
    head.addRoundedRect(QRectF(78, 4, 100, 194), 48, 48);
    painter.setPen(QPen(QColor(0x7c, 0x86, 0x92), 5));
    painter.setBrush(QColor(0x1b, 0x1e, 0x23));
    painter.drawPath(head);
}

void paintLamp(QPainter& painter, const Lamp& lamp, bool withVisor)
{
    const QPointF centre(kLampX, lamp.y);
    if (lamp.lit.isValid()) {
        QRadialGradient glow(centre, kLampRadius);
        glow.setColorAt(0, QColor(0xf4, 0xff, 0xf4));
        glow.setColorAt(0.35, lamp.lit.lighter(140));
        glow.setColorAt(1, lamp.lit);
        painter.setBrush(glow);
    } else {
        painter.setBrush(lamp.dark);
    }
    painter.setPen(QPen(QColor(0x05, 0x06, 0x08), 3));
    painter.drawEllipse(centre, kLampRadius, kLampRadius);
    if (!withVisor)
        return;
    // The hood over the lamp that shades it from the sun.
    painter.setPen(QPen(QColor(0x48, 0x50, 0x5a), 5, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    constexpr qreal kReach = kLampRadius + 7;
    painter.drawArc(QRectF(centre.x() - kReach, centre.y() - kReach, 2 * kReach, 2 * kReach), 25 * 16, 130 * 16);
}

void paintPencil(QPainter& painter)
{
    painter.save();
    painter.translate(176, 196);
    painter.rotate(-45);
    // Along the x axis from the tip at -62 to the end at 62, 30 units thick.
    painter.setPen(QPen(QColor(0x2a, 0x2e, 0x34), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(0xf0, 0xb4, 0x28));
    painter.drawRect(QRectF(-30, -15, 76, 30));
    painter.setBrush(QColor(0xe0, 0x70, 0x70));
    painter.drawRoundedRect(QRectF(46, -15, 16, 30), 4, 4);
    QPainterPath wood;
    wood.moveTo(-30, -15);
    wood.lineTo(-62, 0);
    wood.lineTo(-30, 15);
    wood.closeSubpath();
    painter.setBrush(QColor(0xf2, 0xd6, 0xa8));
    painter.drawPath(wood);
    QPainterPath lead;
    lead.moveTo(-50, -6);
    lead.lineTo(-62, 0);
    lead.lineTo(-50, 6);
    lead.closeSubpath();
    painter.setBrush(QColor(0x2a, 0x2e, 0x34));
    painter.drawPath(lead);
    painter.restore();
}

} // namespace

QImage paintProgramIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / kDesign, size / kDesign);
    paintMast(painter);
    paintHead(painter);
    const Lamp lamps[] = {
        {47, QColor(0x1c, 0x4a, 0x2a), QColor(0x22, 0xc8, 0x55)},
        {99, QColor(0x5e, 0x4c, 0x12), QColor()},
        {151, QColor(0x5a, 0x1a, 0x1a), QColor()},
    };
    // Below 32 pixels the hoods would only blur the lamps.
    for (const Lamp& lamp : lamps)
        paintLamp(painter, lamp, size >= 32);
    return image;
}

QImage paintEditorIcon(int size)
{
    QImage image = paintProgramIcon(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / kDesign, size / kDesign);
    paintPencil(painter);
    return image;
}
