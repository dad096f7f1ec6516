// Aiken as Moodle documents it: the question's text, its choices each on a
// line of its own ("A." or "A)" and the text), then "ANSWER:" and the letter
// of the right one; questions apart by blank lines or by the answer line.

#include "core/authoring/QuestionImport.h"

#include <QRegularExpression>

ImportResult readAiken(const QByteArray& bytes)
{
    const QString noAnswer = QStringLiteral("нет строки \"ANSWER:\" с буквой верного ответа");
    static const QRegularExpression choiceLine(QStringLiteral("^\\s*([A-Za-z])\\s*[.)]\\s+(.*)$"));
    static const QRegularExpression answerLine(QStringLiteral("^\\s*ANSWER\\s*:\\s*(\\S*)\\s*$"));
    ImportResult result;
    int line = 0; // of the question being read, 0 = none
    QString text;
    QList<QChar> letters;
    QList<QString> choices;
    const auto reset = [&] {
        line = 0;
        text.clear();
        letters.clear();
        choices.clear();
    };
    const QStringList lines = importLines(bytes);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& source = lines[i];
        if (source.trimmed().isEmpty()) {
            if (line > 0 && !choices.isEmpty()) {
                result.skipped.append({line, noAnswer});
                reset();
            }
            continue;
        }
        if (line == 0) {
            line = static_cast<int>(i) + 1;
            text = source.simplified();
            continue;
        }
        if (const QRegularExpressionMatch answer = answerLine.match(source); answer.hasMatch()) {
            const QString letter = answer.captured(1).toUpper();
            const qsizetype right = letter.size() == 1 ? letters.indexOf(letter[0]) : -1;
            if (right < 0) {
                result.skipped.append(
                    {line, QStringLiteral("в строке \"ANSWER:\" нет буквы одного из ответов: \"%1\"").arg(letter)});
            } else {
                QList<ImportedChoice> taken;
                for (qsizetype k = 0; k < choices.size(); ++k)
                    taken.append({choices[k], k == right});
                takeChoiceQuestion(result, line, QString(), text, taken);
            }
            reset();
            continue;
        }
        if (const QRegularExpressionMatch choice = choiceLine.match(source); choice.hasMatch()) {
            letters.append(choice.captured(1).toUpper()[0]);
            choices.append(choice.captured(2).simplified());
        } else if (choices.isEmpty()) {
            text += QLatin1Char(' ') + source.simplified(); // the question's text goes on
        } else {
            choices.back() += QLatin1Char(' ') + source.simplified();
        }
    }
    if (line > 0)
        result.skipped.append({line, noAnswer});
    return result;
}
