#include "core/network/ResultsCsv.h"

#include "core/network/CsvTable.h"

namespace resultscsv {

QByteArray encode(const ResultsReport& report, const QLocale& locale)
{
    CsvTable table;
    table.addRow({QStringLiteral("№пп"), QStringLiteral("Фамилия и имя"), QStringLiteral("Оценка"),
        QStringLiteral("Правильных"), QStringLiteral("Всего вопросов"), QStringLiteral("Название теста")});
    for (const ReportEntry& entry : report.entries) {
        table.addRow({QString::number(entry.number), entry.second + QLatin1Char(' ') + entry.first, entry.mark,
            entry.ok, entry.max, entry.testName});
    }
    table.addEmptyRow();
    const FigureValues figures = figureValues(report.figures, locale);
    table.addRow({QStringLiteral("Средний балл"), figures.average});
    table.addRow({QStringLiteral("Качественная успеваемость, %"), figures.quality});
    table.addRow({QStringLiteral("Абсолютная успеваемость, %"), figures.absolute});
    return table.bytes();
}

Status write(const QString& path, const ResultsReport& report, const QLocale& locale)
{
    return writeCsvFile(path, encode(report, locale), QStringLiteral("Не удалось сохранить результаты"));
}

} // namespace resultscsv
