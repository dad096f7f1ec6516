#include "gui/network/ResultsReportWindow.h"

#include "core/common/DataFiles.h"
#include "core/network/ResultsCsv.h"
#include "core/network/ResultsHistory.h"
#include "gui/common/FixedFont.h"
#include "gui/common/MessageWindows.h"
#include "gui/network/PrintConfirmWindow.h"
#include "gui/network/SetupWindowLayout.h"
#include "gui/network/SpreadsheetExport.h"
#include "platform/SoundEffects.h"
#include "platform/TextPrinter.h"

#include <QCloseEvent>
#include <QDate>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

constexpr QRect kList(12, 68, 736, 270);
constexpr int kItemIndent = 3; // the list's own margin before an item's text

// Where each column label sits, in characters of the report line.
constexpr struct {
    const char* text;
    int column;
} kColumnLabels[] = {{"№пп", 1}, {"Фамилия и имя", 6}, {"Оценка", 30}, {"Правильных", 38}, {"Название теста", 51}};

} // namespace

ResultsReportWindow::ResultsReportWindow(const NetworkContext& context)
    : context_(context)
{
    setObjectName(QStringLiteral("frmLOGnet"));
    setWindowTitle(QStringLiteral("Результаты теста "));
    setFixedSize(760, 500);

    QLabel* title = setuplayout::label(
        this, QStringLiteral("Метка1"), QStringLiteral("Результаты теста "), QRect(12, 6, 736, 32));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("font-size: 15pt; font-weight: bold;"));

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("list1"));
    list_->setGeometry(kList);
    list_->setFont(fixedFont());
    list_->setStyleSheet(QStringLiteral("QListWidget { background: rgb(224, 224, 224); }"));
    addColumnLabels();

    average_ = setuplayout::label(this, QStringLiteral("metAVER"), QString(), QRect(12, 348, 520, 24));
    quality_ = setuplayout::label(this, QStringLiteral("metCACH"), QString(), QRect(12, 374, 520, 24));
    absolute_ = setuplayout::label(this, QStringLiteral("metABSOL"), QString(), QRect(12, 400, 520, 24));

    QPushButton* exportButton = setuplayout::button(
        this, QStringLiteral("btnCSV"), QStringLiteral("В электронную таблицу"), QRect(548, 364, 200, 40));
    exportButton->setToolTip(
        QStringLiteral("Сохранить результаты в файл CSV, который открывается в электронной таблице."));

    QPushButton* printButton
        = setuplayout::button(this, QStringLiteral("Комманда1"), QStringLiteral("Печать"), QRect(12, 444, 150, 40));
    QPushButton* saveButton = setuplayout::button(
        this, QStringLiteral("btnHISTORYmemo"), QStringLiteral("Запомнить результаты теста"), QRect(170, 444, 210, 40));
    QPushButton* historyButton = setuplayout::button(
        this, QStringLiteral("HISTORYread"), QStringLiteral("Просмотр старых результатов"), QRect(388, 444, 222, 40));
    QPushButton* returnButton
        = setuplayout::button(this, QStringLiteral("Комманда2"), QStringLiteral("Вернуться"), QRect(618, 444, 130, 40));

    reportButtons_ = {exportButton, printButton, saveButton};
    connect(printButton, &QPushButton::clicked, this, &ResultsReportWindow::print);
    connect(saveButton, &QPushButton::clicked, this, &ResultsReportWindow::saveToHistory);
    connect(historyButton, &QPushButton::clicked, this, &ResultsReportWindow::viewHistory);
    connect(exportButton, &QPushButton::clicked, this, &ResultsReportWindow::exportForSpreadsheet);
    connect(returnButton, &QPushButton::clicked, this, [this] {
        context_.app.sounds.play(Effect::Close);
        close();
    });
}

void ResultsReportWindow::addColumnLabels()
{
    const int charWidth = QFontMetrics(list_->font()).horizontalAdvance(QLatin1Char(' '));
    const int left = kList.left() + list_->frameWidth() + kItemIndent;
    for (const auto& column : kColumnLabels) {
        const QString text = QString::fromUtf8(column.text);
        QLabel* label = setuplayout::label(this, QString(), text, QRect(left + column.column * charWidth, 44, 0, 22));
        label->adjustSize();
    }
}

void ResultsReportWindow::open()
{
    fill();
    setuplayout::centre(this);
    show();
    activateWindow();
}

void ResultsReportWindow::pollApplied()
{
    if (waitingForClass_)
        fill();
}

void ResultsReportWindow::fill()
{
    // Before the first poll the live values are those of no class at all.
    waitingForClass_ = !context_.network.classRead;
    report_ = waitingForClass_ ? ResultsReport{}
                               : buildResultsReport(context_.network.live, context_.network.map.computerCount);
    list_->clear();
    QStringList figures{QString(), QString(), QString()};
    if (waitingForClass_) {
        list_->addItem(QStringLiteral("Идёт опрос компьютеров класса: результаты появятся, как только он закончится."));
    } else {
        list_->addItems(report_.lines());
        selectFirstLine();
        figures = report_.figureTexts(QLocale());
    }
    average_->setText(figures[0]);
    quality_->setText(figures[1]);
    absolute_->setText(figures[2]);
    for (QPushButton* button : reportButtons_)
        button->setEnabled(!waitingForClass_);
}

void ResultsReportWindow::selectFirstLine()
{
    if (list_->count() > 0)
        list_->setCurrentRow(0);
}

void ResultsReportWindow::print()
{
    context_.app.sounds.play(Effect::Click);
    if (!confirmPrinting(context_.app))
        return;
    const platform::TextPrintout printout{QStringLiteral("Результаты теста"),
        printoutLines(report_, QDate::currentDate(), QLocale()), QStringLiteral("Courier"), 10};
    if (const Status printed = platform::printText(printout); !printed)
        showWarning(context_.app, printed.failure().describe());
}

void ResultsReportWindow::saveToHistory()
{
    context_.app.sounds.play(Effect::Click);
    const Status saved = resultshistory::append(context_.app.data().file(datafiles::resultsHistory()),
        resultshistory::block(report_, QDate::currentDate(), QLocale()));
    selectFirstLine();
    if (!saved)
        showWarning(context_.app, saved.failure().describe());
}

void ResultsReportWindow::viewHistory()
{
    context_.app.sounds.play(Effect::Click);
    const DataRoot data = context_.app.data();
    const Status copied = resultshistory::writeViewingCopy(
        data.file(datafiles::resultsHistory()), data.file(datafiles::resultsHistoryCopy()));
    if (!copied) {
        showWarning(context_.app, copied.failure().describe());
        return;
    }
    emit historyRequested();
    hide();
}

void ResultsReportWindow::exportForSpreadsheet()
{
    context_.app.sounds.play(Effect::Click);
    const QString path = chooseSpreadsheetFile(this, QStringLiteral("Результаты теста"));
    if (path.isEmpty())
        return;
    if (const Status written = resultscsv::write(path, report_, QLocale()); !written)
        showWarning(context_.app, written.failure().describe());
}

void ResultsReportWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit closed();
}
