#include "core/authoring/BankDocument.h"

#include "core/common/Cp1251.h"

#include <QRegularExpression>

namespace {

// The keys of a question's pairs in the order a new question writes them.
constexpr int kKeys = 9;
const char* const kKeyNames[kKeys] = {"temaname", "vop", "otv1", "otv2", "otv3", "otv4", "otv5", "good", "ris"};
constexpr int kTopic = 0;
constexpr int kText = 1;
constexpr int kFirstAnswer = 2;
constexpr int kGood = 7;
constexpr int kPicture = 8;

const QChar kRight = QLatin1Char('1');
const QChar kWrong = QLatin1Char('0');

int keyLine(const FileQuestion& question, int key)
{
    switch (key) {
    case kTopic:
        return question.topicLine;
    case kText:
        return question.line;
    case kGood:
        return question.goodLine;
    case kPicture:
        return question.pictureLine;
    default:
        return question.answerLines[key - kFirstAnswer];
    }
}

// A value is one line of the file: line breaks typed or imported into it become spaces.
QString oneLine(const QString& value)
{
    static const QRegularExpression breaks(QStringLiteral("\\s*[\\r\\n]+\\s*"));
    QString line = value;
    return line.replace(breaks, QStringLiteral(" "));
}

// The right answer as a run would see it: the flagged one, else "good".
int rightAnswer(const FileQuestion& question)
{
    for (int k = 0; k < 5; ++k) {
        if (question.answers[k].startsWith(kRight))
            return k + 1;
    }
    return question.good >= 1 && question.good <= 5 ? question.good : 0;
}

QStringList questionLines(const AuthoredQuestion& question)
{
    QStringList lines{
        QStringLiteral("temaname"), oneLine(question.topic), QStringLiteral("vop"), oneLine(question.text)};
    for (int k = 0; k < 5; ++k) {
        lines << QStringLiteral("otv%1").arg(k + 1)
              << (question.right == k + 1 ? kRight : kWrong) + oneLine(question.answers[k]);
    }
    lines << QStringLiteral("good") << QString::number(question.right) << QStringLiteral("ris")
          << oneLine(question.picture);
    return lines;
}

} // namespace

QString characterAt(const QString& text, qsizetype index)
{
    const bool pair = text[index].isHighSurrogate() && index + 1 < text.size();
    return text.mid(index, pair ? 2 : 1);
}

QString bankFieldName(BankField field)
{
    switch (field) {
    case BankField::TestName:
        return QStringLiteral("название теста");
    case BankField::Time:
        return QStringLiteral("время");
    case BankField::Topic:
        return QStringLiteral("тема");
    case BankField::Text:
        return QStringLiteral("текст вопроса");
    case BankField::Picture:
        return QStringLiteral("рисунок");
    default:
        return QStringLiteral("ответ %1").arg(static_cast<int>(field) - static_cast<int>(BankField::Answer1) + 1);
    }
}

BankDocument::BankDocument(TextLines lines, QString path)
    : lines_(std::move(lines))
    , path_(std::move(path))
{
}

Result<BankDocument> BankDocument::fromBytes(const QByteArray& bytes, const QString& path)
{
    Result<BankFile> layout = readBankLayout(bytes, path);
    if (!layout)
        return layout.failure();
    BankDocument document(TextLines::fromBytes(bytes), path);
    document.layout_ = std::move(*layout);
    return document;
}

BankDocument BankDocument::blank(const QString& testName, const QString& path)
{
    TextLines lines;
    lines.insert(0,
        {QStringLiteral("start"), QStringLiteral("name"), oneLine(testName), QStringLiteral("time"),
            QStringLiteral("0"), QStringLiteral("end")});
    BankDocument document(std::move(lines), path);
    document.relayout();
    return document;
}

void BankDocument::relayout()
{
    // Keys are never edited, so the pairs always stand where the reader finds them.
    Result<BankFile> layout = readBankLayout(lines_.bytes(), path_);
    Q_ASSERT(layout.ok());
    if (layout)
        layout_ = std::move(*layout);
}

void BankDocument::setBankPair(const char* key, int keyLine, const QString& value)
{
    if (keyLine > 0)
        lines_.set(keyLine, oneLine(value));
    else
        lines_.insert(layout_.startLine, {QString::fromLatin1(key), oneLine(value)});
    relayout();
}

void BankDocument::setTestName(const QString& name)
{
    setBankPair("name", layout_.nameLine, name);
}

void BankDocument::setTimeText(const QString& seconds)
{
    setBankPair("time", layout_.timeLine, seconds);
}

QString BankDocument::valueOf(int keyLine) const
{
    return keyLine > 0 ? lines_.at(keyLine) : QString();
}

AuthoredQuestion BankDocument::question(int index) const
{
    const FileQuestion& file = layout_.questions.at(index);
    AuthoredQuestion question{
        valueOf(file.topicLine), valueOf(file.line), {}, rightAnswer(file), valueOf(file.pictureLine)};
    for (int k = 0; k < 5; ++k)
        question.answers[k] = valueOf(file.answerLines[k]).mid(1);
    return question;
}

void BankDocument::setPair(int index, int key, const QString& value)
{
    const FileQuestion& file = layout_.questions.at(index);
    if (const int line = keyLine(file, key); line > 0) {
        lines_.set(line, value); // the value stands on the line after its key
        return;
    }
    // A missing pair goes before the first pair that a new question writes after it.
    int before = file.lastLine;
    for (int later = key + 1; later < kKeys; ++later) {
        if (const int line = keyLine(file, later); line > 0) {
            before = line - 1;
            break;
        }
    }
    lines_.insert(before, {QString::fromLatin1(kKeyNames[key]), value});
    relayout();
}

void BankDocument::setQuestion(int index, const AuthoredQuestion& question)
{
    const AuthoredQuestion was = this->question(index);
    if (question.topic != was.topic)
        setPair(index, kTopic, oneLine(question.topic));
    if (question.text != was.text)
        setPair(index, kText, oneLine(question.text));
    const bool rightMoved = question.right != was.right;
    for (int k = 0; k < 5; ++k) {
        if (question.answers[k] == was.answers[k] && !rightMoved)
            continue;
        const QString flagged = valueOf(layout_.questions[index].answerLines[k]);
        QChar flag = flagged.isEmpty() ? kWrong : flagged[0];
        if (question.right == k + 1)
            flag = kRight;
        else if (flag == kRight || flagged.isEmpty())
            flag = kWrong;
        setPair(index, kFirstAnswer + k, flag + oneLine(question.answers[k]));
    }
    if (rightMoved)
        setPair(index, kGood, QString::number(question.right));
    if (question.picture != was.picture)
        setPair(index, kPicture, oneLine(question.picture));
    relayout();
}

void BankDocument::insertQuestion(int index, const AuthoredQuestion& question)
{
    int before = 0;
    if (index < count())
        before = layout_.questions[index].firstLine - 1;
    else if (count() > 0)
        before = layout_.questions.back().lastLine;
    else
        before = layout_.endLine > 0 ? layout_.endLine - 1 : lines_.size();
    lines_.insert(before, questionLines(question));
    relayout();
}

void BankDocument::removeQuestion(int index)
{
    const FileQuestion& file = layout_.questions.at(index);
    lines_.remove(file.firstLine - 1, file.lastLine - file.firstLine + 1);
    relayout();
}

void BankDocument::moveQuestion(int from, int to)
{
    if (from == to)
        return;
    const FileQuestion& moved = layout_.questions.at(from);
    const FileQuestion& target = layout_.questions.at(to);
    const int before = to > from ? target.lastLine : target.firstLine - 1;
    lines_.move(moved.firstLine - 1, moved.lastLine - moved.firstLine + 1, before);
    relayout();
}

int BankDocument::questionAtLine(int line) const
{
    for (int q = 0; q < count(); ++q) {
        const FileQuestion& file = layout_.questions[q];
        if (line >= file.firstLine && line <= file.lastLine)
            return q;
    }
    return -1;
}

QList<UnencodablePlace> BankDocument::unencodable() const
{
    QList<UnencodablePlace> places;
    const auto look = [&places](int question, BankField field, const QString& value) {
        if (const qsizetype at = cp1251::firstUnencodable(value); at >= 0)
            places.append({question, field, static_cast<int>(at) + 1, characterAt(value, at)});
    };
    look(-1, BankField::TestName, testName());
    look(-1, BankField::Time, timeText());
    for (int q = 0; q < count(); ++q) {
        const AuthoredQuestion shown = question(q);
        look(q, BankField::Topic, shown.topic);
        look(q, BankField::Text, shown.text);
        for (int k = 0; k < 5; ++k)
            look(q, static_cast<BankField>(static_cast<int>(BankField::Answer1) + k), shown.answers[k]);
        look(q, BankField::Picture, shown.picture);
    }
    return places;
}
