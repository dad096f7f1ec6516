#include "gui/testing/TestChoiceWindow.h"

#include "core/testing/TestCatalogue.h"
#include "gui/common/SkinButton.h"
#include "gui/common/SkinSet.h"
#include "gui/common/SkinnedFrame.h"
#include "gui/common/WindowKeys.h"
#include "platform/SoundEffects.h"

#include <QCloseEvent>
#include <QLabel>

namespace {

constexpr int kWidth = 600;  // 9000 twips
constexpr int kHeight = 266; // 3990 twips
constexpr int kTitleBand = 30;
constexpr int kStatusStrip = 28;

const QString kNeutral = QStringLiteral("Выберите тест и нажмите кнопку 'Пройти тест'.");
const QString kPauseNotice = QStringLiteral(
    " Во время прохождения теста вы можете взять 3 паузы (пауза активируется после ответа на вопрос).");

} // namespace

void TitleList::showPopup()
{
    emit opening();
    QComboBox::showPopup();
}

TestChoiceWindow::TestChoiceWindow(const TestingContext& context)
    : QWidget(nullptr, Qt::Window)
    , context_(context)
{
    setObjectName(QStringLiteral("frmTestCh"));
    setWindowTitle(QStringLiteral("Выбор теста "));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWidth, kHeight);
    auto* frame = new SkinnedFrame(this, context_.app, kTitleBand);

    auto* title = new QLabel(QStringLiteral("Выбор теста "), this);
    title->setObjectName(QStringLiteral("labTitle"));
    title->setGeometry(14, 0, kWidth - 80, kTitleBand);
    title->setStyleSheet(QStringLiteral("color:#e8eef8;font-weight:bold;"));
    title->setAttribute(Qt::WA_TransparentForMouseEvents);

    titleList_ = new TitleList(this);
    titleList_->setObjectName(QStringLiteral("coMBO1"));
    titleList_->setGeometry(20, kTitleBand + 14, kWidth - 40, 28);

    description_ = new QLabel(this);
    description_->setObjectName(QStringLiteral("metDESCRIBE"));
    description_->setWordWrap(true);
    description_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    description_->setStyleSheet(QStringLiteral("color:#e8eef8;font-size:11pt;"));
    description_->setGeometry(20, kTitleBand + 52, 420, 130);

    statusLine_ = new QLabel(QStringLiteral("Выберите название теста."), this);
    statusLine_->setObjectName(QStringLiteral("sbSTATUSBAR"));
    statusLine_->setGeometry(0, kHeight - kStatusStrip, kWidth, kStatusStrip);
    statusLine_->setIndent(12);
    statusLine_->setStyleSheet(QStringLiteral("color:#ffd54a;background:#16243d;border-top:1px solid #8aa0c0;"));

    auto* skins = new SkinSet(this, statusLine_, kNeutral);
    startButton_ = new SkinButton(
        context_.app.skinFolder(), QStringLiteral("tests"), QStringLiteral("ok"), QStringLiteral("Пройти тест"), this);
    startButton_->setObjectName(QStringLiteral("btnOK"));
    startButton_->setHint(QStringLiteral("Нажми для начала выбранного теста."));
    backButton_ = new SkinButton(
        context_.app.skinFolder(), QStringLiteral("tests"), QStringLiteral("return"), QStringLiteral("Назад"), this);
    backButton_->setObjectName(QStringLiteral("btnEXIT"));
    backButton_->setHint(QStringLiteral("Нажми чтобы вернуться в главное меню."));
    for (SkinButton* button : {startButton_, backButton_}) {
        skins->add(button);
        button->showNormalBitmap();
    }
    startButton_->move(kWidth - startButton_->width() - 20, kTitleBand + 60);
    backButton_->move(kWidth - backButton_->width() - 20, kTitleBand + 60 + startButton_->height() + 16);
    skins->addPlainArea(description_);
    frame->addDragAreas({description_});
    frame->addCornerButtons();

    connect(frame, &SkinnedFrame::closeClicked, this, &TestChoiceWindow::leave);
    connect(backButton_, &SkinButton::clicked, this, &TestChoiceWindow::leave);
    connect(startButton_, &SkinButton::clicked, this, &TestChoiceWindow::startTest);
    connect(titleList_, &TitleList::opening, this, [this] {
        statusLine_->setText(QStringLiteral("Выберайте название теста."));
        context_.app.sounds.play(Effect::Click);
    });
    connect(titleList_, &QComboBox::activated, this, &TestChoiceWindow::choose);
    // The arrows choose a test in the list, Enter starts it.
    auto* keys = new WindowKeys(this);
    keys->setEnterButtons({startButton_});
    keys->setEscapeButtons({backButton_});
    keys->setTabOrder({titleList_, startButton_, backButton_});
    titleList_->setFocus();

    titleList_->addItems(context_.testing.catalogue.titles());
    if (titleList_->count() > 0) {
        titleList_->setCurrentIndex(0);
        choose(0);
    }
    frame->centreOnScreen();
}

void TestChoiceWindow::choose(int index)
{
    context_.app.sounds.play(Effect::Click);
    TestRun& run = context_.testing.run;
    run.testName = titleList_->itemText(index);
    description_->setText(knowntests::descriptionByTitle(run.testName).value_or(QString()) + kPauseNotice);
}

void TestChoiceWindow::startTest()
{
    context_.app.sounds.play(Effect::Open);
    TestRun& run = context_.testing.run;
    if (const auto bank = context_.testing.catalogue.bankOf(run.testName))
        run.bankFile = *bank;
    emit startRequested();
}

void TestChoiceWindow::leave()
{
    context_.app.sounds.play(Effect::Close);
    close();
}

void TestChoiceWindow::closeEvent(QCloseEvent* event)
{
    emit closed();
    event->accept();
}
