#include "gui/network/PrintConfirmWindow.h"

#include "gui/common/AppContext.h"
#include "gui/network/SetupWindowLayout.h"
#include "platform/SoundEffects.h"

#include <QLabel>
#include <QPushButton>

PrintConfirmWindow::PrintConfirmWindow(AppContext& context)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , context_(context)
{
    setObjectName(QStringLiteral("frmPrintYorN"));
    setWindowTitle(QStringLiteral("Ну что, печатать будем?"));
    setModal(true);
    setFixedSize(380, 170);

    QLabel* text = setuplayout::label(this, QStringLiteral("Метка1"),
        QStringLiteral("Включите принтер и нажмите на кнопку \"ок\". Если вы вспомнили что у вас нет принтера, то "
                       "нажмите кнопку \"Отмена\" "),
        QRect(12, 12, 356, 90));
    text->setFrameShape(QFrame::Box);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    text->setMargin(6);

    QPushButton* ok
        = setuplayout::button(this, QStringLiteral("Комманда1"), QStringLiteral("ok"), QRect(12, 120, 120, 34));
    QPushButton* cancel
        = setuplayout::button(this, QStringLiteral("Комманда2"), QStringLiteral("Отмена"), QRect(248, 120, 120, 34));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] {
        context_.sounds.play(Effect::Click);
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        context_.sounds.play(Effect::Cancel);
        reject();
    });
}

bool confirmPrinting(AppContext& context)
{
    PrintConfirmWindow window(context);
    setuplayout::centre(&window);
    return context.showModal(window) == QDialog::Accepted;
}
