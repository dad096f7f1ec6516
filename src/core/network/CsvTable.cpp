#include "core/network/CsvTable.h"

#include "core/common/LineFile.h"

namespace {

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

} // namespace

void CsvTable::addRow(const QStringList& fields)
{
    QStringList quoted;
    for (const QString& text : fields)
        quoted.append(field(text));
    bytes_.append(quoted.join(QLatin1Char(';')).toUtf8());
    bytes_.append("\r\n");
}

void CsvTable::addEmptyRow()
{
    bytes_.append("\r\n");
}

Status writeCsvFile(const QString& path, const QByteArray& bytes, const QString& failureText)
{
    if (const Status written = linefile::writeBytes(path, bytes); !written)
        return Failure{QStringLiteral("%1: %2").arg(failureText, written.failure().message), path};
    return {};
}
