#pragma once

#include "core/authoring/TextLines.h"
#include "core/common/Result.h"
#include "core/testing/QuestionBank.h"

#include <QList>
#include <QString>

#include <array>

// One question as an author sees it: the answers without the flag character
// the file puts before them, and the right one by its number.
struct AuthoredQuestion {
    QString topic;
    QString text;
    std::array<QString, 5> answers;
    int right = 0;   // 1..5, 0 = none chosen
    QString picture; // name without extension, "" = none

    bool operator==(const AuthoredQuestion&) const = default;
};

// The values of a bank an author edits, for naming where a problem stands.
enum class BankField { TestName, Time, Topic, Text, Answer1, Answer2, Answer3, Answer4, Answer5, Picture };

QString bankFieldName(BankField field); // "ответ 3", as a message names it

// A character windows-1251 cannot hold, and where it stands.
struct UnencodablePlace {
    int question = -1; // 0-based, -1 = a value of the whole bank
    BankField field = BankField::Text;
    int position = 0;  // 1-based character of the value
    QString character; // the character itself (two halves for one beyond U+FFFF)
};

// The character at `index` of `text`, both halves of a surrogate pair.
QString characterAt(const QString& text, qsizetype index);

// A question bank file open for editing. Every edit changes only the lines
// of the values it changes (or adds the pairs it needs), so the file keeps
// every other byte; the layout is read again after each edit by the
// program's own bank reader, and the values are taken from the lines as
// edited (a character the code page lacks stays what was typed).
class BankDocument {
public:
    // Fails where the reader cannot tell the pairs apart.
    static Result<BankDocument> fromBytes(const QByteArray& bytes, const QString& path);
    // A bank of no questions yet.
    static BankDocument blank(const QString& testName, const QString& path);

    QByteArray bytes() const { return lines_.bytes(); }

    QString testName() const { return valueOf(layout_.nameLine); }
    void setTestName(const QString& name);
    QString timeText() const { return valueOf(layout_.timeLine); }
    void setTimeText(const QString& seconds);

    int count() const { return static_cast<int>(layout_.questions.size()); }
    AuthoredQuestion question(int index) const;
    void setQuestion(int index, const AuthoredQuestion& question);
    void insertQuestion(int index, const AuthoredQuestion& question); // index = count() appends
    void removeQuestion(int index);
    void moveQuestion(int from, int to); // `to`: the place it takes

    // The question a 1-based line of the file belongs to, -1 for none.
    int questionAtLine(int line) const;

    QList<UnencodablePlace> unencodable() const;

private:
    BankDocument(TextLines lines, QString path);

    // The value of the pair whose key stands on this 1-based line, as edited.
    QString valueOf(int keyLine) const;
    void relayout();
    void setPair(int index, int key, const QString& value);
    void setBankPair(const char* key, int keyLine, const QString& value);

    TextLines lines_;
    QString path_;
    BankFile layout_;
};
