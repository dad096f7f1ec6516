// GIFT as Moodle documents it: questions separated by blank lines, "//"
// comment lines, "::title::", "$CATEGORY:", a "[html]", "[markdown]",
// "[plain]" or "[moodle]" text format, the answers in braces with "=" for
// right and "~" for wrong ones, "#" feedback, and "\" before any of
// ~ = # { } : to take it literally.

#include "core/authoring/PlainText.h"
#include "core/authoring/QuestionImport.h"

#include <QRegularExpression>

namespace {

// A character of the source and whether a backslash made it literal.
struct Mark {
    QChar character;
    bool escaped = false;
};
using Marked = QList<Mark>;

Marked unescape(const QString& text)
{
    static const QString escapable = QStringLiteral("~=#{}:\\");
    Marked marked;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\\' && i + 1 < text.size()) {
            const QChar next = text[i + 1];
            if (escapable.contains(next)) {
                marked.append({next, true});
                ++i;
                continue;
            }
            if (next == u'n') {
                marked.append({QLatin1Char('\n'), true});
                ++i;
                continue;
            }
        }
        marked.append({text[i], false});
    }
    return marked;
}

QString plain(const Marked& marked, qsizetype from = 0, qsizetype to = -1)
{
    if (to < 0)
        to = marked.size();
    QString text;
    for (qsizetype i = from; i < to; ++i)
        text.append(marked[i].character);
    return text;
}

// The first unescaped `character` at or after `from`, -1 when none.
qsizetype find(const Marked& marked, QChar character, qsizetype from = 0)
{
    for (qsizetype i = from; i < marked.size(); ++i) {
        if (marked[i].character == character && !marked[i].escaped)
            return i;
    }
    return -1;
}

qsizetype findPair(const Marked& marked, QChar character, qsizetype from)
{
    for (qsizetype i = find(marked, character, from); i >= 0; i = find(marked, character, i + 1)) {
        if (i + 1 < marked.size() && marked[i + 1].character == character && !marked[i + 1].escaped)
            return i;
    }
    return -1;
}

// The text in its format, made plain.
QString textOf(const QString& text, const QString& format)
{
    if (format == u"html" || format == u"markdown")
        return plainTextOfHtml(text);
    return text.simplified();
}

struct Answer {
    QChar marker; // '=' or '~'
    Marked body;
};

QList<Answer> splitAnswers(const Marked& body)
{
    QList<Answer> answers;
    for (qsizetype i = 0; i < body.size(); ++i) {
        const Mark& mark = body[i];
        if (!mark.escaped && (mark.character == u'=' || mark.character == u'~'))
            answers.append({mark.character, {}});
        else if (!answers.isEmpty())
            answers.back().body.append(mark);
    }
    return answers;
}

class GiftReader {
public:
    ImportResult read(const QStringList& lines);

private:
    // A question's lines (comments left out) with their 1-based numbers.
    using Block = QList<std::pair<int, QString>>;
    void takeBlock(Block block);

    QString category_;
    ImportResult result_;
};

ImportResult GiftReader::read(const QStringList& lines)
{
    Block block;
    for (qsizetype i = 0; i <= lines.size(); ++i) {
        const QString line = i < lines.size() ? lines[i] : QString();
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(u"//"))
            continue;
        if (!trimmed.isEmpty()) {
            block.append({static_cast<int>(i) + 1, line});
        } else if (!block.isEmpty()) {
            takeBlock(block);
            block.clear();
        }
    }
    return result_;
}

void GiftReader::takeBlock(Block block)
{
    const int line = block.first().first;
    if (const QString first = block.first().second.trimmed(); first.startsWith(u"$CATEGORY:")) {
        category_ = first.mid(10).section(u'/', -1, -1, QString::SectionSkipEmpty).simplified();
        block.removeFirst();
        if (!block.isEmpty())
            takeBlock(block);
        return;
    }
    const auto skip = [this, line](const QString& reason) { result_.skipped.append({line, reason}); };
    QString joined;
    for (const auto& [number, source] : block)
        joined += source + QLatin1Char('\n');
    const QString trimmed = joined.trimmed();
    const Marked marked = unescape(trimmed);
    qsizetype start = 0;
    QString title;
    bool titled = false;
    if (marked.size() >= 2 && plain(marked, 0, 2) == u"::" && !marked[0].escaped && !marked[1].escaped) {
        const qsizetype close = findPair(marked, u':', 2);
        if (close < 0)
            return skip(QStringLiteral("название вопроса не закрыто \"::\""));
        title = plain(marked, 2, close).simplified();
        titled = true;
        start = close + 2;
    }
    const qsizetype open = find(marked, u'{', start);
    if (open < 0)
        return skip(notAChoice(OtherKind::Description));
    const qsizetype close = find(marked, u'}', open + 1);
    if (close < 0)
        return skip(QStringLiteral("ответы не закрыты скобкой \"}\""));

    static const QRegularExpression formatTag(QStringLiteral("^\\s*\\[(html|markdown|plain|moodle)\\]"));
    QString text = plain(marked, start, open);
    QString format = QStringLiteral("moodle");
    if (const QRegularExpressionMatch match = formatTag.match(text); match.hasMatch()) {
        format = match.captured(1);
        text = text.mid(match.capturedEnd());
    }
    const QString after = plain(marked, close + 1).trimmed();
    if (!after.isEmpty())
        text = text.trimmed() + QStringLiteral(" _____ ") + after; // a missing-word question
    text = textOf(text, format);

    const Marked body = marked.mid(open + 1, close - open - 1);
    const QString bodyText = plain(body).trimmed();
    static const QRegularExpression trueFalse(
        QStringLiteral("^(T|F|TRUE|FALSE)\\s*(#|$)"), QRegularExpression::CaseInsensitiveOption);
    if (bodyText.isEmpty())
        return skip(notAChoice(OtherKind::Essay));
    if (bodyText.startsWith(u'#'))
        return skip(notAChoice(OtherKind::Numerical));
    if (trueFalse.match(bodyText).hasMatch())
        return skip(notAChoice(OtherKind::TrueFalse));

    const QList<Answer> answers = splitAnswers(body);
    if (answers.isEmpty())
        return skip(QStringLiteral("в скобках нет ответов \"=\" и \"~\""));
    QList<ImportedChoice> choices;
    bool anyWrong = false;
    for (const Answer& answer : answers) {
        const qsizetype feedback = find(answer.body, u'#');
        const QString content = plain(answer.body, 0, feedback < 0 ? answer.body.size() : feedback).trimmed();
        if (content.startsWith(u'%'))
            return skip(weightedAnswers());
        if (answer.marker == u'=' && content.contains(QStringLiteral("->")))
            return skip(notAChoice(OtherKind::Matching));
        anyWrong = anyWrong || answer.marker == u'~';
        choices.append({textOf(content, format), answer.marker == u'='});
    }
    if (!anyWrong)
        return skip(notAChoice(OtherKind::ShortAnswer));
    takeChoiceQuestion(result_, line, titled ? title : category_, text, choices);
}

} // namespace

ImportResult readGift(const QByteArray& bytes)
{
    return GiftReader().read(importLines(bytes));
}
