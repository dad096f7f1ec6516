#include "gui/network/SetupWalkWindow.h"

#include "gui/common/MessageWindows.h"
#include "gui/network/ProgramLocateDialog.h"
#include "gui/network/SetupWindowLayout.h"
#include "platform/SoundEffects.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

SetupWalkWindow::SetupWalkWindow(const NetworkContext& context)
    : context_(context)
{
    setObjectName(QStringLiteral("frmNETSetuP2"));
    setWindowTitle(QStringLiteral("Настройка сетевой версии"));
    setFixedSize(460, 250);

    setuplayout::label(this, QStringLiteral("Метка1"),
        QStringLiteral("На каждом компьютере в сети должна быть установлена эта программа, все "
                       "компьютеры должны быть включены."),
        QRect(12, 8, 436, 44))
        ->setWordWrap(true);
    questionLabel_ = setuplayout::label(this, QStringLiteral("Met2"), QString(), QRect(12, 60, 436, 28));
    questionLabel_->setStyleSheet(QStringLiteral("font-weight: bold;"));
    setuplayout::label(this, QStringLiteral("Метка3"),
        QStringLiteral("Нажми \"Да\" если установлена или \"Пропустить этот компьютер\" если "
                       "программа на него не устанавливалась (ну или если он временно не работает)."),
        QRect(12, 96, 436, 64))
        ->setWordWrap(true);

    auto* yesButton
        = setuplayout::button(this, QStringLiteral("Комманда1"), QStringLiteral("Да"), QRect(12, 200, 120, 32));
    auto* skipButton = setuplayout::button(
        this, QStringLiteral("Комманда2"), QStringLiteral("Пропустить этот компьютер"), QRect(188, 200, 260, 32));
    connect(yesButton, &QPushButton::clicked, this, &SetupWalkWindow::locate);
    connect(skipButton, &QPushButton::clicked, this, &SetupWalkWindow::skip);
}

void SetupWalkWindow::startWalk(int computerCount)
{
    // Computers beyond the count keep their folders, as a read of the map
    // would leave them.
    draft_ = context_.network.map;
    draft_.computerCount = computerCount;
    askAbout(1);
    setuplayout::centre(this);
    show();
    activateWindow();
}

void SetupWalkWindow::askAbout(int computer)
{
    computer_ = computer;
    context_.network.currentComputer = computer;
    questionLabel_->setText(QStringLiteral("На компьютере № %1 программа установлена ?").arg(computer));
}

void SetupWalkWindow::locate()
{
    context_.app.sounds.play(Effect::Click);
    const std::optional<QString> folder = locateProgramFolder(context_, computer_);
    if (!folder) {
        skip();
        return;
    }
    draft_.folders[computer_] = *folder;
    advance();
}

void SetupWalkWindow::skip()
{
    context_.app.sounds.play(Effect::Close);
    draft_.folders[computer_].clear();
    advance();
}

void SetupWalkWindow::advance()
{
    if (computer_ < draft_.computerCount) {
        askAbout(computer_ + 1);
        return;
    }
    const Status written = writeNetworkMap(context_.mapFile(), draft_);
    if (!written) {
        // The walk stays at its last computer, whose answer tries again.
        showWarning(context_.app, written.failure().describe());
        return;
    }
    context_.network.map = draft_;
    context_.network.configWritten = true;
    hide();
    emit walkFinished();
}

void SetupWalkWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit abandoned();
}
