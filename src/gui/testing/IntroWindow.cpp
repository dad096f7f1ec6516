#include "gui/testing/IntroWindow.h"

#include "core/common/DataFiles.h"
#include "core/common/DataPath.h"
#include "core/testing/TestCatalogue.h"
#include "core/testing/TestRunRules.h"
#include "gui/common/SkinButton.h"
#include "gui/common/SkinSet.h"
#include "gui/common/SkinnedFrame.h"
#include "gui/common/WindowKeys.h"
#include "platform/SoundEffects.h"

#include <QCloseEvent>
#include <QLabel>

namespace {

constexpr int kWidth = 560;  // 8400 twips
constexpr int kHeight = 291; // 4365 twips

const QString kCourseIntroduction = QStringLiteral(
    "    Настало время проверить Ваши знания по всему предмету . Вам будет предложено 100 вопросов по всем "
    "пройденным темам. У Вас попрежнему три паузы, расходуйте их с умом.    И так, готовы?");
const QString kPauseNotice = QStringLiteral(
    " Во время прохождения теста вы можете взять 3 паузы (пауза активируется после ответа на вопрос).  И так, готовы?");

} // namespace

IntroWindow::IntroWindow(const TestingContext& context)
    : QWidget(nullptr, Qt::Window)
    , context_(context)
{
    setObjectName(QStringLiteral("frmFullTest"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWidth, kHeight);
    auto* frame = new SkinnedFrame(this, context_.app);

    nameLabel_ = new QLabel(this);
    nameLabel_->setObjectName(QStringLiteral("LAB11"));
    nameLabel_->setAlignment(Qt::AlignCenter);
    nameLabel_->setWordWrap(true);
    nameLabel_->setStyleSheet(QStringLiteral("color:#ffd54a;font-size:15pt;font-weight:bold;"));
    nameLabel_->setGeometry(20, 14, kWidth - 40, 48);

    descriptionLabel_ = new QLabel(kCourseIntroduction, this);
    descriptionLabel_->setObjectName(QStringLiteral("LABEL1"));
    descriptionLabel_->setWordWrap(true);
    descriptionLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    descriptionLabel_->setStyleSheet(QStringLiteral("color:#e8eef8;font-size:11pt;"));
    descriptionLabel_->setGeometry(28, 70, kWidth - 56, 140);

    notFinishedLabel_ = new QLabel(QStringLiteral("не закончен..."), this);
    notFinishedLabel_->setObjectName(QStringLiteral("LABEL2"));
    notFinishedLabel_->setAlignment(Qt::AlignCenter);
    notFinishedLabel_->setStyleSheet(QStringLiteral("color:#ff8a6a;font-size:16pt;font-style:italic;"));
    notFinishedLabel_->setGeometry(20, 100, kWidth - 40, 60);

    const QString& skinFolder = context_.app.skinFolder();
    startButton_ = new SkinButton(skinFolder, QStringLiteral("ID"), QStringLiteral("ok"), QStringLiteral("OK"), this);
    startButton_->setObjectName(QStringLiteral("cmdSTART"));
    exitButton_
        = new SkinButton(skinFolder, QStringLiteral("ID"), QStringLiteral("cancel"), QStringLiteral("Отмена"), this);
    exitButton_->setObjectName(QStringLiteral("cmdEXIT"));
    returnButton_ = new SkinButton(
        skinFolder, QStringLiteral("FULLtest"), QStringLiteral("return"), QStringLiteral("Вернуться"), this);
    returnButton_->setObjectName(QStringLiteral("cmdRETurn"));
    // Each shows a picture of the window's own area until the pointer first
    // passes over it.
    startButton_->showStartingPicture(datapath::resolve(skinFolder, QStringLiteral("fulltest/ok.bmp")));
    exitButton_->showStartingPicture(datapath::resolve(skinFolder, QStringLiteral("fulltest/cancel.bmp")));
    returnButton_->showStartingPicture(datapath::resolve(skinFolder, QStringLiteral("fulltest/return.bmp")));
    auto* skins = new SkinSet(this);
    for (SkinButton* button : {startButton_, exitButton_, returnButton_})
        skins->add(button);
    skins->addPlainArea(descriptionLabel_);
    const int top = kHeight - startButton_->height() - 20;
    startButton_->move(60, top);
    returnButton_->move(60, top);
    exitButton_->move(kWidth - exitButton_->width() - 60, top);

    connect(startButton_, &SkinButton::clicked, this, &IntroWindow::startRun);
    connect(returnButton_, &SkinButton::clicked, this, &IntroWindow::returnAfterAbandon);
    connect(exitButton_, &SkinButton::clicked, this, &IntroWindow::exitWithoutTesting);
    // Esc is the window's way out in either state.
    auto* keys = new WindowKeys(this);
    keys->setEnterButtons({startButton_, returnButton_});
    keys->setEscapeButtons({exitButton_, returnButton_});

    frame->centreOnScreen();
}

Status IntroWindow::prepare()
{
    TestingState& testing = context_.testing;
    if (const auto description = knowntests::descriptionByBankFile(testing.run.bankFile))
        descriptionLabel_->setText(*description + kPauseNotice);
    returnButton_->hide();
    notFinishedLabel_->hide();
    Status load = testrun::prepare(
        testing, context_.app.data().file(datafiles::questionBank(testing.run.bankFile)), testing.shuffleDraw);
    setWindowTitle(testing.run.testName);
    nameLabel_->setText(testing.run.testName);
    return load;
}

void IntroWindow::startRun()
{
    context_.app.sounds.play(Effect::Click);
    hide();
    startButton_->hide();
    emit startRequested();
}

void IntroWindow::showNotFinished()
{
    abandonedRun_ = true;
    descriptionLabel_->hide();
    startButton_->hide();
    exitButton_->hide();
    returnButton_->show();
    notFinishedLabel_->show();
    SkinnedFrame::present(this);
}

void IntroWindow::returnAfterAbandon()
{
    close();
}

void IntroWindow::exitWithoutTesting()
{
    context_.app.sounds.play(Effect::Cancel);
    close();
}

void IntroWindow::closeEvent(QCloseEvent* event)
{
    // However the window is left after an abandoned run (its button, Esc, the
    // window manager), it sounds the same; the mark is stored on leaving
    // first.
    emit left();
    if (abandonedRun_) {
        abandonedRun_ = false;
        context_.app.sounds.play(Effect::Close);
    }
    event->accept();
}
