#include "gui/testing/ErrorReviewWindow.h"

#include "core/common/DataFiles.h"
#include "core/testing/AnswerLog.h"
#include "gui/common/SkinButton.h"
#include "gui/common/SkinSet.h"
#include "gui/common/SkinnedFrame.h"
#include "gui/common/WindowKeys.h"
#include "platform/SoundEffects.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace {

constexpr int kWidth = 665;  // 9975 twips
constexpr int kHeight = 436; // 6540 twips
const QString kChosenColour = QStringLiteral("#800000");
const QString kRightColour = QStringLiteral("#008000");

// 1..5 from an answer number text; 0 when it names no answer.
int answerNumber(const QString& text)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok && number >= 1 && number <= 5 ? number : 0;
}

} // namespace

ErrorReviewWindow::ErrorReviewWindow(const TestingContext& context)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
    , context_(context)
    , frames_(QuestionFrames::build(this, kWidth, 42, kWidth - 50))
{
    setObjectName(QStringLiteral("frmWRONG"));
    setWindowTitle(QStringLiteral("Просмотр ошибок в тесте"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWidth, kHeight);

    topicLabel_ = new QLabel(frames_.questionFrame);
    topicLabel_->setObjectName(QStringLiteral("lbTema"));
    topicLabel_->setStyleSheet(QStringLiteral("color:#404060;font-style:italic;"));
    topicLabel_->setGeometry(10, 22, kWidth - 36, 18);

    auto* legend = new QLabel(QStringLiteral("Красным цветом выделен данный вами ответ, зеленым - верный."), this);
    legend->setObjectName(QStringLiteral("Метка1"));
    legend->setGeometry(12, 330, kWidth - 24, 22);

    skins_ = new SkinSet(this);
    previousButton_ = addButton(QStringLiteral("btnPREV"), QStringLiteral("prev"), QStringLiteral("Назад"));
    nextButton_ = addButton(QStringLiteral("btnNEXT"), QStringLiteral("next"), QStringLiteral("Далее"));
    pictureButton_ = addButton(QStringLiteral("btnRIS"), QStringLiteral("ris"), QStringLiteral("Рисунок"));
    returnButton_ = addButton(QStringLiteral("picEXit"), QStringLiteral("return"), QStringLiteral("Вернуться"));
    const int top = kHeight - previousButton_->height() - 18;
    previousButton_->move(12, top);
    nextButton_->move(previousButton_->x() + previousButton_->width() + 10, top);
    pictureButton_->move(nextButton_->x() + nextButton_->width() + 10, top);
    returnButton_->move(kWidth - returnButton_->width() - 12, top);

    connect(nextButton_, &SkinButton::clicked, this, [this] { page(+1); });
    connect(previousButton_, &SkinButton::clicked, this, [this] { page(-1); });
    connect(pictureButton_, &SkinButton::clicked, this, &ErrorReviewWindow::showPicture);
    connect(returnButton_, &SkinButton::clicked, this, [this] {
        context_.app.sounds.play(Effect::Click);
        close();
    });
    // Enter pages on while there is a next error, then leaves.
    auto* keys = new WindowKeys(this);
    keys->setEnterButtons({nextButton_, returnButton_});
    keys->setEscapeButtons({returnButton_});
    keys->setTabOrder({previousButton_, nextButton_, pictureButton_, returnButton_});

    AnswerLog& log = context_.testing.answerLog;
    if (!readAnswerLog(context_.app.data().file(datafiles::answerLog()), log))
        qWarning("the answer log could not be read again; the review shows the run as kept in memory");
    errorCount_ = log.keepOnlyErrors();
    errorNumber_ = 1;
    showError();
    SkinnedFrame::centreOnScreen(this);
}

SkinButton* ErrorReviewWindow::addButton(const QString& objectName, const QString& bitmap, const QString& caption)
{
    auto* button = new SkinButton(context_.app.skinFolder(), QStringLiteral("Testend"), bitmap, caption, this);
    button->setObjectName(objectName);
    skins_->add(button);
    button->showNormalBitmap();
    return button;
}

void ErrorReviewWindow::showError()
{
    const AnswerLog& log = context_.testing.answerLog;
    const AnswerEntry& entry = log.entry(errorNumber_);
    previousButton_->setVisible(errorNumber_ != 1);
    nextButton_->setVisible(errorNumber_ < AnswerLog::kEntries && !log.entry(errorNumber_ + 1).vop.isEmpty());
    frames_.questionFrame->setTitle(QStringLiteral("Ошибка № ") + QString::number(errorNumber_));
    topicLabel_->setText(QStringLiteral("Тема: ") + entry.tema);
    frames_.question->setText(entry.vop);
    frames_.showAnswers(entry.otv);

    const int chosen = answerNumber(entry.otvUser);
    const int right = answerNumber(entry.otvVer);
    frames_.answerGroup->setExclusive(false);
    for (int i = 0; i < 5; ++i)
        frames_.answers[i]->setChecked(i + 1 == chosen);
    frames_.answerGroup->setExclusive(true);
    for (int i = 0; i < 5; ++i) {
        const QString colour = i + 1 == right ? kRightColour : i + 1 == chosen ? kChosenColour : QString();
        frames_.answers[i]->setStyleSheet(colour.isEmpty() ? QString() : QStringLiteral("color:%1;").arg(colour));
    }
    pictureButton_->setVisible(!entry.ris.isEmpty());
}

void ErrorReviewWindow::page(int step)
{
    context_.app.sounds.play(Effect::Click);
    emit pictureDismissed();
    errorNumber_ = qBound(1, errorNumber_ + step, AnswerLog::kEntries);
    showError();
}

void ErrorReviewWindow::showPicture()
{
    context_.app.sounds.play(Effect::Click);
    context_.testing.run.pictureName = context_.testing.answerLog.entry(errorNumber_).ris;
    emit pictureRequested();
}

void ErrorReviewWindow::closeEvent(QCloseEvent* event)
{
    emit pictureDismissed();
    emit closed();
    event->accept();
}
