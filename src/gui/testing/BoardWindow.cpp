#include "gui/testing/BoardWindow.h"

#include "core/testing/Grading.h"
#include "core/testing/TestCatalogue.h"
#include "core/users/UserSession.h"
#include "gui/common/SkinButton.h"
#include "gui/common/SkinSet.h"
#include "gui/common/SkinnedFrame.h"
#include "gui/common/WindowKeys.h"
#include "platform/SoundEffects.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QTimer>

namespace {

constexpr int kWidth = 599;  // 8985 twips
constexpr int kHeight = 433; // 6495 twips
constexpr int kTitleBand = 30;

const QString kListStyle
    = QStringLiteral("QListWidget{background:#0f1c31;color:#e8eef8;border:1px solid #8aa0c0;font-size:10pt;}"
                     "QListWidget::item{height:20px;}"
                     "QListWidget::item:selected{background:#35507a;color:#ffd54a;}");

} // namespace

BoardWindow::BoardWindow(const TestingContext& context)
    : QWidget(nullptr, Qt::Window)
    , context_(context)
{
    setObjectName(QStringLiteral("frmDOSTIG"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWidth, kHeight);
    auto* frame = new SkinnedFrame(this, context_.app, kTitleBand);

    const UserSession& user = context_.user;
    const QString who = user.surname + QStringLiteral("  ") + user.firstName;
    setWindowTitle(QStringLiteral("Доска почета пользователя: ") + who);

    auto* title = new QLabel(windowTitle(), this);
    title->setObjectName(QStringLiteral("labTitle"));
    title->setGeometry(14, 0, kWidth - 80, kTitleBand);
    title->setStyleSheet(QStringLiteral("color:#e8eef8;font-weight:bold;"));
    title->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* heading = new QLabel(QStringLiteral("Результаты пользователя: ") + who, this);
    heading->setObjectName(QStringLiteral("Метка2"));
    heading->setStyleSheet(QStringLiteral("color:#ffd54a;font-size:13pt;font-weight:bold;"));
    heading->setGeometry(20, kTitleBand + 8, kWidth - 40, 30);

    testNames_ = new QListWidget(this);
    testNames_->setObjectName(QStringLiteral("SpiS1"));
    markWords_ = new QListWidget(this);
    markWords_->setObjectName(QStringLiteral("SpiS2"));
    for (QListWidget* list : {testNames_, markWords_}) {
        list->setStyleSheet(kListStyle);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    const int listTop = kTitleBand + 46;
    const int listHeight = 14 * 20 + 6;
    testNames_->setGeometry(20, listTop, 410, listHeight);
    markWords_->setGeometry(438, listTop, kWidth - 458, listHeight);
    for (int slot = 1; slot <= knowntests::kCount; ++slot) {
        testNames_->addItem(QString::fromUtf16(knowntests::at(slot).boardRow));
        markWords_->addItem(markWord(user.scores[slot]));
    }
    // The name and its mark are highlighted together.
    connect(testNames_, &QListWidget::currentRowChanged, markWords_, qOverload<int>(&QListWidget::setCurrentRow));
    connect(markWords_, &QListWidget::currentRowChanged, testNames_, qOverload<int>(&QListWidget::setCurrentRow));

    returnButton_ = new SkinButton(context_.app.skinFolder(), QStringLiteral("DOSTIG"), QStringLiteral("return"),
        QStringLiteral("Вернуться"), this);
    returnButton_->setObjectName(QStringLiteral("comEXIT"));
    auto* skins = new SkinSet(this);
    skins->add(returnButton_);
    returnButton_->showNormalBitmap();
    returnButton_->move(kWidth - returnButton_->width() - 20, kHeight - returnButton_->height() - 14);
    connect(returnButton_, &SkinButton::clicked, this, &BoardWindow::leave);
    auto* keys = new WindowKeys(this);
    keys->setEnterButtons({returnButton_});
    keys->setEscapeButtons({returnButton_});
    keys->passEnterFrom(testNames_);
    keys->passEnterFrom(markWords_);

    frame->addCornerButtons();
    connect(frame, &SkinnedFrame::closeClicked, this, [this] {
        context_.app.sounds.play(Effect::Close);
        leave();
    });
    frame->addDragAreas({heading});

    tuneTimer_ = new QTimer(this);
    tuneTimer_->setObjectName(QStringLiteral("TIMer"));
    tuneTimer_->setSingleShot(true);
    tuneTimer_->setInterval(1000);
    connect(tuneTimer_, &QTimer::timeout, this, &BoardWindow::startTune);
    tuneTimer_->start();

    frame->centreOnScreen();
}

void BoardWindow::startTune()
{
    tuneTimer_->stop();
    context_.app.sounds.play(Effect::Board);
}

void BoardWindow::leave()
{
    context_.app.sounds.play(Effect::Close);
    close();
}

void BoardWindow::closeEvent(QCloseEvent* event)
{
    tuneTimer_->stop();
    context_.app.sounds.play(Effect::Click); // ends the looping tune
    emit closed();
    event->accept();
}
