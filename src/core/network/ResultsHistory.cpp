#include "core/network/ResultsHistory.h"

#include "core/common/LineFile.h"

#include <QFile>

namespace resultshistory {

namespace {

// The history's bytes, empty when there is none yet.
Result<QByteArray> readHistory(const QString& path)
{
    if (!QFile::exists(path))
        return QByteArray();
    QString error;
    std::optional<QByteArray> bytes = linefile::readBytes(path, &error);
    if (!bytes)
        return Failure{QStringLiteral("Не удалось прочитать историю результатов: %1").arg(error), path};
    return *bytes;
}

} // namespace

QStringList block(const ResultsReport& report, QDate date, const QLocale& locale)
{
    QStringList lines{resultsDateLine(date, locale), QString(),
        QStringLiteral("  №   Фамилия Имя           Оценка   Правильных   Название теста  "), QString()};
    lines += report.lines();
    lines.append(QString());
    lines += report.figureTexts(locale);
    lines.append(QString());
    lines.append(QString(60, QLatin1Char('=')));
    lines.append(QString());
    lines.append(QString());
    return lines;
}

Status append(const QString& path, const QStringList& block)
{
    Result<QByteArray> history = readHistory(path);
    if (!history)
        return history.failure();
    QByteArray bytes = std::move(*history);
    if (!bytes.isEmpty() && !bytes.endsWith('\n'))
        bytes.append("\r\n");
    bytes.append(linefile::encode(block));
    if (const Status written = linefile::writeBytes(path, bytes); !written)
        return Failure{
            QStringLiteral("Не удалось сохранить историю результатов: %1").arg(written.failure().message), path};
    return {};
}

Status writeViewingCopy(const QString& path, const QString& copyPath)
{
    Result<QByteArray> history = readHistory(path);
    if (!history)
        return history.failure();
    if (const Status written = linefile::writeBytes(copyPath, *history); !written)
        return Failure{QStringLiteral("Не удалось подготовить историю результатов для просмотра: %1")
                           .arg(written.failure().message),
            copyPath};
    return {};
}

} // namespace resultshistory
