#include "gui/shell/MainMenuWindow.h"

#include "core/shell/AppState.h"
#include "gui/common/PictureButton.h"
#include "gui/common/SkinButton.h"
#include "gui/common/SkinSet.h"
#include "gui/common/Twips.h"
#include "gui/common/SkinnedFrame.h"
#include "gui/common/AppContext.h"
#include "platform/Platform.h"
#include "platform/SoundEffects.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QtDebug>

namespace {

constexpr int kWidth = 660;
constexpr int kHeight = 470;
constexpr int kBanner = 60;
constexpr int kStatusStrip = 30;
const QString kNeutral = QStringLiteral("Выбери режим работы, нажав на одну из кнопок слева");

} // namespace

MainMenuWindow::MainMenuWindow(AppContext& context, AppState& state, const QPixmap& picture)
    : QWidget(nullptr, Qt::Window)
    , context_(context)
    , state_(state)
    , frame_(new SkinnedFrame(this, context, kBanner))
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Lumora"));
    setFixedSize(kWidth, kHeight);
    buildControls();
    pictureBox_->setPixmap(picture);
    applyAdministratorRule();
    frame_->centreOnScreen();
}

SkinButton* MainMenuWindow::addColumnButton(
    const QString& objectName, const QString& bitmap, const QString& caption, const QString& hint)
{
    auto* button = new SkinButton(context_.skinFolder(), QStringLiteral("main"), bitmap, caption, this);
    button->setObjectName(objectName);
    button->setHint(hint);
    skins_->add(button);
    button->showNormalBitmap();
    return button;
}

void MainMenuWindow::buildControls()
{
    banner_ = new QLabel(QStringLiteral("Lumora — обслуживание устройств СЦБ"), this);
    banner_->setObjectName(QStringLiteral("PICTURE1"));
    banner_->setGeometry(0, 0, kWidth - 130, kBanner);
    banner_->setIndent(18);
    banner_->setStyleSheet(QStringLiteral("color:#ffffff;font-size:14pt;font-weight:bold;"));

    statusLine_ = new QLabel(kNeutral + QLatin1Char('.'), this);
    statusLine_->setObjectName(QStringLiteral("sbStatusBar"));
    statusLine_->setGeometry(12, kHeight - kStatusStrip, kWidth - 24, kStatusStrip);
    statusLine_->setStyleSheet(QStringLiteral("color:#ffd54a;"));

    skins_ = new SkinSet(this, statusLine_, kNeutral);
    readButton_ = addColumnButton(QStringLiteral("btREAD"), QStringLiteral("read"), QStringLiteral("Учиться"),
        QStringLiteral("Изучение материала с проверкой знаний по желанию"));
    testsButton_ = addColumnButton(QStringLiteral("btTESTS"), QStringLiteral("tests"), QStringLiteral("Тесты"),
        QStringLiteral("Выбрать тест для проверки знаний"));
    boardButton_ = addColumnButton(QStringLiteral("btZAL"), QStringLiteral("dostig"), QStringLiteral("Результаты"),
        QStringLiteral("Посмотреть результаты тестов"));
    administrationButton_ = addColumnButton(QStringLiteral("btnBOSS"), QStringLiteral("admin"),
        QStringLiteral("Администрирование"), QStringLiteral("Администрирование"));
    switchUserButton_ = addColumnButton(QStringLiteral("btNEW"), QStringLiteral("new"),
        QStringLiteral("Новый пользователь"), QStringLiteral("Вход нового пользователя"));
    helpButton_ = addColumnButton(QStringLiteral("btHELP"), QStringLiteral("help"), QStringLiteral("Помощь"),
        QStringLiteral("Здесь вас научат как пользоваться программой"));
    exitButton_ = addColumnButton(QStringLiteral("btEXIT"), QStringLiteral("exit"), QStringLiteral("Выход"),
        QStringLiteral("Всё, с меня достаточно! Я ухожу!"));
    int top = kBanner + 14;
    for (SkinButton* button :
        {readButton_, testsButton_, boardButton_, administrationButton_, switchUserButton_, helpButton_, exitButton_}) {
        button->move(16, top);
        top += 50;
    }

    pictureBox_ = new QLabel(this);
    pictureBox_->setObjectName(QStringLiteral("p_BOX"));
    pictureBox_->setGeometry(222, kBanner + 14, 420, 330);
    pictureBox_->setScaledContents(true);
    skins_->addPlainArea(pictureBox_);

    soundSwitch_ = new QCheckBox(QStringLiteral("звук"), this);
    soundSwitch_->setObjectName(QStringLiteral("SOUNDchek"));
    soundSwitch_->setChecked(true);
    soundSwitch_->setStyleSheet(QStringLiteral("QCheckBox{color:#e8eef8;}"));
    soundSwitch_->adjustSize();
    soundSwitch_->move(kWidth - 110, 34);
    skins_->addHintedControl(soundSwitch_, QStringLiteral("Включение/отключение звука"));
    connect(soundSwitch_, &QCheckBox::clicked, this, [this](bool ticked) { context_.common.soundOn = ticked; });

    aboutSpot_ = new QLabel(this);
    aboutSpot_->setObjectName(QStringLiteral("aboUT"));
    aboutSpot_->setGeometry(kWidth - twips(135), kHeight - twips(135), twips(135), twips(135));
    aboutSpot_->setCursor(Qt::PointingHandCursor);
    aboutSpot_->installEventFilter(this);

    frame_->addCornerButtons();
    connect(frame_, &SkinnedFrame::closeClicked, this, [this] {
        context_.sounds.play(Effect::Close);
        context_.endProgram(0);
    });
    frame_->addDragAreas({pictureBox_, banner_});

    // Each button plays its own sound, then asks for its mode.
    const auto request = [this](SkinButton* button, Effect effect, void (MainMenuWindow::*signal)()) {
        connect(button, &SkinButton::clicked, this, [this, effect, signal] {
            context_.sounds.play(effect);
            emit(this->*signal)();
        });
    };
    request(readButton_, Effect::Open, &MainMenuWindow::readRequested);
    request(testsButton_, Effect::Open, &MainMenuWindow::testsRequested);
    request(boardButton_, Effect::Open, &MainMenuWindow::boardRequested);
    request(administrationButton_, Effect::Open, &MainMenuWindow::administrationRequested);
    request(switchUserButton_, Effect::Open, &MainMenuWindow::switchUserRequested);
    request(helpButton_, Effect::Help, &MainMenuWindow::helpRequested);
    connect(exitButton_, &SkinButton::clicked, this, &MainMenuWindow::exitProgram);
}

void MainMenuWindow::applyAdministratorRule()
{
    administrationButton_->setVisible(state_.user.isAdministrator());
}

void MainMenuWindow::exitProgram()
{
    context_.sounds.play(Effect::Exit); // returns when the sound has been heard
    context_.endProgram(0);
}

void MainMenuWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        applyAdministratorRule();
    QWidget::changeEvent(event);
}

void MainMenuWindow::showEvent(QShowEvent* event)
{
    applyAdministratorRule();
    QWidget::showEvent(event);
}

void MainMenuWindow::closeEvent(QCloseEvent* event)
{
    // Only the platform closes the menu this way (the program's own exits end
    // it directly): keep the placement; the other windows end with the program.
    if (!isMinimized()) {
        const Status stored = platform::storeMainWindowPlacement(
            QRect(toTwips(x()), toTwips(y()), toTwips(width()), toTwips(height())));
        if (!stored)
            qWarning().noquote() << stored.failure().describe();
    }
    event->accept();
    context_.endProgram(0);
}

bool MainMenuWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == aboutSpot_ && event->type() == QEvent::MouseButtonDblClick) {
        context_.sounds.play(Effect::About);
        emit aboutRequested();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void MainMenuWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(QRect(0, height() - kStatusStrip, width(), kStatusStrip), QColor(0x0b, 0x15, 0x26));
}
