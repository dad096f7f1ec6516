#include "gui/testing/PictureViewerWindow.h"

#include "core/common/DataFiles.h"
#include "core/common/DataPath.h"
#include "gui/common/AppContext.h"
#include "gui/common/SkinnedFrame.h"
#include "gui/common/WindowKeys.h"
#include "gui/common/Twips.h"
#include "gui/common/WindowDrag.h"
#include "platform/SoundEffects.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

namespace {

// Shown in place of a picture that is missing or refused, so the viewer still
// has something to size itself by.
QPixmap placeholder(const QString& name)
{
    QPixmap pixmap(360, 200);
    pixmap.fill(QColor(0xf0, 0xf0, 0xf0));
    QPainter painter(&pixmap);
    painter.setPen(QPen(QColor(0x90, 0x90, 0x90), 2, Qt::DashLine));
    painter.drawRect(pixmap.rect().adjusted(2, 2, -3, -3));
    painter.setPen(Qt::black);
    QFont font = painter.font();
    font.setPointSize(11);
    painter.setFont(font);
    painter.drawText(pixmap.rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap,
        QStringLiteral("Рисунок «%1» не найден.").arg(name));
    return pixmap;
}

} // namespace

PictureViewerWindow::PictureViewerWindow(AppContext& context)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
    , context_(context)
    , captionText_(pictureCaptionText())
{
    setObjectName(QStringLiteral("PICview"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Shown beside a question, it leaves the keyboard to the answers.
    setAttribute(Qt::WA_ShowWithoutActivating);

    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("Image1"));
    picture_->setScaledContents(true);
    picture_->installEventFilter(this);
    new WindowDrag(this, {picture_});

    zoomOutButton_ = new QPushButton(QStringLiteral("уменьшить"), this);
    zoomOutButton_->setObjectName(QStringLiteral("comm1"));
    zoomInButton_ = new QPushButton(QStringLiteral("увеличить"), this);
    zoomInButton_->setObjectName(QStringLiteral("comm2"));
    connect(zoomOutButton_, &QPushButton::clicked, this, &PictureViewerWindow::zoomOut);
    connect(zoomInButton_, &QPushButton::clicked, this, &PictureViewerWindow::zoomIn);
    (new WindowKeys(this))->setKeyAction(Qt::Key_Escape, [this] { close(); });

    captionTimer_ = new QTimer(this);
    captionTimer_->setObjectName(QStringLiteral("timer"));
    captionTimer_->setInterval(200);
    connect(captionTimer_, &QTimer::timeout, this, &PictureViewerWindow::scrollCaption);
}

PictureViewerWindow::~PictureViewerWindow() = default;

void PictureViewerWindow::open(const QString& pictureName, QWidget* owner)
{
    pictureName_ = pictureName;
    // A tool window of the window it belongs to: the window manager keeps it
    // above that window, where the keyboard stays (a plain window cannot be
    // marked as another one's).
    if (owner && parentWidget() != owner->window())
        setParent(owner->window(), (windowFlags() & ~Qt::WindowType_Mask) | Qt::Tool);
    const QPixmap picture = loadPicture();
    zoom_ = std::make_unique<PictureZoom>(toTwips(picture.width()), toTwips(picture.height()));
    layOut();
    setWindowTitle(captionText_);
    show();
    // Placed once shown, when the size of its title bar and frame is known.
    SkinnedFrame::placeInsideScreen(this, owner ? owner->frameGeometry().topRight() + QPoint(8, 0) : pos());
    captionTimer_->start();
}

QPixmap PictureViewerWindow::loadPicture() const
{
    // Picture names come from files other computers may write.
    if (pictureName_.isEmpty() || !datapath::staysInside(pictureName_))
        return placeholder(pictureName_);
    const QPixmap picture(context_.data().file(datafiles::questionPicture(pictureName_)));
    return picture.isNull() ? placeholder(pictureName_) : picture;
}

void PictureViewerWindow::layOut()
{
    const QSize room = SkinnedFrame::roomInsideScreen(this);
    zoom_->fitWithin(toTwips(room.width()), toTwips(room.height()));
    const PictureZoom::Layout l = zoom_->layout();
    picture_->setPixmap(loadPicture()); // read anew at every step, as the file may have changed
    picture_->setGeometry(twips(10), twips(10), twips(l.pictureWidth), twips(l.pictureHeight));
    setFixedSize(twips(l.clientWidth), twips(l.clientHeight));
    zoomOutButton_->setText(l.zoomOutCaption);
    zoomInButton_->setText(l.zoomInCaption);
    zoomOutButton_->setGeometry(twips(10), twips(l.buttonTop), twips(l.buttonWidth), twips(l.buttonHeight));
    zoomInButton_->setGeometry(twips(l.zoomInLeft), twips(l.buttonTop), twips(l.buttonWidth), twips(l.buttonHeight));
    zoomOutButton_->setEnabled(zoom_->canZoomOut());
    zoomInButton_->setEnabled(zoom_->canZoomIn());
    // Zooming stops where the window fills the screen, so a window that grew
    // fits: moved inside, it keeps its close box and buttons on the screen.
    if (isVisible())
        SkinnedFrame::placeInsideScreen(this, pos());
}

void PictureViewerWindow::zoomOut()
{
    context_.sounds.play(Effect::Click);
    zoom_->zoomOut();
    layOut();
}

void PictureViewerWindow::zoomIn()
{
    context_.sounds.play(Effect::Click);
    zoom_->zoomIn();
    layOut();
}

void PictureViewerWindow::toggleZoom()
{
    zoom_->toggle();
    layOut();
}

void PictureViewerWindow::scrollCaption()
{
    captionText_ = ::scrollCaption(captionText_);
    setWindowTitle(captionText_);
}

void PictureViewerWindow::closeEvent(QCloseEvent* event)
{
    captionTimer_->stop();
    context_.sounds.play(Effect::Click);
    event->accept();
}

bool PictureViewerWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == picture_ && event->type() == QEvent::MouseButtonDblClick) {
        toggleZoom();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
