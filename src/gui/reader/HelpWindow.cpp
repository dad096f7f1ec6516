#include "gui/reader/HelpWindow.h"

#include "core/common/DataFiles.h"
#include "gui/common/FixedFont.h"
#include "gui/common/SkinButton.h"
#include "gui/common/SkinSet.h"
#include "gui/common/SkinnedFrame.h"
#include "gui/common/Twips.h"
#include "gui/common/WindowKeys.h"
#include "gui/reader/CourseBrowser.h"
#include "platform/SoundEffects.h"

#include <QCloseEvent>
#include <QPainter>

namespace {

const QColor kBackground(54, 61, 69);

QString documentFile(HelpWindow::Document document)
{
    switch (document) {
    case HelpWindow::Document::NetworkHelp:
        return datafiles::networkHelp();
    case HelpWindow::Document::ResultsHistory:
        return datafiles::resultsHistoryCopy();
    case HelpWindow::Document::ProgramHelp:
        break;
    }
    return datafiles::programHelp();
}

} // namespace

HelpWindow::HelpWindow(const ReaderContext& context, Document document)
    : QWidget(nullptr, Qt::Window)
    , context_(context)
{
    setObjectName(QStringLiteral("frmHELP"));
    setWindowTitle(document == Document::ResultsHistory ? QStringLiteral("История сохраненных результатов тестов")
                                                        : QStringLiteral("Помощь"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(twips(9660), twips(5190));
    SkinnedFrame::centreOnScreen(this);

    browser_ = new CourseBrowser(this);
    browser_->setObjectName(QStringLiteral("WebBrowser2"));
    if (document == Document::ResultsHistory)
        browser_->setFont(fixedFont()); // its report lines are laid out in fixed columns
    returnButton_ = new SkinButton(
        context_.app.skinFolder(), QStringLiteral("help"), QStringLiteral("return"), QStringLiteral("Вернуться"), this);
    returnButton_->setObjectName(QStringLiteral("Комманда1"));
    returnButton_->showNormalBitmap();
    auto* skins = new SkinSet(this);
    skins->add(returnButton_);
    connect(returnButton_, &SkinButton::clicked, this, [this] {
        context_.app.sounds.play(Effect::Close);
        close();
    });
    auto* keys = new WindowKeys(this);
    keys->setEnterButtons({returnButton_});
    keys->setEscapeButtons({returnButton_});

    // Loading.
    layOut(true);
    browser_->showFile(context_.app.data().file(documentFile(document)));
}

void HelpWindow::layOut(bool atLoad)
{
    const int browserHeight = height() - twips(1250);
    if (atLoad) {
        browser_->setGeometry(0, 0, width(), std::max(browserHeight, 0));
    } else {
        browser_->resize(std::max(width() - twips(130), 0), browserHeight > 0 ? browserHeight : browser_->height());
    }
    returnButton_->move((width() - returnButton_->width()) / 2, height() - returnButton_->height() - twips(500));
}

void HelpWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut(false);
}

void HelpWindow::closeEvent(QCloseEvent* event)
{
    emit closed();
    event->accept();
}

void HelpWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kBackground);
    // A faint light from the top left behind the document.
    QRadialGradient glow(QPointF(0, 0), std::max(width(), height()));
    glow.setColorAt(0, QColor(255, 255, 255, 28));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillRect(rect(), glow);
}
