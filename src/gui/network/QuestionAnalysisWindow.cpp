#include "gui/network/QuestionAnalysisWindow.h"

#include "core/network/ComputerPoller.h"
#include "gui/common/MessageWindows.h"
#include "gui/network/SetupWindowLayout.h"
#include "gui/network/SpreadsheetExport.h"
#include "gui/network/WrongAnswerChart.h"
#include "platform/SoundEffects.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

namespace {

constexpr int kPollMs = 5000; // the console's pace
constexpr QRect kChartArea(12, 90, 736, 478);

} // namespace

QuestionAnalysisWindow::QuestionAnalysisWindow(const NetworkContext& context)
    : context_(context)
{
    setObjectName(QStringLiteral("frmVOPnet"));
    setWindowTitle(QStringLiteral("Анализ вопросов"));
    setFixedSize(760, 672);

    QLabel* title = setuplayout::label(
        this, QStringLiteral("metTITLE"), QStringLiteral("Анализ вопросов"), QRect(12, 6, 736, 32));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("font-size: 15pt; font-weight: bold;"));
    testLabel_ = setuplayout::label(this, QStringLiteral("metTEST"), QString(), QRect(12, 40, 736, 22));
    testLabel_->setAlignment(Qt::AlignCenter);
    testLabel_->setStyleSheet(QStringLiteral("font-size: 11pt;"));
    QLabel* order = setuplayout::label(this, QString(),
        QStringLiteral("Первыми стоят вопросы, на которые класс чаще отвечал неверно. Обновляется каждые 5 секунд."),
        QRect(12, 64, 736, 20));
    order->setAlignment(Qt::AlignCenter);
    order->setStyleSheet(QStringLiteral("color: rgb(96, 96, 96);"));

    auto* area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("chartArea"));
    area->setGeometry(kChartArea);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn); // the chart's width never changes
    chart_ = new WrongAnswerChart(
        kChartArea.width() - 2 * area->frameWidth() - area->verticalScrollBar()->sizeHint().width(), area);
    chart_->setObjectName(QStringLiteral("picCHART"));
    area->setWidget(chart_);

    coverageLabel_ = setuplayout::label(this, QStringLiteral("metLEFT"), QString(), QRect(12, 572, 736, 40));
    coverageLabel_->setWordWrap(true);

    QPushButton* exportButton = setuplayout::button(
        this, QStringLiteral("btnCSV"), QStringLiteral("В электронную таблицу"), QRect(12, 620, 200, 40));
    exportButton->setToolTip(QStringLiteral("Сохранить анализ в файл CSV, который открывается в электронной таблице."));
    QPushButton* returnButton
        = setuplayout::button(this, QStringLiteral("btnEXIT"), QStringLiteral("Вернуться"), QRect(618, 620, 130, 40));

    refreshTimer_ = new QTimer(this);
    refreshTimer_->setObjectName(QStringLiteral("Timer1"));
    connect(refreshTimer_, &QTimer::timeout, this, &QuestionAnalysisWindow::refreshTick);
    useRemoteReads(readAnswerLogFile, remote::kDefaultTimeout);

    connect(exportButton, &QPushButton::clicked, this, &QuestionAnalysisWindow::exportForSpreadsheet);
    connect(returnButton, &QPushButton::clicked, this, [this] {
        context_.app.sounds.play(Effect::Close);
        close();
    });
    coverageLabel_->setText(QStringLiteral("Ответы компьютеров читаются..."));
}

void QuestionAnalysisWindow::useRemoteReads(RemoteFileReader reader, std::chrono::milliseconds timeout)
{
    delete poller_; // a batch still running is dropped with it
    reader_ = std::move(reader);
    poller_ = new ComputerPoller(timeout, this);
    connect(poller_, &ComputerPoller::finished, this, &QuestionAnalysisWindow::applyReads);
}

bool QuestionAnalysisWindow::reading() const
{
    return poller_->busy();
}

void QuestionAnalysisWindow::open()
{
    refreshTimer_->start(100);
    setuplayout::centre(this);
    show();
    activateWindow();
}

void QuestionAnalysisWindow::refreshTick()
{
    refreshTimer_->setInterval(kPollMs);
    if (!isVisible())
        return;                                                                      // nobody would see it
    poller_->start(questionanalysis::answerLogReads(context_.network.map, reader_)); // skipped while one runs
}

void QuestionAnalysisWindow::applyReads(const QList<remote::Result>& results)
{
    analysis_ = questionanalysis::analyse(results);
    testLabel_->setText(analysis_.testName.isEmpty() ? QString() : QStringLiteral("Тест: ") + analysis_.testName);
    chart_->showQuestions(analysis_.questions, QLocale());
    coverageLabel_->setText(questionanalysis::coverageText(analysis_));
}

void QuestionAnalysisWindow::exportForSpreadsheet()
{
    context_.app.sounds.play(Effect::Click);
    const QString path = chooseSpreadsheetFile(this, QStringLiteral("Анализ вопросов"));
    if (path.isEmpty())
        return;
    if (const Status written = questionanalysis::writeCsv(path, analysis_, QLocale()); !written)
        showWarning(context_.app, written.failure().describe());
}

void QuestionAnalysisWindow::closeEvent(QCloseEvent* event)
{
    refreshTimer_->stop();
    event->accept();
    emit closed();
}
