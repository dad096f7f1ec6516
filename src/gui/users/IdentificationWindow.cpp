#include "gui/users/IdentificationWindow.h"

#include "core/users/UserSession.h"
#include "core/common/DataFiles.h"
#include "core/users/RememberedLogin.h"
#include "core/users/SignIn.h"
#include "core/users/WriteBack.h"
#include "gui/common/SkinButton.h"
#include "gui/common/SkinSet.h"
#include "gui/common/SkinnedFrame.h"
#include "gui/common/WindowKeys.h"
#include "gui/common/AppContext.h"
#include "gui/common/MessageWindows.h"
#include "gui/users/UserBaseWait.h"
#include "platform/SoundEffects.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QCloseEvent>
#include <QDebug>
#include <QTimer>

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 340;
constexpr int kTitleBand = 44;

const QString kPrompt = QStringLiteral("Введите свое имя , фамилию и пароль.");
const QString kRememberHint = QStringLiteral("Поставь здесь галочку, чтобы не вводить каждый раз ФИО и пароль.");
const QString kForgetHint = QStringLiteral("Уберите галочку, чтобы не сохранять ФИО и пароль.");
const QString kNotRemembered = QStringLiteral("Не удалось запомнить ФИО и пароль: файл недоступен для записи.");
const QString kNotForgotten
    = QStringLiteral("Не удалось стереть запомненные ФИО и пароль: файл недоступен для записи.");

QString userBasePath(const AppContext& context)
{
    return context.data().file(datafiles::userBase());
}

QString rememberedLoginPath(const AppContext& context)
{
    return context.data().file(datafiles::rememberedLogin());
}

} // namespace

IdentificationWindow::IdentificationWindow(AppContext& context, UserSession& user)
    : QDialog(nullptr, Qt::Dialog)
    , context_(context)
    , user_(user)
    , frame_(new SkinnedFrame(this, context, kTitleBand))
    , dialogue_(userBaseForWindow(context, userBasePath(context)), context.data().file(datafiles::newUserCopy()))
{
    setObjectName(QStringLiteral("id_reader"));
    setWindowTitle(QStringLiteral("Идентификация пользователя ."));
    setFixedSize(kWidth, kHeight);
    buildControls();
    load();
    frame_->centreOnScreen();
}

void IdentificationWindow::buildControls()
{
    auto* title = new QLabel(windowTitle(), this);
    title->setObjectName(QStringLiteral("Рисунок1"));
    title->setGeometry(0, 0, kWidth - 60, kTitleBand);
    title->setIndent(16);
    title->setStyleSheet(QStringLiteral("color:#e8eef8;font-size:14pt;font-weight:bold;"));

    auto makeRow = [this](int row, QLabel*& label, QLineEdit*& box, const char* labelName, const char* boxName) {
        label = new QLabel(this);
        label->setObjectName(QString::fromUtf8(labelName));
        label->setGeometry(40, 64 + row * 42, 100, 28);
        label->setStyleSheet(QStringLiteral("color:#e8eef8;font-size:11pt;"));
        box = new QLineEdit(this);
        box->setObjectName(QString::fromUtf8(boxName));
        box->setGeometry(150, 64 + row * 42, 280, 28);
        box->installEventFilter(this);
    };
    makeRow(0, firstNameLabel_, firstNameBox_, "Метка1", "Текст1");
    makeRow(1, surnameLabel_, surnameBox_, "Метка2", "Текст2");
    makeRow(2, passwordLabel_, passwordBox_, "Метка3", "Текст3");

    messageLabel_ = new QLabel(this);
    messageLabel_->setObjectName(QStringLiteral("Метка4"));
    messageLabel_->setGeometry(24, 192, kWidth - 48, 58);
    messageLabel_->setAlignment(Qt::AlignCenter);
    messageLabel_->setWordWrap(true);
    messageLabel_->setStyleSheet(QStringLiteral("color:#ffd54a;"));

    rememberBox_ = new QCheckBox(this);
    rememberBox_->setObjectName(QStringLiteral("FIOremember"));
    rememberBox_->setGeometry(40, 252, 20, 24);
    rememberLabel_ = new QLabel(kRememberHint.chopped(1), this);
    rememberLabel_->setObjectName(QStringLiteral("remem_LAB"));
    rememberLabel_->setGeometry(64, 250, kWidth - 100, 30);
    rememberLabel_->setWordWrap(true);
    rememberLabel_->setStyleSheet(QStringLiteral("color:#c9d6ea;font-size:8pt;"));
    connect(rememberBox_, &QCheckBox::clicked, this, [this] {
        context_.sounds.play(Effect::Click);
        saveRememberedLogin();
    });

    skins_ = new SkinSet(this);
    okButton_
        = new SkinButton(context_.skinFolder(), QStringLiteral("ID"), QStringLiteral("ok"), QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("Комманда1"));
    cancelButton_ = new SkinButton(
        context_.skinFolder(), QStringLiteral("ID"), QStringLiteral("cancel"), QStringLiteral("Отмена"), this);
    cancelButton_->setObjectName(QStringLiteral("Комманда2"));
    for (SkinButton* button : {okButton_, cancelButton_}) {
        skins_->add(button);
        button->showNormalBitmap();
    }
    okButton_->move(40, kHeight - okButton_->height() - 16);
    cancelButton_->move(kWidth - cancelButton_->width() - 40, kHeight - cancelButton_->height() - 16);
    connect(okButton_, &SkinButton::clicked, this, &IdentificationWindow::pressOk);
    connect(cancelButton_, &SkinButton::clicked, this, &IdentificationWindow::cancel);
    auto* keys = new WindowKeys(this);
    keys->setEnterButtons({okButton_});
    keys->setEscapeButtons({cancelButton_});

    frame_->addCornerButtons();
    connect(frame_, &SkinnedFrame::closeClicked, this, [this] {
        context_.sounds.play(Effect::Close);
        cancel();
    });
    frame_->addDragAreas({messageLabel_, title});

    maskTimer_ = new QTimer(this);
    maskTimer_->setObjectName(QStringLiteral("id_timer"));
    maskTimer_->setInterval(100);
    connect(maskTimer_, &QTimer::timeout, this, &IdentificationWindow::updatePasswordMask);
    maskTimer_->start();
}

void IdentificationWindow::load()
{
    dialogue_.reset();
    messageLabel_->setText(kPrompt);
    firstNameLabel_->setText(QStringLiteral("Имя"));
    surnameLabel_->setText(QStringLiteral("Фамилия"));
    passwordLabel_->setText(QStringLiteral("Пароль"));
    clearBoxes();
    applyRememberedLogin();
    if (user_.switchingUser)
        clearBoxes();
    setTabOrder(firstNameBox_, surnameBox_);
    setTabOrder(surnameBox_, passwordBox_);
    firstNameBox_->setFocus();
}

void IdentificationWindow::clearBoxes()
{
    firstNameBox_->clear();
    surnameBox_->clear();
    passwordBox_->clear();
}

void IdentificationWindow::applyRememberedLogin()
{
    const auto login = RememberedLogin::read(rememberedLoginPath(context_));
    if (!login) {
        rememberBox_->setChecked(false);
        return;
    }
    if (login->tickLineEmpty) {
        rememberBox_->setChecked(false);
        rememberLabel_->setText(kRememberHint);
    }
    if (login->ticked) {
        rememberBox_->setChecked(true);
        rememberLabel_->setText(kForgetHint);
    }
    if (rememberBox_->isChecked()) {
        firstNameBox_->setText(login->firstName);
        surnameBox_->setText(login->surname);
        passwordBox_->setText(login->password);
        passwordBox_->setEchoMode(QLineEdit::Password);
        maskTimer_->stop(); // a remembered password stays masked for good
    }
}

void IdentificationWindow::saveRememberedLogin()
{
    RememberedLogin login;
    login.ticked = rememberBox_->isChecked();
    login.firstName = firstNameBox_->text();
    login.surname = surnameBox_->text();
    login.password = passwordBox_->text();
    const Status written = login.write(rememberedLoginPath(context_));
    if (written) {
        rememberLabel_->setText(login.ticked ? kForgetHint : kRememberHint);
        return;
    }
    // The hint would promise what the file does not hold.
    rememberLabel_->setText(login.ticked ? kNotRemembered : kNotForgotten);
    qWarning().noquote() << written.failure().describe();
}

void IdentificationWindow::keepRememberedLoginIfTicked()
{
    if (rememberBox_->isChecked() && !firstNameBox_->text().isEmpty())
        saveRememberedLogin();
}

void IdentificationWindow::closeStep()
{
    keepRememberedLoginIfTicked();
}

void IdentificationWindow::updatePasswordMask()
{
    const bool masked
        = IdentificationDialogue::masksPassword(firstNameBox_->text(), surnameBox_->text(), passwordBox_->text());
    passwordBox_->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
}

void IdentificationWindow::pressOk()
{
    const OkPressOutcome outcome = dialogue_.pressOk(firstNameBox_->text(), surnameBox_->text(), passwordBox_->text());
    switch (outcome.kind) {
    case OkPressOutcome::Kind::SignedIn:
    case OkPressOutcome::Kind::Registered:
        messageLabel_->setText(kPrompt);
        completeSignIn(outcome.record);
        break;
    case OkPressOutcome::Kind::WrongPassword:
        passwordBox_->setText(outcome.message);
        passwordBox_->setEchoMode(QLineEdit::Normal); // the failure is shown, never masked
        break;
    case OkPressOutcome::Kind::OfferRegistration:
    case OkPressOutcome::Kind::Refused:
        messageLabel_->setText(outcome.message);
        break;
    }
    context_.sounds.play(Effect::Click);
}

void IdentificationWindow::completeSignIn(const UserRecord& record)
{
    signIn(user_, record);
    if (const Status caughtUp = catchUpOnSignIn(user_, userBasePath(context_)); !caughtUp)
        qWarning().noquote() << caughtUp.failure().describe();
    hide();
    if (user_.switchingUser)
        emit signedIn();
}

void IdentificationWindow::cancel()
{
    context_.sounds.play(Effect::Cancel);
    if (!user_.switchingUser) {
        cancelledAtStartUp_ = true;
        done(QDialog::Rejected);
        return;
    }
    hide();
    emit cancelled();
}

void IdentificationWindow::reject()
{
    // Esc is the cancel button's; the window manager's close is closeEvent's.
}

bool IdentificationWindow::eventFilter(QObject* watched, QEvent* event)
{
    const bool box = watched == firstNameBox_ || watched == surnameBox_ || watched == passwordBox_;
    if (box && event->type() == QEvent::KeyPress) {
        context_.sounds.play(Effect::Key);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == firstNameBox_)
                surnameBox_->setFocus();
            else if (watched == surnameBox_)
                passwordBox_->setFocus();
            else
                pressOk();
            return true;
        }
    }
    if (watched == passwordBox_ && event->type() == QEvent::FocusOut && isVisible()
        && static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason)
        firstNameBox_->setFocus();
    return QDialog::eventFilter(watched, event);
}

void IdentificationWindow::closeEvent(QCloseEvent* event)
{
    // Closing from the window manager is the close picture's way out.
    event->ignore();
    context_.sounds.play(Effect::Close);
    cancel();
}

void IdentificationWindow::hideEvent(QHideEvent* event)
{
    // Hiding hands the program over to the main menu: what the deactivation
    // does, made independent of the window manager's focus handling.
    if (!cancelledAtStartUp_)
        keepRememberedLoginIfTicked();
    QDialog::hideEvent(event);
}
