#include "core/authoring/QuestionExport.h"

#include <QXmlStreamWriter>

namespace {

QString giftEscaped(const QString& text)
{
    QString escaped;
    for (const QChar character : text) {
        if (QStringLiteral("~=#{}:\\").contains(character))
            escaped.append(u'\\');
        escaped.append(character);
    }
    return escaped;
}

QByteArray gift(const QString& testTitle, const QList<AuthoredQuestion>& questions)
{
    QString text = QStringLiteral("// %1\n\n").arg(testTitle);
    for (const AuthoredQuestion& question : questions) {
        if (!question.picture.isEmpty())
            text += QStringLiteral("// рисунок: %1\n").arg(question.picture);
        // Always titled: an empty title keeps the topic empty, and the text
        // never starts a line where "//" or "$CATEGORY:" would mean something else.
        text += QStringLiteral("::%1::").arg(giftEscaped(question.topic));
        text += giftEscaped(question.text) + QStringLiteral(" {\n");
        for (int k = 0; k < 5; ++k) {
            if (!question.answers[k].isEmpty()) {
                text += QStringLiteral("\t%1%2\n")
                            .arg(QChar(question.right == k + 1 ? u'=' : u'~'))
                            .arg(giftEscaped(question.answers[k]));
            }
        }
        text += QStringLiteral("}\n\n");
    }
    return text.toUtf8();
}

QByteArray aiken(const QList<AuthoredQuestion>& questions)
{
    QString text;
    for (const AuthoredQuestion& question : questions) {
        text += question.text + u'\n';
        QChar letter = u'A';
        QChar right;
        for (int k = 0; k < 5; ++k) {
            if (question.answers[k].isEmpty())
                continue;
            if (question.right == k + 1)
                right = letter;
            text += QStringLiteral("%1. %2\n").arg(letter).arg(question.answers[k]);
            letter = QChar(letter.unicode() + 1);
        }
        text += QStringLiteral("ANSWER: %1\n\n").arg(right);
    }
    return text.toUtf8();
}

void writeText(QXmlStreamWriter& xml, const QString& element, const QString& html, bool isHtml = true)
{
    xml.writeStartElement(element);
    if (isHtml)
        xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
    xml.writeTextElement(QStringLiteral("text"), html);
    xml.writeEndElement();
}

QByteArray moodleXml(const QString& testTitle, const QList<AuthoredQuestion>& questions, const PictureBytes& pictures)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("quiz"));
    xml.writeStartElement(QStringLiteral("question"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
    writeText(xml, QStringLiteral("category"), QStringLiteral("$course$/top/") + testTitle, false);
    xml.writeEndElement();
    for (const AuthoredQuestion& question : questions) {
        xml.writeStartElement(QStringLiteral("question"));
        xml.writeAttribute(QStringLiteral("type"), QStringLiteral("multichoice"));
        writeText(
            xml, QStringLiteral("name"), question.topic.isEmpty() ? question.text.left(60) : question.topic, false);

        const std::optional<QByteArray> picture
            = question.picture.isEmpty() ? std::nullopt : pictures(question.picture);
        const QString fileName = question.picture + QStringLiteral(".jpg");
        QString html = QStringLiteral("<p>%1</p>").arg(question.text.toHtmlEscaped());
        if (picture)
            html += QStringLiteral("<p><img src=\"@@PLUGINFILE@@/%1\" alt=\"\"></p>").arg(fileName.toHtmlEscaped());
        xml.writeStartElement(QStringLiteral("questiontext"));
        xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
        xml.writeTextElement(QStringLiteral("text"), html);
        if (picture) {
            xml.writeStartElement(QStringLiteral("file"));
            xml.writeAttribute(QStringLiteral("name"), fileName);
            xml.writeAttribute(QStringLiteral("path"), QStringLiteral("/"));
            xml.writeAttribute(QStringLiteral("encoding"), QStringLiteral("base64"));
            xml.writeCharacters(QString::fromLatin1(picture->toBase64()));
            xml.writeEndElement();
        }
        xml.writeEndElement();
        writeText(xml, QStringLiteral("generalfeedback"), QString());
        xml.writeTextElement(QStringLiteral("defaultgrade"), QStringLiteral("1"));
        xml.writeTextElement(QStringLiteral("penalty"), QStringLiteral("0"));
        xml.writeTextElement(QStringLiteral("hidden"), QStringLiteral("0"));
        xml.writeTextElement(QStringLiteral("single"), QStringLiteral("true"));
        xml.writeTextElement(QStringLiteral("shuffleanswers"), QStringLiteral("true"));
        xml.writeTextElement(QStringLiteral("answernumbering"), QStringLiteral("abc"));
        for (int k = 0; k < 5; ++k) {
            if (question.answers[k].isEmpty())
                continue;
            xml.writeStartElement(QStringLiteral("answer"));
            xml.writeAttribute(
                QStringLiteral("fraction"), question.right == k + 1 ? QStringLiteral("100") : QStringLiteral("0"));
            xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
            xml.writeTextElement(
                QStringLiteral("text"), QStringLiteral("<p>%1</p>").arg(question.answers[k].toHtmlEscaped()));
            writeText(xml, QStringLiteral("feedback"), QString());
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

} // namespace

QByteArray exportQuestions(ExportFormat format, const QString& testTitle, const QList<AuthoredQuestion>& questions,
    const PictureBytes& pictures)
{
    switch (format) {
    case ExportFormat::Aiken:
        return aiken(questions);
    case ExportFormat::MoodleXml:
        return moodleXml(testTitle, questions, pictures);
    case ExportFormat::Gift:
        break;
    }
    return gift(testTitle, questions);
}
