#include "core/authoring/PlainText.h"

#include <QHash>
#include <QRegularExpression>

namespace {

QString decodeEntity(const QString& name)
{
    static const QHash<QString, QString> named{{QStringLiteral("amp"), QStringLiteral("&")},
        {QStringLiteral("lt"), QStringLiteral("<")}, {QStringLiteral("gt"), QStringLiteral(">")},
        {QStringLiteral("quot"), QStringLiteral("\"")}, {QStringLiteral("apos"), QStringLiteral("'")},
        {QStringLiteral("nbsp"), QStringLiteral(" ")}, {QStringLiteral("laquo"), QStringLiteral("«")},
        {QStringLiteral("raquo"), QStringLiteral("»")}, {QStringLiteral("mdash"), QStringLiteral("—")},
        {QStringLiteral("ndash"), QStringLiteral("–")}, {QStringLiteral("hellip"), QStringLiteral("…")},
        {QStringLiteral("deg"), QStringLiteral("°")}, {QStringLiteral("plusmn"), QStringLiteral("±")},
        {QStringLiteral("times"), QStringLiteral("×")}, {QStringLiteral("minus"), QStringLiteral("−")}};
    if (name.startsWith(u'#')) {
        bool ok = false;
        const uint code
            = name.startsWith(u"#x", Qt::CaseInsensitive) ? name.mid(2).toUInt(&ok, 16) : name.mid(1).toUInt(&ok);
        if (ok && code > 0 && code <= 0x10FFFF) {
            const char32_t character = code;
            return QString::fromUcs4(&character, 1);
        }
        return QStringLiteral("&%1;").arg(name);
    }
    return named.value(name, QStringLiteral("&%1;").arg(name));
}

} // namespace

QString plainTextOfHtml(const QString& html)
{
    static const QRegularExpression breaks(
        QStringLiteral("<\\s*(br|/p|p|/div|div|/li|li|/tr|tr)\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    static const QRegularExpression entity(QStringLiteral("&(#[0-9]+|#[xX][0-9a-fA-F]+|[A-Za-z]+);"));
    QString text = html;
    text.replace(breaks, QStringLiteral(" ")).remove(tags);
    QString decoded;
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator it = entity.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        decoded += QStringView(text).sliced(from, match.capturedStart() - from);
        decoded += decodeEntity(match.captured(1));
        from = match.capturedEnd();
    }
    decoded += QStringView(text).sliced(from);
    return decoded.simplified();
}
