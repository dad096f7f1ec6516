#include "core/authoring/QuestionImport.h"

#include <QRegularExpression>

#include <algorithm>

ImportFormat detectImportFormat(const QByteArray& bytes)
{
    static const QRegularExpression answerLine(
        QStringLiteral("^\\s*ANSWER\\s*:\\s*[A-Za-z]\\s*$"), QRegularExpression::MultilineOption);
    const QString text = QString::fromUtf8(bytes).remove(QChar(0xFEFF)).trimmed();
    if (text.startsWith(u"<?xml") || text.startsWith(u"<quiz"))
        return ImportFormat::MoodleXml;
    return answerLine.match(text).hasMatch() ? ImportFormat::Aiken : ImportFormat::Gift;
}

ImportResult importQuestions(const QByteArray& bytes, ImportFormat format)
{
    switch (format) {
    case ImportFormat::Aiken:
        return readAiken(bytes);
    case ImportFormat::MoodleXml:
        return readMoodleXml(bytes);
    case ImportFormat::Gift:
        break;
    }
    return readGift(bytes);
}

QStringList importLines(const QByteArray& bytes)
{
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    return text.split(u'\n');
}

void takeChoiceQuestion(
    ImportResult& result, int line, const QString& topic, const QString& text, const QList<ImportedChoice>& choices)
{
    const auto skip = [&result, line](const QString& reason) { result.skipped.append({line, reason}); };
    const qsizetype rights
        = std::count_if(choices.begin(), choices.end(), [](const ImportedChoice& c) { return c.right; });
    if (text.isEmpty())
        return skip(QStringLiteral("пустой текст вопроса"));
    if (choices.size() > 5)
        return skip(QStringLiteral("ответов %1, а в вопросе теста их пять").arg(choices.size()));
    if (rights == 0)
        return skip(QStringLiteral("нет верного ответа"));
    if (rights > 1)
        return skip(QStringLiteral("верных ответов %1, а в вопросе теста верный ответ один").arg(rights));
    ImportedQuestion taken;
    taken.line = line;
    taken.question.topic = topic;
    taken.question.text = text;
    for (qsizetype k = 0; k < choices.size(); ++k) {
        taken.question.answers[k] = choices[k].text;
        if (choices[k].right)
            taken.question.right = static_cast<int>(k) + 1;
    }
    taken.needsAnswers = std::any_of(taken.question.answers.begin(), taken.question.answers.end(),
        [](const QString& answer) { return answer.trimmed().isEmpty(); });
    result.found.append(taken);
}

QString notAChoice(OtherKind kind)
{
    switch (kind) {
    case OtherKind::TrueFalse:
        return QStringLiteral("вопрос «верно/неверно», а не выбор ответа");
    case OtherKind::ShortAnswer:
        return QStringLiteral("вопрос с кратким ответом, а не выбор ответа");
    case OtherKind::Matching:
        return QStringLiteral("вопрос на соответствие, а не выбор ответа");
    case OtherKind::Numerical:
        return QStringLiteral("числовой вопрос, а не выбор ответа");
    case OtherKind::Essay:
        return QStringLiteral("эссе, а не выбор ответа");
    case OtherKind::Description:
        return QStringLiteral("описание без ответов, а не вопрос");
    }
    return {};
}

QString weightedAnswers()
{
    return QStringLiteral("ответы с весами в процентах: в тесте ответ либо верен, либо нет");
}
