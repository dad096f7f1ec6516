#include "gui/network/WatchWindow.h"

#include "core/network/ComputerPoller.h"
#include "core/network/UserWatch.h"
#include "gui/network/SetupWindowLayout.h"
#include "platform/SoundEffects.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

constexpr int kWidth = 640;
const QColor kDarkRed(128, 0, 0);

QString browsingText()
{
    return QStringLiteral("Автоматическое обновление отключено, чтобы не мешать просматривать ответы. Чтобы включить "
                          "автоматическое обновление нажмите кнопку 'Обновить'.");
}

} // namespace

WatchWindow::WatchWindow(const NetworkContext& context)
    : context_(context)
{
    setObjectName(QStringLiteral("frmNetLog"));
    setWindowTitle(QStringLiteral("Наблюдение за пользователем"));
    setFixedSize(kWidth, 520);

    frames_ = QuestionFrames::build(this, kWidth, 48, kWidth - 40);
    frames_.questionFrame->setTitle(QStringLiteral("Вопрос № "));
    frames_.question->setText(QStringLiteral("Вопрос"));
    for (int k = 0; k < 5; ++k) {
        frames_.answers[k]->setText(QStringLiteral("Ответ %1").arg(k + 1));
        frames_.answers[k]->setAttribute(Qt::WA_TransparentForMouseEvents); // shows the student's choice only
    }
    followingLabel_ = setuplayout::label(
        frames_.questionFrame, QStringLiteral("metSLEJKA"), QString(), QRect(10, 18, kWidth - 36, 22));
    topicLabel_ = setuplayout::label(this, QStringLiteral("lbTema"), QString(), QRect(12, 330, kWidth - 24, 22));
    rightLabel_ = setuplayout::label(this, QStringLiteral("metGOOD"), QString(), QRect(12, 356, 200, 22));
    markLabel_
        = setuplayout::label(this, QStringLiteral("metOcenka"), QStringLiteral("Оценка:"), QRect(220, 356, 200, 22));

    previousButton_
        = setuplayout::button(this, QStringLiteral("btnPREV"), QStringLiteral("Предыдущий"), QRect(12, 388, 110, 32));
    nextButton_
        = setuplayout::button(this, QStringLiteral("btnNEXT"), QStringLiteral("Следующий"), QRect(128, 388, 110, 32));
    refreshButton_
        = setuplayout::button(this, QStringLiteral("btnRefresH"), QStringLiteral("Обновить"), QRect(244, 388, 110, 32));
    pictureButton_
        = setuplayout::button(this, QStringLiteral("btnRIS"), QStringLiteral("Рисунок"), QRect(360, 388, 110, 32));
    auto* exitButton = setuplayout::button(
        this, QStringLiteral("Комманда1"), QStringLiteral("Выход"), QRect(kWidth - 122, 388, 110, 32));
    infoLabel_ = setuplayout::label(this, QStringLiteral("metINFA"), QString(), QRect(12, 430, kWidth - 24, 80));
    infoLabel_->setWordWrap(true);
    infoLabel_->setAutoFillBackground(true);
    previousButton_->hide();
    nextButton_->hide();
    pictureButton_->hide();

    refreshTimer_ = new QTimer(this);
    refreshTimer_->setObjectName(QStringLiteral("Timer1"));
    blinkTimer_ = new QTimer(this);
    blinkTimer_->setObjectName(QStringLiteral("Timer2"));
    blinkTimer_->setInterval(500);
    connect(refreshTimer_, &QTimer::timeout, this, &WatchWindow::refreshTick);
    connect(blinkTimer_, &QTimer::timeout, this, &WatchWindow::blinkTick);
    useRemoteReads(readAnswerLogFile, remote::kDefaultTimeout);

    connect(previousButton_, &QPushButton::clicked, this, &WatchWindow::browseBack);
    connect(nextButton_, &QPushButton::clicked, this, &WatchWindow::browseForward);
    connect(refreshButton_, &QPushButton::clicked, this, &WatchWindow::followAgain);
    connect(pictureButton_, &QPushButton::clicked, this, &WatchWindow::showPicture);
    connect(exitButton, &QPushButton::clicked, this, &WatchWindow::close);
}

void WatchWindow::useRemoteReads(RemoteFileReader reader, std::chrono::milliseconds timeout)
{
    delete poller_;
    reader_ = std::move(reader);
    poller_ = new ComputerPoller(timeout, this);
    connect(poller_, &ComputerPoller::finished, this, &WatchWindow::applyRead);
}

bool WatchWindow::reading() const
{
    return poller_->busy();
}

bool WatchWindow::following() const
{
    return refreshTimer_->isActive();
}

void WatchWindow::open()
{
    refreshButton_->hide();
    refreshTimer_->start(100);
    setuplayout::centre(this);
    show();
    activateWindow();
}

void WatchWindow::refreshTick()
{
    refreshTimer_->setInterval(10000);
    const NetworkState& network = context_.network;
    poller_->start({userwatch::answerLogRead(network.map, network.currentComputer, reader_)});
}

void WatchWindow::applyRead(const QList<remote::Result>& results)
{
    // A read that answers after the teacher started browsing is dropped: it
    // would pull him away from the question he is looking at.
    if (!following() || results.isEmpty())
        return;
    const userwatch::LogRead read = userwatch::loadWatchedLog(results.first(), log_);
    infoLabel_->setText(userwatch::logReadText(read));
    if (read == userwatch::LogRead::Unreadable)
        return; // what is on screen stays, told apart by the information line
    noInformation_ = read == userwatch::LogRead::NoTest;
    showQuestion(userwatch::answeredCount(log_));
}

void WatchWindow::showQuestion(int question)
{
    const userwatch::WatchedQuestion view
        = userwatch::watchedQuestion(log_, noInformation_, context_.network.currentComputer, question);
    if (view.shown != shownQuestion_)
        emit pictureDismissed(); // its picture belongs to the question left
    shownQuestion_ = view.shown;
    frames_.questionFrame->setTitle(view.frameCaption);
    frames_.question->setText(view.question);
    for (int k = 0; k < 5; ++k)
        frames_.answers[k]->setText(view.answers[k]);
    if (view.placeholder) {
        previousButton_->hide();
        nextButton_->hide();
        pictureButton_->hide();
        colourAnswers(0);
        return;
    }
    previousButton_->setVisible(view.previousVisible);
    nextButton_->setVisible(view.nextVisible);
    topicLabel_->setText(view.topic);
    followingLabel_->setText(view.following);
    colourAnswers(view.chosenAnswer);
    rightLabel_->setText(view.rightAnswers);
    markLabel_->setText(view.mark);
    pictureButton_->setVisible(view.pictureVisible);
}

void WatchWindow::colourAnswers(int chosen)
{
    const QColor frameText = frames_.answerFrame->palette().color(QPalette::WindowText);
    frames_.answerGroup->setExclusive(false);
    for (int k = 0; k < 5; ++k) {
        QPalette palette = frames_.answers[k]->palette();
        palette.setColor(QPalette::WindowText, k + 1 == chosen ? kDarkRed : frameText);
        frames_.answers[k]->setPalette(palette);
        frames_.answers[k]->setChecked(k + 1 == chosen);
    }
    frames_.answerGroup->setExclusive(true);
}

void WatchWindow::setInfoColour(const QColor& colour)
{
    QPalette palette = infoLabel_->palette();
    palette.setColor(QPalette::WindowText, colour);
    infoLabel_->setPalette(palette);
}

void WatchWindow::blinkTick()
{
    ++blinkCount_;
    blinkDark_ = !blinkDark_;
    if (blinkCount_ > 30) {
        blinkTimer_->stop();
        blinkDark_ = false;
    }
    setInfoColour(blinkDark_ ? kDarkRed : frames_.answerFrame->palette().color(QPalette::WindowText));
}

void WatchWindow::browseBack()
{
    context_.app.sounds.play(Effect::Click);
    infoLabel_->setText(browsingText());
    blinkTimer_->start();
    refreshButton_->show();
    refreshTimer_->stop();
    showQuestion(shownQuestion_ - 1);
}

void WatchWindow::browseForward()
{
    context_.app.sounds.play(Effect::Click);
    showQuestion(shownQuestion_ + 1);
}

void WatchWindow::followAgain()
{
    context_.app.sounds.play(Effect::Open);
    blinkCount_ = 0;
    refreshTimer_->start(1);
    blinkTimer_->stop();
    blinkDark_ = false;
    setInfoColour(frames_.answerFrame->palette().color(QPalette::WindowText));
    infoLabel_->setText(userwatch::chosenAnswerText());
}

void WatchWindow::showPicture()
{
    context_.app.sounds.play(Effect::Click);
    emit pictureRequested(log_.entry(shownQuestion_).ris);
}

void WatchWindow::closeEvent(QCloseEvent* event)
{
    emit pictureDismissed();
    refreshTimer_->stop();
    blinkTimer_->stop();
    context_.app.sounds.play(Effect::Close);
    event->accept();
    emit closed();
}
