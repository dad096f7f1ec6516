#include "core/reader/CoursePage.h"

#include "core/common/Cp1251.h"
#include "core/common/DataFiles.h"
#include "core/common/DataPath.h"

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
