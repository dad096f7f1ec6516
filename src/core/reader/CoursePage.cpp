#include "core/reader/CoursePage.h"

#include "core/common/Cp1251.h"
#include "core/common/DataFiles.h"
#include "core/common/DataPath.h"
#include "core/common/LineFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

QString namedCharset(const QByteArray& bytes)
{
    static const QRegularExpression charset(
        QStringLiteral("charset\\s*=\\s*[\"']?([A-Za-z0-9_.:-]+)"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = charset.match(QString::fromLatin1(bytes.left(2048)));
    return match.hasMatch() ? match.captured(1).toLower() : QString();
}

bool isCoursePageCharset(const QString& charset)
{
    return charset == QLatin1String("windows-1251") || charset == QLatin1String("cp1251");
}

std::optional<QString> coursePagePath(const DataRoot& data, const QString& title)
{
    const QString name = title.trimmed();
    if (!datapath::staysInside(name))
        return std::nullopt;
    return data.file(datafiles::coursePage(name));
}

QString decodePage(const QByteArray& bytes)
{
    const QString charset = namedCharset(bytes);
    if (!charset.isEmpty() && !isCoursePageCharset(charset)) {
        QStringDecoder decoder(qPrintable(charset));
        if (decoder.isValid())
            return decoder.decode(bytes);
    }
    return cp1251::decode(bytes);
}

QString shownTitle(const QString& title)
{
    if (title.size() <= kShownTitleLength)
        return title;
    qsizetype kept = kShownTitleLength - 1;
    if (title.at(kept - 1).isHighSurrogate())
        --kept; // never split a character in two
    return title.left(kept) + QChar(0x2026);
}

Result<QByteArray> readPageFile(const QString& path)
{
    const QString name = shownTitle(QFileInfo(path).fileName());
    if (!QFileInfo::exists(path))
        return Failure{QStringLiteral("Страница не найдена: %1").arg(name), path};
    QString error;
    auto bytes = linefile::readBytes(path, &error);
    if (!bytes)
        return Failure{QStringLiteral("Страница не прочитана: %1 (%2)").arg(name, error), path};
    return std::move(*bytes);
}

Result<QString> readPlainPage(const QString& path)
{
    const Result<QByteArray> bytes = readPageFile(path);
    if (!bytes)
        return bytes.failure();
    QStringList lines;
    for (QByteArrayView line : linefile::splitLines(*bytes))
        lines.append(cp1251::decode(line));
    return lines.join(QLatin1Char('\n'));
}

Status removeViewingCopy(const QString& path)
{
    if (QFile::exists(path) && !QFile::remove(path))
        return Failure{QStringLiteral("не удалось удалить копию для просмотра"), QDir::toNativeSeparators(path)};
    return {};
}
