#include "gui/network/UserPickerWindow.h"

#include "core/network/ComputerPoller.h"
#include "core/network/UserWatch.h"
#include "gui/network/SetupWindowLayout.h"
#include "platform/SoundEffects.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

UserPickerWindow::UserPickerWindow(const NetworkContext& context)
    : context_(context)
    , poller_(new ComputerPoller(remote::kDefaultTimeout, this))
{
    setObjectName(QStringLiteral("frmUSERchange"));
    setWindowTitle(QStringLiteral("Выбор пользователя."));
    setFixedSize(360, 150);

    setuplayout::label(
        this, QString(), QStringLiteral("Выберите пользователя и нажмите \"ОК\""), QRect(12, 10, 336, 24));
    entryList_ = new QComboBox(this);
    entryList_->setObjectName(QStringLiteral("coMBO1"));
    entryList_->setGeometry(12, 42, 336, 28);
    auto* okButton
        = setuplayout::button(this, QStringLiteral("Комманда1"), QStringLiteral("ok"), QRect(12, 100, 120, 32));
    auto* cancelButton
        = setuplayout::button(this, QStringLiteral("Комманда2"), QStringLiteral("Отмена"), QRect(228, 100, 120, 32));
    connect(okButton, &QPushButton::clicked, this, &UserPickerWindow::choose);
    connect(cancelButton, &QPushButton::clicked, this, &UserPickerWindow::close);
    connect(poller_, &ComputerPoller::finished, this, [this](const QList<remote::Result>& checks) {
        entryList_->addItems(userwatch::pickerEntries(checks, context_.network.live));
        entryList_->setCurrentIndex(0);
    });
}

void UserPickerWindow::open()
{
    entryList_->clear();
    // A check still running from the last showing fills the list when it answers.
    poller_->start(userwatch::answerLogChecks(context_.network.map));
    setuplayout::centre(this);
    show();
    activateWindow();
}

bool UserPickerWindow::checking() const
{
    return poller_->busy();
}

void UserPickerWindow::choose()
{
    context_.app.sounds.play(Effect::Click);
    const std::optional<int> computer = userwatch::computerOfEntry(entryList_->currentText());
    if (!computer)
        return;
    context_.network.currentComputer = *computer;
    hide();
    emit computerChosen();
}

void UserPickerWindow::closeEvent(QCloseEvent* event)
{
    context_.app.sounds.play(Effect::Cancel);
    event->accept();
    emit closed();
}
