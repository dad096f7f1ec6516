// Moodle XML, the quiz question bank format: <quiz> holds <question>
// elements of a type; a "category" question names the category of those
// after it.

#include "core/authoring/PlainText.h"
#include "core/authoring/QuestionImport.h"

#include <QHash>
#include <QXmlStreamReader>

namespace {

struct XmlText {
    QString text;
    QString format;
    bool hasFile = false;
};

// The <text> of the element being read, made plain by its format.
XmlText readText(QXmlStreamReader& xml)
{
    XmlText read;
    read.format = xml.attributes().value(QLatin1String("format")).toString();
    while (xml.readNextStartElement()) {
        if (xml.name() == u"text") {
            read.text = xml.readElementText();
        } else {
            read.hasFile = read.hasFile || xml.name() == u"file";
            xml.skipCurrentElement();
        }
    }
    if (read.format == u"html" || read.format == u"markdown" || read.format.isEmpty())
        read.text = plainTextOfHtml(read.text);
    else
        read.text = read.text.simplified();
    return read;
}

// Why a question of another type is not taken.
QString kindOf(const QString& type)
{
    static const QHash<QString, OtherKind> kinds{{QStringLiteral("truefalse"), OtherKind::TrueFalse},
        {QStringLiteral("shortanswer"), OtherKind::ShortAnswer}, {QStringLiteral("matching"), OtherKind::Matching},
        {QStringLiteral("numerical"), OtherKind::Numerical}, {QStringLiteral("essay"), OtherKind::Essay},
        {QStringLiteral("description"), OtherKind::Description}};
    const auto kind = kinds.constFind(type);
    if (kind != kinds.cend())
        return notAChoice(*kind);
    return QStringLiteral("вопрос типа «%1», а не выбор ответа").arg(type);
}

class MoodleXmlReader {
public:
    ImportResult read(const QByteArray& bytes);

private:
    void readQuestion(QXmlStreamReader& xml);

    QString category_;
    ImportResult result_;
};

ImportResult MoodleXmlReader::read(const QByteArray& bytes)
{
    QXmlStreamReader xml(bytes);
    if (xml.readNextStartElement() && xml.name() == u"quiz") {
        while (xml.readNextStartElement()) {
            if (xml.name() == u"question")
                readQuestion(xml);
            else
                xml.skipCurrentElement();
        }
    } else if (!xml.hasError()) {
        xml.raiseError(QStringLiteral("нет элемента <quiz>"));
    }
    if (xml.hasError()) {
        result_.skipped.append({static_cast<int>(xml.lineNumber()),
            QStringLiteral("файл XML не читается дальше: %1").arg(xml.errorString())});
    }
    return result_;
}

void MoodleXmlReader::readQuestion(QXmlStreamReader& xml)
{
    const int line = static_cast<int>(xml.lineNumber());
    const QString type = xml.attributes().value(QLatin1String("type")).toString();
    QString name;
    XmlText text;
    QList<ImportedChoice> choices;
    bool weighted = false;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"category") {
            category_ = readText(xml).text.section(u'/', -1, -1, QString::SectionSkipEmpty);
        } else if (xml.name() == u"name") {
            name = readText(xml).text;
        } else if (xml.name() == u"questiontext") {
            text = readText(xml);
        } else if (xml.name() == u"answer") {
            const double fraction = xml.attributes().value(QLatin1String("fraction")).toDouble();
            weighted = weighted || (fraction != 0 && fraction != 100);
            choices.append({readText(xml).text, fraction == 100});
        } else {
            xml.skipCurrentElement();
        }
    }
    if (type == u"category" || xml.hasError())
        return;
    if (type != u"multichoice") {
        result_.skipped.append({line, kindOf(type)});
        return;
    }
    if (weighted) {
        result_.skipped.append({line, weightedAnswers()});
        return;
    }
    const qsizetype before = result_.found.size();
    takeChoiceQuestion(result_, line, name.isEmpty() ? category_ : name, text.text, choices);
    if (text.hasFile && result_.found.size() > before)
        result_.found.back().notes.append(QStringLiteral("рисунок вопроса не перенесён: выберите его в редакторе"));
}

} // namespace

ImportResult readMoodleXml(const QByteArray& bytes)
{
    return MoodleXmlReader().read(bytes);
}
