#include "gui/network/ComputerCountWindow.h"

#include "core/network/ComputerCount.h"
#include "gui/network/SetupWindowLayout.h"
#include "platform/SoundEffects.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

ComputerCountWindow::ComputerCountWindow(const NetworkContext& context)
    : context_(context)
{
    setObjectName(QStringLiteral("frmNETSetuP1"));
    setWindowTitle(QStringLiteral("Настройка сети"));
    setFixedSize(420, 230);

    auto* question = setuplayout::label(this, QStringLiteral("MET1"),
        QStringLiteral("Сколько компьютеров пользователей в сети (не считая компьютера "
                       "преподавателя и сервера)?   Введите число в поле и нажмите "
                       "кнопку \"ок\"."),
        QRect(12, 10, 396, 64));
    question->setWordWrap(true);

    countBox_ = new QLineEdit(QStringLiteral("0"), this);
    countBox_->setObjectName(QStringLiteral("TxT1"));
    countBox_->setGeometry(12, 84, 120, 26);

    messageLabel_ = setuplayout::label(this, QStringLiteral("MET2"),
        QStringLiteral("В это поле введите количество компьютеров"), QRect(12, 116, 396, 40));
    messageLabel_->setWordWrap(true);

    auto* okButton
        = setuplayout::button(this, QStringLiteral("Комманда1"), QStringLiteral("ok"), QRect(12, 180, 120, 32));
    auto* cancelButton = setuplayout::button(
        this, QStringLiteral("Комманда2"), QStringLiteral("Прервать настройку сети"), QRect(168, 180, 240, 32));
    connect(okButton, &QPushButton::clicked, this, &ComputerCountWindow::acceptCount);
    connect(cancelButton, &QPushButton::clicked, this, &ComputerCountWindow::cancel);
}

void ComputerCountWindow::acceptCount()
{
    context_.app.sounds.play(Effect::Click);
    const ComputerCountAnswer answer = judgeComputerCount(countBox_->text());
    switch (answer.kind) {
    case ComputerCountAnswer::Kind::Accepted:
        context_.network.currentComputer = 1;
        emit countAccepted(answer.count);
        break;
    case ComputerCountAnswer::Kind::Refused:
        messageLabel_->setText(answer.message);
        break;
    case ComputerCountAnswer::Kind::Ignored:
        break;
    }
}

void ComputerCountWindow::cancel()
{
    context_.app.sounds.play(Effect::Cancel);
    context_.network.configWritten = false;
    close();
}

void ComputerCountWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit closed();
}
