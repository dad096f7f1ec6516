#include "gui/testing/PauseWindow.h"

#include "gui/common/AppContext.h"
#include "gui/common/SkinButton.h"
#include "gui/common/SkinSet.h"
#include "gui/common/SkinnedFrame.h"
#include "gui/common/WindowKeys.h"
#include "platform/SoundEffects.h"

#include <QLabel>

namespace {

constexpr int kWidth = 420;
constexpr int kHeight = 250;

QLabel* addText(
    QWidget* parent, const QString& objectName, const QString& text, const QString& style, int top, int height)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(style);
    label->setGeometry(20, top, kWidth - 40, height);
    return label;
}

} // namespace

PauseWindow::PauseWindow(AppContext& context, const QString& pausesLeftText)
    : QDialog(nullptr, Qt::Dialog)
    , context_(context)
{
    setObjectName(QStringLiteral("frmPAUSE"));
    setWindowTitle(QStringLiteral("Передышка"));
    setFixedSize(kWidth, kHeight);
    setModal(true);
    auto* frame = new SkinnedFrame(this, context_);

    addText(this, QStringLiteral("Метка1"), QStringLiteral("Вы взяли тайм-аут"),
        QStringLiteral("color:#ffd54a;font-size:16pt;font-weight:bold;"), 22, 40);
    addText(this, QStringLiteral("Метка2"), pausesLeftText, QStringLiteral("color:#e8eef8;font-size:12pt;"), 72, 34);
    QLabel* prompt = addText(this, QStringLiteral("Метка3"), QStringLiteral("Как сделаете свои дела жмите на кнопку"),
        QStringLiteral("color:#e8eef8;font-size:11pt;"), 116, 50);

    continueButton_ = new SkinButton(
        context_.skinFolder(), QStringLiteral("pause"), QStringLiteral("return"), QStringLiteral("Продолжить"), this);
    continueButton_->setObjectName(QStringLiteral("Комманда1"));
    auto* skins = new SkinSet(this);
    skins->add(continueButton_);
    skins->addPlainArea(prompt);
    continueButton_->showNormalBitmap();
    continueButton_->move((kWidth - continueButton_->width()) / 2, kHeight - continueButton_->height() - 18);
    connect(continueButton_, &SkinButton::clicked, this, &QDialog::accept);
    // Enter continues; Esc does not end the pause, which is no cancel.
    (new WindowKeys(this))->setEnterButtons({continueButton_});

    frame->centreOnScreen();
    context_.sounds.play(Effect::Pause);
}

void PauseWindow::done(int result)
{
    hide();
    context_.sounds.play(Effect::Click); // ends the looping pause sound
    QDialog::done(result);
}
