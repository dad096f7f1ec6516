#include "core/users/StorableText.h"

#include "core/common/Cp1251.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// The character at `index` as the user would recognise it: a whole code
// point, or its number when it is invisible.
QString characterAt(const QString& text, qsizetype index)
{
    const QChar c = text[index];
    if (c.isHighSurrogate() && index + 1 < text.size())
        return text.mid(index, 2);
    if (c.isPrint())
        return QString(c);
    return QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
}

qsizetype firstUnstorable(const QString& text)
{
    const qsizetype lineBreak = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    const qsizetype unencodable = cp1251::firstUnencodable(text);
    if (lineBreak < 0 || unencodable < 0)
        return std::max(lineBreak, unencodable);
    return std::min(lineBreak, unencodable);
}

} // namespace

std::optional<QString> unstorableTextMessage(const QStringList& texts)
{
    for (const QString& text : texts) {
        const qsizetype index = firstUnstorable(text);
        if (index >= 0)
            return QStringLiteral("Знак «%1» нельзя сохранить в базе пользователей. "
                                  "Используйте русские или латинские буквы, цифры и обычные знаки.")
                .arg(characterAt(text, index));
    }
    return std::nullopt;
}
