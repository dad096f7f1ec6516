#include "gui/common/SkinButton.h"

#include "core/common/DataPath.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

const QSize kTextButtonMinimum(90, 28);
// The yellow of the status lines: a lit rim and the keyboard focus frame.
const QColor kAccent(0xff, 0xd5, 0x4a);

} // namespace

SkinButton::SkinButton(
    const QString& skinFolder, const QString& area, const QString& name, const QString& caption, QWidget* parent)
    : QAbstractButton(parent)
    , folder_(datapath::resolve(skinFolder, area))
    , name_(name)
    , caption_(caption)
{
    setObjectName(name);
    setText(caption);
    setAccessibleName(caption);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void SkinButton::setHint(const QString& hint)
{
    hint_ = hint;
    setAccessibleDescription(hint);
}

void SkinButton::showNormalBitmap()
{
    lit_ = false;
    loadBitmap(name_ + QStringLiteral(".bmp"));
}

void SkinButton::showHoverBitmap()
{
    lit_ = true;
    loadBitmap(name_ + QStringLiteral("_move.bmp"));
}

void SkinButton::showStartingPicture(const QString& path)
{
    lit_ = false;
    bitmap_ = QPixmap(path);
    if (bitmap_.isNull()) {
        showNormalBitmap();
        return;
    }
    setFixedSize(sizeHint());
    update();
}

void SkinButton::loadBitmap(const QString& fileName)
{
    bitmap_ = QPixmap(datapath::resolve(folder_, fileName));
    setFixedSize(sizeHint());
    update();
}

QSize SkinButton::sizeHint() const
{
    if (!bitmap_.isNull())
        return bitmap_.size();
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, caption_);
    return (text + QSize(16, 10)).expandedTo(kTextButtonMinimum);
}

void SkinButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!bitmap_.isNull()) {
        painter.drawPixmap(0, 0, bitmap_);
    } else {
        painter.fillRect(rect(), lit_ ? QColor(0x35, 0x50, 0x7a) : QColor(0x22, 0x38, 0x5a));
        painter.setPen(QPen(lit_ ? kAccent : QColor(0x8a, 0xa0, 0xc0), 2));
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
        painter.setPen(lit_ ? Qt::white : QColor(0xe8, 0xee, 0xf8));
        painter.drawText(rect(), Qt::AlignCenter, caption_);
    }
    if (hasFocus()) {
        // The style's dotted frame is lost on the dark plates.
        painter.setPen(QPen(kAccent, 2, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(4, 4, -5, -5));
    }
}

void SkinButton::mouseMoveEvent(QMouseEvent* event)
{
    emit pointerMoved();
    QAbstractButton::mouseMoveEvent(event);
}

void SkinButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is not another press.
    event->accept();
}

void SkinButton::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        event->accept();
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
