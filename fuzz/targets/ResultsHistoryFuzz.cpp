// The results history: its viewing copy is the history byte for byte, and a
// saved report is appended after every earlier byte, reading back as written.

#include "../FuzzTarget.h"

#include "core/common/Cp1251.h"
#include "core/common/LineFile.h"
#include "core/network/ResultsHistory.h"

namespace {

// A report whose names come from the input's first line, as a poll of a
// student computer could bring them; line ends cannot be typed into a name.
ResultsReport reportFrom(QByteArrayView input)
{
    const QByteArray bytes = input.toByteArray();
    const QList<QByteArrayView> lines = linefile::splitLines(bytes);
    QString name = lines.isEmpty() ? QString() : cp1251::decode(lines.first());
    name.remove(QLatin1Char('\r'));
    ResultsReport report;
    report.entries.append({1, name.left(name.size() / 2), name.mid(name.size() / 2), QStringLiteral("4"),
        QStringLiteral("9"), QStringLiteral("12"), name});
    report.figures.count(4);
    return report;
}

} // namespace

LUMORA_FUZZ_TARGET(resultshistory)
{
    const QString history = fuzz::writeScratchFile(QStringLiteral("7_12.jpg"), input);
    const QString copy = fuzz::scratchFolder() + QStringLiteral("/history.txt");
    fuzz::require(resultshistory::writeViewingCopy(history, copy).ok(), "the viewing copy is written");
    fuzz::require(fuzz::readScratchFile(copy) == input, "the viewing copy is the history byte for byte");

    const QStringList block
        = resultshistory::block(reportFrom(input), QDate(2026, 11, 14), QLocale(QLocale::Russian, QLocale::Russia));
    fuzz::require(resultshistory::append(history, block).ok(), "the report is appended");
    const QByteArray after = fuzz::readScratchFile(history);
    fuzz::require(after.startsWith(input), "every earlier byte of the history stays");
    QByteArray added = after.sliced(input.size());
    if (!input.isEmpty() && !input.endsWith('\n')) {
        fuzz::require(added.startsWith("\r\n"), "an unended last line is ended first");
        added.remove(0, 2);
    }
    QStringList readBack;
    for (QByteArrayView line : linefile::splitLines(added))
        readBack.append(cp1251::decode(line));
    fuzz::require(readBack == block, "the appended report reads back as written");
}
