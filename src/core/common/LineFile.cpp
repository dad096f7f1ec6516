#include "core/common/LineFile.h"

#include "core/common/Cp1251.h"
#include "core/common/FileReason.h"

#include <algorithm>

#include <QFile>
#include <QSaveFile>
#include <QThread>

namespace linefile {

namespace {

QByteArrayView withoutCr(QByteArrayView line)
{
    return line.endsWith('\r') ? line.chopped(1) : line;
}

} // namespace

std::optional<QByteArray> readBytes(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = filereason::unreadable(path);
        return std::nullopt;
    }
    return file.readAll();
}

Status forEachLine(const QString& path, const std::function<bool(QByteArrayView line)>& take)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failure{filereason::unreadable(path), path};
    constexpr qint64 kChunk = qint64{64} * 1024;
    QByteArray buffer; // the lines of the last chunk, the unended last one kept for the next
    while (!file.atEnd()) {
        const qsizetype kept = buffer.size();
        buffer.resize(kept + kChunk);
        const qint64 got = file.read(buffer.data() + kept, kChunk);
        buffer.resize(kept + std::max<qint64>(got, 0));
        if (got <= 0)
            break;
        const QByteArrayView view(buffer);
        qsizetype start = 0;
        for (qsizetype end = view.indexOf('\n', kept); end >= 0; end = view.indexOf('\n', start)) {
            if (!take(withoutCr(view.sliced(start, end - start))))
                return {};
            start = end + 1;
        }
        buffer.remove(0, start);
    }
    if (!buffer.isEmpty())
        take(withoutCr(buffer));
    return {};
}

QList<QByteArrayView> splitLines(const QByteArray& bytes)
{
    const QByteArrayView view(bytes);
    QList<QByteArrayView> lines;
    lines.reserve(bytes.count('\n') + 1);
    qsizetype start = 0;
    while (start < view.size()) {
        qsizetype end = view.indexOf('\n', start);
        if (end < 0)
            end = view.size();
        lines.append(withoutCr(view.sliced(start, end - start)));
        start = end + 1;
    }
    return lines;
}

std::optional<QStringList> read(const QString& path, QString* error)
{
    const auto bytes = readBytes(path, error);
    if (!bytes)
        return std::nullopt;
    return decodeLines(*bytes);
}

QStringList decodeLines(const QByteArray& bytes)
{
    QStringList lines;
    const QList<QByteArrayView> raw = splitLines(bytes);
    lines.reserve(raw.size());
    for (QByteArrayView line : raw)
        lines.append(cp1251::decode(line));
    return lines;
}

QByteArray encode(const QStringList& lines)
{
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 2;
    QByteArray bytes;
    bytes.reserve(size);
    for (const QString& line : lines)
        appendLine(bytes, line);
    return bytes;
}

void appendLine(QByteArray& bytes, QStringView line)
{
    cp1251::encodeInto(line, bytes);
    bytes.append("\r\n", 2);
}

Status write(const QString& path, const QStringList& lines)
{
    return writeBytes(path, encode(lines));
}

Status writeBytes(const QString& path, const QByteArray& bytes)
{
    // On Windows a reader holding the file open can make the swap fail for a
    // moment; a few quick retries ride that out.
    constexpr int kAttempts = 5;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
            return {};
        file.cancelWriting();
        QThread::msleep(20);
    }
    return Failure{filereason::unwritable(path), path};
}

} // namespace linefile
