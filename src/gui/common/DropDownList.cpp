#include "gui/common/DropDownList.h"

#include <QPainter>
#include <QPolygonF>

namespace {

constexpr int kArrowRight = 10;

} // namespace

DropDownList::DropDownList(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(false);
}

void DropDownList::setColours(const QColor& background, const QColor& text)
{
    // With a border of its own the box is drawn flat in its background;
    // without one the platform style paints its bevelled gradient over it.
    setStyleSheet(QStringLiteral("QComboBox{background:%1;color:%2;border:1px solid #808080;padding-left:3px;}"
                                 "QComboBox::drop-down{border:none;width:18px;}"
                                 "QComboBox QAbstractItemView{background:%1;color:%2;"
                                 "selection-background-color:#5a6673;selection-color:%2;}")
                      .arg(background.name(), text.name()));
    arrowColour_ = text;
}

void DropDownList::showPopup()
{
    if (onOpened)
        onOpened();
    QComboBox::showPopup();
}

// The flat drop-down of the style sheet has no arrow of its own.
void DropDownList::paintEvent(QPaintEvent* event)
{
    QComboBox::paintEvent(event);
    if (!arrowColour_)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isEnabled() ? *arrowColour_ : QColor(Qt::gray));
    const QPointF tip(width() - kArrowRight, height() / 2.0 + 2.5);
    painter.drawPolygon(QPolygonF{tip + QPointF(-4.5, -5), tip + QPointF(4.5, -5), tip});
}
