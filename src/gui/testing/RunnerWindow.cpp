#include "gui/testing/RunnerWindow.h"

#include "core/common/DataFiles.h"
#include "core/common/SoftAssert.h"
#include "core/testing/TestRunRules.h"
#include "gui/common/GestureGuard.h"
#include "gui/common/MessageWindows.h"
#include "gui/common/SkinButton.h"
#include "gui/common/SkinSet.h"
#include "gui/common/SkinnedFrame.h"
#include "gui/common/WindowKeys.h"
#include "gui/testing/RunRecords.h"
#include "platform/SoundEffects.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

namespace {

constexpr int kWidth = 613;  // 9195 twips
constexpr int kHeight = 446; // 6690 twips
const QString kChosenColour = QStringLiteral("#800000");
const QString kAbandonQuestion = QStringLiteral("Прервать тест? Прежняя оценка за этот тест будет потеряна.");
const QString kKeysHint = QStringLiteral("Клавиши: 1–5 — выбор ответа, Enter — кнопка «ОК», Esc — прервать тест");

} // namespace

RunnerWindow::RunnerWindow(const TestingContext& context, ShowPause showPause)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
    , systemBeep([] { QApplication::beep(); })
    , context_(context)
    , showPause_(std::move(showPause))
    // Each answer is 500 twips narrower than the window.
    , frames_(QuestionFrames::build(this, kWidth, 22, kWidth - 500 / 15))
{
    setObjectName(QStringLiteral("fullTST"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWidth, kHeight);

    topicLabel_ = new QLabel(frames_.questionFrame);
    topicLabel_->setObjectName(QStringLiteral("lblTitle1"));
    topicLabel_->setStyleSheet(QStringLiteral("color:#404060;font-style:italic;"));
    topicLabel_->setGeometry(10, 94, kWidth - 36, 18);
    for (int i = 0; i < 5; ++i) {
        frames_.answers[i]->installEventFilter(this);
        connect(frames_.answers[i], &QRadioButton::clicked, this, [this, i] { colourAnswers(i + 1); });
    }

    countdownFrame_ = new QGroupBox(QString::fromUtf16(u"B\u044b\u0431\u0435p\u0438 \u0432ep\u043d\u044b\u0439 "
                                                       u"o\u0442\u0432e\u0442 \u0438 \u043d\u0430\u0436\u043c\u0438  "
                                                       u"\u043a\u043d\u043e\u043f\u043a\u0443 \"\u041e\u041a\""),
        this);
    countdownFrame_->setObjectName(QStringLiteral("Frame1"));
    countdownFrame_->setGeometry(8, 330, kWidth - 170, 108);
    timeLabel_ = new QLabel(QStringLiteral("0:00"), countdownFrame_);
    timeLabel_->setObjectName(QStringLiteral("lblTime"));
    timeLabel_->setStyleSheet(QStringLiteral("font-size:22pt;font-weight:bold;color:#204080;"));
    timeLabel_->setGeometry(12, 26, 90, 40);
    timeNote_ = new QLabel(QStringLiteral("или у Вас просто кончится время для ответа на вопрос"), countdownFrame_);
    timeNote_->setObjectName(QStringLiteral("Метка1"));
    timeNote_->setWordWrap(true);
    timeNote_->setGeometry(108, 24, countdownFrame_->width() - 118, 44);
    pauseButton_ = new SkinButton(context_.app.skinFolder(), QStringLiteral("voportest"), QStringLiteral("pause"),
        QStringLiteral("Пауза"), countdownFrame_);
    pauseButton_->setObjectName(QStringLiteral("btnPAUSE"));
    pauseButton_->showNormalBitmap();
    pauseButton_->move(12, 104 - pauseButton_->height());
    connect(pauseButton_, &SkinButton::clicked, this, &RunnerWindow::askForPause);
    auto* keysHint = new QLabel(kKeysHint, countdownFrame_);
    keysHint->setObjectName(QStringLiteral("lblKeys"));
    keysHint->setWordWrap(true);
    keysHint->setStyleSheet(QStringLiteral("color:#505870;font-size:8pt;"));
    const int hintLeft = pauseButton_->x() + pauseButton_->width() + 12;
    keysHint->setGeometry(hintLeft, 70, countdownFrame_->width() - hintLeft - 8, 34);

    answerButton_ = new SkinButton(
        context_.app.skinFolder(), QStringLiteral("voportest"), QStringLiteral("ok"), QStringLiteral("ОК"), this);
    answerButton_->setObjectName(QStringLiteral("OKKEY"));
    answerButton_->showNormalBitmap();
    answerButton_->move(kWidth - answerButton_->width() - 14, 330 + (108 - answerButton_->height()) / 2 + 4);
    connect(answerButton_, &SkinButton::clicked, this, &RunnerWindow::giveAnswer);

    auto* skins = new SkinSet(this);
    skins->add(answerButton_);
    skins->add(pauseButton_);

    auto* keys = new WindowKeys(this);
    keys->setEnterButtons({answerButton_});
    keys->setKeyAction(Qt::Key_Escape, [this] { close(); }); // the close box, with its question
    for (int number = 1; number <= static_cast<int>(frames_.answers.size()); ++number)
        keys->setKeyAction(Qt::Key_0 + number, [this, number] { chooseByKey(number); });
    QList<QWidget*> order(frames_.answers.begin(), frames_.answers.end());
    keys->setTabOrder(order << answerButton_ << pauseButton_);

    countdownTimer_ = new QTimer(this);
    countdownTimer_->setObjectName(QStringLiteral("Timer2"));
    countdownTimer_->setInterval(1000);
    connect(countdownTimer_, &QTimer::timeout, this, &RunnerWindow::countdownTick);
}

void RunnerWindow::start()
{
    runrecords::removeStaleAnswerLog(context_);
    readAnswerTimeSetting();
    timeLabel_->setText(countdown_.resetText());
    countdownTimer_->stop();
    selectAnswer(1);
    SkinnedFrame::centreOnScreen(this);
    SkinnedFrame::present(this);
    showNextQuestion();
}

void RunnerWindow::readAnswerTimeSetting()
{
    const AnswerTimeSetting setting = ::readAnswerTimeSetting(context_.app.data().file(datafiles::answerTime()));
    countdown_.start(setting);
    if (setting.fileEmpty)
        return; // the countdown keeps its visibility
    timeLabel_->setVisible(!countdown_.unlimited());
    timeNote_->setVisible(!countdown_.unlimited());
}

void RunnerWindow::showNextQuestion()
{
    TestingState& testing = context_.testing;
    TestRun& run = testing.run;
    readAnswerTimeSetting();
    const testrun::PauseStep pause = testrun::pauseBeforeQuestion(run);
    if (pause.pauseNow)
        takePause(pause.pausesLeftText);
    pauseButton_->setEnabled(pause.pauseButtonEnabled);

    countdownTimer_->stop();
    timeLabel_->setText(countdown_.startText());
    countdownTimer_->start();

    const Question& question = testrun::nextQuestion(testing);
    frames_.question->setText(question.text);
    frames_.showAnswers(question.answers);
    if (!question.picture.isEmpty()) {
        run.pictureName = question.picture;
        emit pictureRequested();
    }
    topicLabel_->setText(QStringLiteral(" Тема: ") + question.topic);
    frames_.questionFrame->setTitle(testrun::questionFrameCaption(run.questionNumber, testing.bank.count()));
    setWindowTitle(testrun::questionWindowCaption(run.questionNumber));
    runrecords::writeLiveTestState(context_);
    // A click, a double click or a key that came with the last answer, the
    // time-out or the end of the pause is not an answer to this question.
    context_.app.gestures().contentReplaced();
}

void RunnerWindow::takePause(const QString& pausesLeftText)
{
    hide();
    countdownTimer_->stop();
    showPause_(pausesLeftText);
    SkinnedFrame::present(this);
    countdownTimer_->start();
}

void RunnerWindow::countdownTick()
{
    ++context_.testing.run.elapsedSeconds;
    const Countdown::Tick tick = countdown_.tick();
    const bool shown = tick != Countdown::Tick::Hidden;
    timeLabel_->setVisible(shown);
    timeNote_->setVisible(shown);
    switch (tick) {
    case Countdown::Tick::Hidden:
        return;
    case Countdown::Tick::Warning:
        timeLabel_->setText(countdown_.display());
        context_.app.sounds.play(Effect::Tick);
        return;
    case Countdown::Tick::Shown:
        timeLabel_->setText(countdown_.display());
        return;
    case Countdown::Tick::TimeOut:
        timeLabel_->setText(QStringLiteral("0:00"));
        systemBeep();
        countdownTimer_->stop();
        giveAnswer();
        return;
    }
}

void RunnerWindow::selectAnswer(int number)
{
    LUMORA_ASSERT(number >= 1 && number <= 5, return );
    frames_.answers[number - 1]->setChecked(true);
    // The keyboard starts from the chosen answer, as the arrows do.
    frames_.answers[number - 1]->setFocus(Qt::OtherFocusReason);
    colourAnswers(number);
}

void RunnerWindow::chooseByKey(int number)
{
    LUMORA_ASSERT(number >= 1 && number <= 5, return );
    QRadioButton* answer = frames_.answers[number - 1];
    answer->setFocus(Qt::ShortcutFocusReason);
    answer->click();
}

void RunnerWindow::colourAnswers(int chosen)
{
    for (int i = 0; i < 5; ++i)
        frames_.answers[i]->setStyleSheet(i + 1 == chosen ? QStringLiteral("color:%1;").arg(kChosenColour) : QString());
}

void RunnerWindow::giveAnswer()
{
    if (over_)
        return;
    TestingState& testing = context_.testing;
    context_.app.sounds.play(Effect::Click);
    if (testing.run.pictureViewerOpen)
        emit pictureDismissed();
    testrun::recordAnswer(testing, frames_.answerGroup->checkedId());
    runrecords::writeAnswerLog(context_);
    if (testrun::onLastQuestion(testing)) {
        endTest();
        return;
    }
    selectAnswer(1);
    showNextQuestion();
}

void RunnerWindow::endTest()
{
    testrun::finish(context_.testing.run);
    over_ = true;
    hide();
    countdownTimer_->stop();
    runrecords::writeLiveTestState(context_);
    runrecords::writeAnswerLog(context_);
    emit finished();
}

void RunnerWindow::askForPause()
{
    testrun::requestPause(context_.testing.run);
    setWindowTitle(QStringLiteral("Пауза будет активирована после ответа на вопрос"));
    pauseButton_->setEnabled(false);
}

void RunnerWindow::dismiss()
{
    over_ = true;
    countdownTimer_->stop();
    close();
}

bool RunnerWindow::confirmAbandon()
{
    // The countdown waits while the student decides, so that no time-out
    // answers behind the question.
    const bool counting = countdownTimer_->isActive();
    countdownTimer_->stop();
    const bool confirmed = askConfirmation(context_.app, kAbandonQuestion);
    if (!confirmed && counting)
        countdownTimer_->start();
    return confirmed;
}

void RunnerWindow::closeEvent(QCloseEvent* event)
{
    if (!over_) {
        if (!confirmAbandon()) {
            event->ignore();
            return;
        }
        over_ = true;
        if (context_.testing.run.pictureViewerOpen)
            emit pictureDismissed();
        emit abandoned();
    }
    countdownTimer_->stop();
    event->accept();
}

bool RunnerWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (QRadioButton* answer : frames_.answers) {
            if (watched == answer) {
                selectAnswer(frames_.answerGroup->id(answer));
                giveAnswer();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
