#include "core/network/ResultsReport.h"

#include "core/common/NumberForm.h"

#include <cmath>

namespace {

constexpr int kNumberWidth = 6;
constexpr int kNameWidth = 24;
constexpr int kAnswersWidth = 12;

QString numberField(int number)
{
    return (QStringLiteral("  ") + QString::number(number)).leftJustified(kNumberWidth);
}

// "x" with its label, or the label alone when there is nothing to show.
QString labelled(const QString& label, const QString& value, const QString& unit = {})
{
    return value.isEmpty() ? label : label + value + unit;
}

} // namespace

QString reportName(const QString& second, const QString& first)
{
    QString name = second + QLatin1Char(' ') + first;
    if (name.size() > kNameWidth)
        name = second;
    if (name.size() > kNameWidth)
        name = second.left(kNameWidth - 1) + QLatin1Char('.');
    return name.leftJustified(kNameWidth);
}

QString ReportEntry::line() const
{
    return numberField(number) + reportName(second, first) + QStringLiteral("   ") + mark + QStringLiteral("     ")
        + (ok + QStringLiteral(" / ") + max).leftJustified(kAnswersWidth) + QLatin1Char(' ') + testName;
}

void ClassFigures::count(float mark)
{
    ++marks;
    markSum += mark;
    if (mark > 2)
        absoluteCount += 1;
    if (mark > 3)
        qualityCount += 1;
}

std::optional<float> ClassFigures::average() const
{
    if (marks == 0)
        return std::nullopt;
    return markSum / static_cast<float>(marks);
}

std::optional<float> ClassFigures::qualityRate() const
{
    if (marks == 0)
        return std::nullopt;
    return qualityCount / static_cast<float>(marks) * 100.0f;
}

std::optional<float> ClassFigures::absoluteRate() const
{
    if (marks == 0)
        return std::nullopt;
    return absoluteCount / static_cast<float>(marks) * 100.0f;
}

QStringList ResultsReport::lines() const
{
    QStringList lines;
    lines.reserve(entries.size());
    for (const ReportEntry& entry : entries)
        lines.append(entry.line());
    return lines;
}

FigureValues figureValues(const ClassFigures& figures, const QLocale& locale)
{
    const auto rate = [&locale](std::optional<float> value) { return value ? rateFigure(*value, locale) : QString(); };
    return {figures.average() ? wholeFigure(*figures.average(), locale) : QString(), rate(figures.qualityRate()),
        rate(figures.absoluteRate())};
}

QStringList ResultsReport::figureTexts(const QLocale& locale) const
{
    const FigureValues values = figureValues(figures, locale);
    const QString percent = QStringLiteral(" %");
    return {labelled(QStringLiteral("Средний балл: "), values.average),
        labelled(QStringLiteral("Качественная успеваемость: "), values.quality, percent),
        labelled(QStringLiteral("Абсолютная успеваемость: "), values.absolute, percent)};
}

ResultsReport buildResultsReport(const LiveTable& live, int computerCount)
{
    ResultsReport report;
    const int last = std::min(computerCount, NetworkMap::kMaxComputers);
    for (int n = 1; n <= last; ++n) {
        const LiveValues& values = live[n];
        if (values.mark.isEmpty())
            continue;
        report.entries.append({static_cast<int>(report.entries.size()) + 1, values.first, values.second, values.mark,
            values.ok, values.max, values.testName});
        report.figures.count(static_cast<float>(numberform::read(values.mark)));
    }
    return report;
}

QString wholeFigure(float value, const QLocale& locale)
{
    const long long whole = std::llround(static_cast<double>(value));
    return whole == 0 ? QString() : locale.toString(whole);
}

QString rateFigure(float value, const QLocale& locale)
{
    const long long thousandths = std::llround(static_cast<double>(value) * 1000.0);
    const long long whole = std::llabs(thousandths) / 1000;
    QString decimals = QStringLiteral("%1").arg(std::llabs(thousandths) % 1000, 3, 10, QLatin1Char('0'));
    while (decimals.size() > 1 && decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);
    const QString sign = thousandths < 0 ? locale.negativeSign() : QString();
    return sign + QString::number(whole) + locale.decimalPoint() + decimals;
}

QString resultsDateLine(QDate date, const QLocale& locale)
{
    return QStringLiteral("Результаты теста проведенного ") + locale.toString(date, QLocale::ShortFormat);
}

QStringList printoutLines(const ResultsReport& report, QDate date, const QLocale& locale)
{
    QStringList lines{resultsDateLine(date, locale), QString()};
    lines += report.lines();
    lines.append(QString());
    lines += report.figureTexts(locale);
    return lines;
}
