#include "gui/network/ComputerSetupWindow.h"

#include "gui/common/MessageWindows.h"
#include "gui/network/ProgramLocateDialog.h"
#include "gui/network/SetupWindowLayout.h"
#include "platform/SoundEffects.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

ComputerSetupWindow::ComputerSetupWindow(const NetworkContext& context)
    : context_(context)
{
    setObjectName(QStringLiteral("frmNETSetup5"));
    setWindowTitle(QStringLiteral("Настройка сетевой версии."));
    setFixedSize(480, 290);

    auto* frame = new QGroupBox(QStringLiteral("Настройка отдельных компьютеров"), this);
    frame->setGeometry(8, 8, 464, 130);
    setuplayout::label(frame, QString(), QStringLiteral("Номер компьютера:"), QRect(10, 26, 130, 24));
    computerList_ = new QComboBox(frame);
    computerList_->setObjectName(QStringLiteral("Combo1"));
    computerList_->setGeometry(140, 24, 100, 26);
    setuplayout::label(frame, QString(), QStringLiteral("Путь:"), QRect(10, 62, 60, 24));
    folderLabel_ = setuplayout::label(frame, QStringLiteral("metWAY"), QString(), QRect(70, 60, 380, 26));
    folderLabel_->setFrameShape(QFrame::Box);
    changeButton_ = setuplayout::button(
        frame, QStringLiteral("btnChangeONE"), QStringLiteral("Изменить"), QRect(330, 94, 120, 28));

    setuplayout::label(this, QStringLiteral("metINF"),
        QStringLiteral("Для настройки отдельных компьютеров, выберите номер компьютера и нажмите кнопку "
                       "\"Изменить\". Кнопка \"Полная настройка\" позволяет заново настроить все "
                       "компьютеры.  "),
        QRect(12, 146, 456, 70))
        ->setWordWrap(true);
    auto* fullSetupButton = setuplayout::button(
        this, QStringLiteral("btnFullSetup"), QStringLiteral("Полная настройка"), QRect(12, 240, 180, 32));
    auto* returnButton
        = setuplayout::button(this, QStringLiteral("btnReturn"), QStringLiteral("Вернуться"), QRect(332, 240, 136, 32));

    connect(computerList_, &QComboBox::currentIndexChanged, this, &ComputerSetupWindow::showFolder);
    connect(changeButton_, &QPushButton::clicked, this, &ComputerSetupWindow::changeComputer);
    connect(fullSetupButton, &QPushButton::clicked, this, [this] {
        context_.app.sounds.play(Effect::Open);
        hide();
        emit fullSetupRequested();
    });
    connect(returnButton, &QPushButton::clicked, this, &ComputerSetupWindow::close);
}

void ComputerSetupWindow::open()
{
    computerList_->clear();
    for (int n = 1; n <= context_.network.map.computerCount; ++n)
        computerList_->addItem(QStringLiteral("№ %1").arg(n), n);
    // A map of no computers leaves nothing to change.
    changeButton_->setEnabled(computerList_->count() > 0);
    showFolder();
    setuplayout::centre(this);
    show();
    activateWindow();
}

int ComputerSetupWindow::selectedComputer() const
{
    return computerList_->currentData().toInt();
}

void ComputerSetupWindow::showFolder()
{
    folderLabel_->setText(context_.network.map.folder(selectedComputer()));
}

void ComputerSetupWindow::changeComputer()
{
    const int computer = selectedComputer();
    if (computer < 1)
        return;
    context_.app.sounds.play(Effect::Click);
    // The map in memory takes the change only once the file holds it too.
    NetworkMap changed = context_.network.map;
    changed.folders[computer] = locateProgramFolder(context_, computer).value_or(QString());
    const Status written = writeNetworkMap(context_.mapFile(), changed);
    if (!written) {
        showWarning(context_.app, written.failure().describe());
        return;
    }
    context_.network.map = changed;
    emit mapChanged();
    showFolder();
}

void ComputerSetupWindow::closeEvent(QCloseEvent* event)
{
    context_.app.sounds.play(Effect::Close);
    event->accept();
    emit closed();
}
