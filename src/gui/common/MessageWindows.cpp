#include "gui/common/MessageWindows.h"

#include "gui/common/Backdrop.h"
#include "gui/common/SkinButton.h"
#include "gui/common/SkinSet.h"
#include "gui/common/WindowDrag.h"
#include "gui/common/WindowKeys.h"
#include "gui/common/AppContext.h"
#include "platform/SoundEffects.h"

#include <QLabel>
#include <QPainter>
#include <QApplication>
#include <QIcon>
#include <QPointer>

namespace {

constexpr int kWidth = 420;
constexpr int kHeight = 230;
constexpr int kTitleBand = 28;

QString warningStyle(int pointSize)
{
    return QStringLiteral("color:#ffd54a;font-size:%1pt;").arg(pointSize);
}

// A long message (a file's path, a reason and what to do) is set smaller
// rather than cut off.
void fitMessage(QLabel* label)
{
    constexpr int kSmallestPointSize = 8;
    label->ensurePolished(); // the style sheet's font
    for (int size = label->font().pointSize() - 1;
         size >= kSmallestPointSize && label->heightForWidth(label->width()) > label->height(); --size)
        label->setStyleSheet(warningStyle(size));
}

} // namespace

MessageWindow::MessageWindow(AppContext& context, const QString& objectName, const QString& title)
    : QDialog(nullptr, Qt::FramelessWindowHint | Qt::Dialog)
    , context_(context)
    , skins_(new SkinSet(this))
{
    setObjectName(objectName);
    setWindowTitle(title);
    setFixedSize(kWidth, kHeight);
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* icon = new QLabel(this);
    const QIcon programIcon = QApplication::windowIcon();
    icon->setPixmap(programIcon.pixmap(20, 20));
    icon->move(6, 4);
    auto* titleLabel = new QLabel(title, this);
    titleLabel->setObjectName(QStringLiteral("labTitle"));
    titleLabel->setStyleSheet(QStringLiteral("color:#e8eef8;font-weight:bold;"));
    titleLabel->setGeometry(30, 0, kWidth - 36, kTitleBand);
    titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    new WindowDrag(this);
}

void MessageWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    backdrop::paint(painter, rect(), kTitleBand);
}

void MessageWindow::reject()
{
    if (escapeButton_)
        escapeButton_->click();
}

WarningWindow::WarningWindow(AppContext& context)
    : MessageWindow(
        context, QStringLiteral("frmINFO"), QStringLiteral("                                         Внимание!"))
{
    lab_info = new QLabel(this);
    lab_info->setObjectName(QStringLiteral("lab_info"));
    lab_info->setAlignment(Qt::AlignCenter);
    lab_info->setWordWrap(true);
    lab_info->setStyleSheet(warningStyle(13));
    lab_info->setGeometry(20, 40, kWidth - 40, 120);
    skins_->addPlainArea(lab_info);

    cmd_EXIT = new SkinButton(
        context.skinFolder(), QStringLiteral("Testend"), QStringLiteral("return"), QStringLiteral("Вернуться"), this);
    cmd_EXIT->setObjectName(QStringLiteral("cmd_EXIT"));
    skins_->add(cmd_EXIT);
    // Until the pointer first moves over the window the button shows its
    // normal bitmap as its own starting picture.
    cmd_EXIT->showNormalBitmap();
    cmd_EXIT->move((kWidth - cmd_EXIT->width()) / 2, kHeight - cmd_EXIT->height() - 14);
    connect(cmd_EXIT, &SkinButton::clicked, this, &QDialog::accept);
    escapeButton_ = cmd_EXIT;
    (new WindowKeys(this))->setEnterButtons({cmd_EXIT});
}

ConfirmationWindow::ConfirmationWindow(AppContext& context)
    : MessageWindow(
        context, QStringLiteral("frmSURE"), QStringLiteral("                      У нас к вам вопросик появился..."))
{
    m1 = new QLabel(QStringLiteral("Эта команда удалит всех пользователей , кроме администратора."), this);
    m1->setObjectName(QStringLiteral("m1"));
    m1->setAlignment(Qt::AlignCenter);
    m1->setWordWrap(true);
    m1->setStyleSheet(QStringLiteral("color:#e8eef8;font-size:15pt;font-style:italic;"));
    m1->setGeometry(20, 40, kWidth - 40, 120);
    skins_->addPlainArea(m1);
    new WindowDrag(this, {m1});

    cmd1 = new SkinButton(
        context.skinFolder(), QStringLiteral("SURE"), QStringLiteral("del"), QStringLiteral("Да, удалить"), this);
    cmd1->setObjectName(QStringLiteral("cmd1"));
    cmd2 = new SkinButton(
        context.skinFolder(), QStringLiteral("SURE"), QStringLiteral("cancel"), QStringLiteral("Нет"), this);
    cmd2->setObjectName(QStringLiteral("cmd2"));
    for (SkinButton* button : {cmd1, cmd2}) {
        skins_->add(button);
        button->showNormalBitmap();
    }
    cmd1->move(40, kHeight - cmd1->height() - 14);
    cmd2->move(kWidth - cmd2->width() - 40, kHeight - cmd2->height() - 14);
    connect(cmd1, &SkinButton::clicked, this, [this] {
        context_.sounds.play(Effect::Delete);
        context_.common.confirmAnswer = true;
        accept();
    });
    connect(cmd2, &SkinButton::clicked, this, [this] {
        context_.sounds.play(Effect::Cancel);
        context_.common.confirmAnswer = false;
        done(QDialog::Rejected);
    });
    escapeButton_ = cmd2;
    // Enter declines unless the user went to the confirming button: a stray
    // Enter never deletes.
    (new WindowKeys(this))->setEnterButtons({cmd2});
}

void showWarning(AppContext& context, const QString& message)
{
    WarningWindow window(context);
    window.lab_info->setText(message);
    fitMessage(window.lab_info);
    context.showModal(window);
}

bool askConfirmation(AppContext& context, const QString& question)
{
    context.common.confirmAnswer = false;
    ConfirmationWindow window(context);
    window.m1->setText(question);
    context.showModal(window);
    return context.common.confirmAnswer;
}
