#include "core/network/ResultsCsv.h"

#include "core/common/LineFile.h"

#include <QStringList>

namespace resultscsv {

namespace {

// Names and titles come from the student computers' files: a text a
// spreadsheet would take for a formula is kept as text.
QString field(QString text)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && formulaStarts.contains(text.front()))
        text.prepend(QLatin1Char('\''));
    if (text.contains(QLatin1Char(';')) || text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\n'))
        || text.contains(QLatin1Char('\r'))) {
        text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        text = QLatin1Char('"') + text + QLatin1Char('"');
    }
    return text;
}

void appendRow(QByteArray& bytes, const QStringList& fields)
{
    QStringList quoted;
    for (const QString& text : fields)
        quoted.append(field(text));
    bytes.append(quoted.join(QLatin1Char(';')).toUtf8());
    bytes.append("\r\n");
}

} // namespace

QByteArray encode(const ResultsReport& report, const QLocale& locale)
{
    QByteArray bytes("\xEF\xBB\xBF");
    appendRow(bytes,
        {QStringLiteral("№пп"), QStringLiteral("Фамилия и имя"), QStringLiteral("Оценка"), QStringLiteral("Правильных"),
            QStringLiteral("Всего вопросов"), QStringLiteral("Название теста")});
    for (const ReportEntry& entry : report.entries) {
        appendRow(bytes,
            {QString::number(entry.number), entry.second + QLatin1Char(' ') + entry.first, entry.mark, entry.ok,
                entry.max, entry.testName});
    }
    bytes.append("\r\n");
    const FigureValues figures = figureValues(report.figures, locale);
    appendRow(bytes, {QStringLiteral("Средний балл"), figures.average});
    appendRow(bytes, {QStringLiteral("Качественная успеваемость, %"), figures.quality});
    appendRow(bytes, {QStringLiteral("Абсолютная успеваемость, %"), figures.absolute});
    return bytes;
}

Status write(const QString& path, const ResultsReport& report, const QLocale& locale)
{
    if (const Status written = linefile::writeBytes(path, encode(report, locale)); !written)
        return Failure{QStringLiteral("Не удалось сохранить результаты: %1").arg(written.failure().message), path};
    return {};
}

} // namespace resultscsv
