#include "gui/reader/AboutWindow.h"

#include "core/common/DataFiles.h"
#include "gui/common/SkinButton.h"
#include "gui/common/SkinnedFrame.h"
#include "gui/common/Twips.h"
#include "gui/common/WindowKeys.h"
#include "gui/reader/CourseBrowser.h"
#include "platform/SoundEffects.h"

#include <QCloseEvent>
#include <QTimer>

namespace {

const QColor kBackground(39, 38, 43);
constexpr int kTuneDelayMs = 3000;

CourseBrowser* addPage(QWidget* window, const char* name, const QRect& twipsArea)
{
    auto* browser = new CourseBrowser(window);
    browser->setObjectName(QString::fromLatin1(name));
    browser->setFrameShape(QFrame::NoFrame);
    browser->setGeometry(
        twips(twipsArea.x()), twips(twipsArea.y()), twips(twipsArea.width()), twips(twipsArea.height()));
    return browser;
}

} // namespace

AboutWindow::AboutWindow(const ReaderContext& context)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , context_(context)
{
    setObjectName(QStringLiteral("frmWebABOUT"));
    setWindowTitle(QStringLiteral("О программе и создателях"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twips(7680), twips(8370));
    SkinnedFrame::centreOnScreen(this);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kBackground);
    setPalette(colours);
    setAutoFillBackground(true);

    // Both pages stand partly outside the window: only the lower part of the
    // upper page and the middle of the lower one show.
    upperPage_ = addPage(this, "brOUser2", QRect(-180, -2430, 8340, 9420));
    lowerPage_ = addPage(this, "brOUser3", QRect(-2475, 5265, 12165, 2400));

    returnButton_ = new SkinButton(
        context_.app.skinFolder(), QStringLiteral("help"), QStringLiteral("return"), QStringLiteral("Вернуться"), this);
    returnButton_->setObjectName(QStringLiteral("Комманда1"));
    returnButton_->move(twips(1298), twips(7730));
    connect(returnButton_, &SkinButton::clicked, this, &QWidget::close);
    auto* keys = new WindowKeys(this);
    keys->setEnterButtons({returnButton_});
    keys->setEscapeButtons({returnButton_});

    tuneDelay_ = new QTimer(this);
    tuneDelay_->setObjectName(QStringLiteral("TIMer"));
    tuneDelay_->setInterval(kTuneDelayMs);
    connect(tuneDelay_, &QTimer::timeout, this, &AboutWindow::startTune);

    // Loading.
    returnButton_->showNormalBitmap();
    upperPage_->showFile(context_.app.data().file(datafiles::aboutProgram()));
    lowerPage_->showFile(context_.app.data().file(datafiles::aboutMakers()));
    tuneDelay_->start();
}

void AboutWindow::startTune()
{
    context_.app.sounds.play(Effect::Pause);
    tuneDelay_->stop(); // once per opening
}

void AboutWindow::closeEvent(QCloseEvent* event)
{
    tuneDelay_->stop();
    context_.app.sounds.play(Effect::Close);
    emit closed();
    event->accept();
}
