#include "gui/authoring/ImportPreviewDialog.h"

#include "gui/authoring/TextStart.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

struct PreviewRow {
    int line = 0;
    QString question;
    QString outcome;
    bool taken = false;
};

QList<PreviewRow> rowsOf(const ImportResult& found)
{
    QList<PreviewRow> rows;
    for (const ImportedQuestion& question : found.found) {
        QString outcome = question.needsAnswers
            ? QStringLiteral("будет взят; ответов меньше пяти: недостающие нужно дописать")
            : QStringLiteral("будет взят");
        for (const QString& note : question.notes)
            outcome += QStringLiteral("; ") + note;
        rows.append({question.line, startOfText(question.question.text), outcome, true});
    }
    for (const SkippedQuestion& skipped : found.skipped)
        rows.append({skipped.line, QString(), QStringLiteral("не взят: ") + skipped.reason, false});
    std::stable_sort(
        rows.begin(), rows.end(), [](const PreviewRow& a, const PreviewRow& b) { return a.line < b.line; });
    return rows;
}

} // namespace

ImportPreviewDialog::ImportPreviewDialog(
    const QString& fileName, const ImportResult& found, const QStringList& testTitles, int currentTest, QWidget* parent)
    : QDialog(parent)
    , target_(new QComboBox)
{
    setObjectName(QStringLiteral("importPreview"));
    setWindowTitle(QStringLiteral("Импорт вопросов из %1").arg(QFileInfo(fileName).fileName()));

    const QList<PreviewRow> rows = rowsOf(found);
    auto* table = new QTableWidget(static_cast<int>(rows.size()), 3);
    table->setObjectName(QStringLiteral("importList"));
    table->setHorizontalHeaderLabels({QStringLiteral("Строка"), QStringLiteral("Вопрос"), QStringLiteral("Итог")});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setWordWrap(false);
    for (int row = 0; row < rows.size(); ++row) {
        const PreviewRow& entry = rows[row];
        table->setItem(row, 0, new QTableWidgetItem(QString::number(entry.line)));
        table->setItem(row, 1, new QTableWidgetItem(entry.question));
        auto* outcome = new QTableWidgetItem(entry.outcome);
        outcome->setToolTip(entry.outcome);
        if (!entry.taken)
            outcome->setForeground(QColor(0xa0, 0x10, 0x10));
        table->setItem(row, 2, outcome);
    }
    table->resizeColumnToContents(0);
    table->setColumnWidth(1, 340);
    table->horizontalHeader()->setStretchLastSection(true);

    auto* summary = new QLabel(QStringLiteral("Найдено вопросов: %1. Будут взяты: %2, не взяты: %3.")
                                   .arg(found.found.size() + found.skipped.size())
                                   .arg(found.found.size())
                                   .arg(found.skipped.size()));
    summary->setObjectName(QStringLiteral("importSummary"));

    target_->setObjectName(QStringLiteral("importTarget"));
    target_->addItems(testTitles);
    target_->setCurrentIndex(currentTest);
    auto* choice = new QFormLayout;
    choice->addRow(QStringLiteral("Добавить взятые вопросы в тест:"), target_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QPushButton* take = buttons->button(QDialogButtonBox::Ok);
    take->setObjectName(QStringLiteral("importTake"));
    take->setText(QStringLiteral("Взять вопросы"));
    take->setEnabled(!found.found.isEmpty() && !testTitles.isEmpty());
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(table);
    layout->addLayout(choice);
    layout->addWidget(buttons);
    resize(980, 480);
}

int ImportPreviewDialog::chosenTest() const
{
    return target_->currentIndex();
}
