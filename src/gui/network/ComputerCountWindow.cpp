#include "gui/network/ComputerCountWindow.h"

#include "core/common/NumberForm.h"
#include "gui/network/SetupWindowLayout.h"
#include "platform/SoundEffects.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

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
    const double count = numberform::read(countBox_->text());
    if (count == 0) {
        messageLabel_->setText(QStringLiteral("У вас что 0 компьютеров?"));
    } else if (count > 0 && count < 50) {
        context_.network.currentComputer = 1;
        emit countAccepted(static_cast<int>(std::floor(count)));
    } else if (count > 50) {
        messageLabel_->setText(QStringLiteral("Ладно врать-то 50 компьютеров у них!"));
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
