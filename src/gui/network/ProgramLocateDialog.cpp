#include "gui/network/ProgramLocateDialog.h"

#include "core/network/NetworkMap.h"
#include "gui/network/SetupWindowLayout.h"
#include "platform/FileDialog.h"
#include "platform/SoundEffects.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

ProgramLocateDialog::ProgramLocateDialog(const NetworkContext& context, int computer)
    : context_(context)
{
    setObjectName(QStringLiteral("frmNETSetuP3"));
    setWindowTitle(QStringLiteral("Настройка сетевой версии"));
    setWindowFlags(windowFlags() & ~Qt::WindowMinimizeButtonHint & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(520, 320);

    setuplayout::label(
        this, QStringLiteral("Met3"), QStringLiteral("Установка компьютера № %1").arg(computer), QRect(12, 8, 496, 24));
    auto* instructions = setuplayout::label(this, QStringLiteral("Met1"),
        QStringLiteral(
            "        Нажмите на кнопку 'выбрать' и найдите на сетевом компьютере № %1 файл 'Lumora.exe'. Для "
            "этого сначала выберите 'Сетевое окружение', затем имя компьютера № %1. Дальнейшее "
            "расположение файла 'Lumora.exe' зависит от указанного вами пути при установке программы на "
            "данный компьютер. Так, например, если вы не меняли пути при установке, то этот файл будет "
            "находиться здесь : С:\\Programm Files\\Kadmen\\Lumora\\Lumora.exe")
            .arg(computer),
        QRect(12, 36, 496, 150));
    instructions->setWordWrap(true);

    pathBox_ = new QLineEdit(QStringLiteral("Укажите сетевой путь к файлу 'Lumora.exe'"), this);
    pathBox_->setObjectName(QStringLiteral("Text1"));
    pathBox_->setReadOnly(true);
    pathBox_->setGeometry(12, 196, 380, 26);
    auto* chooseButton
        = setuplayout::button(this, QStringLiteral("Command1"), QStringLiteral("Выбрать"), QRect(400, 194, 108, 30));
    connect(chooseButton, &QPushButton::clicked, this, &ProgramLocateDialog::choose);

    errorLabel_ = setuplayout::label(this, QStringLiteral("met2"), QString(), QRect(12, 236, 496, 24));
    errorLabel_->setStyleSheet(QStringLiteral("color: red;"));
    setuplayout::centre(this);
}

void ProgramLocateDialog::choose()
{
    context_.app.sounds.play(Effect::Click);
    const QString picked
        = QDir::toNativeSeparators(platform::chooseFileToOpen(this, QStringLiteral("Сетевое окружение")));
    pathBox_->setText(picked);
    chosenPath_ = picked;
    if (programFolderOf(picked))
        accept();
    else
        errorLabel_->setText(QStringLiteral("Выберите файл 'Lumora.exe' !"));
}

std::optional<QString> locateProgramFolder(const NetworkContext& context, int computer)
{
    context.network.currentComputer = computer;
    ProgramLocateDialog dialog(context, computer);
    context.app.showModal(dialog);
    return programFolderOf(dialog.chosenPath());
}
