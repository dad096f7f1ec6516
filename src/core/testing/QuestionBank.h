#pragma once

#include "core/common/Result.h"
#include "core/testing/RandomDraw.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// One question as the runner shows it: answers in their shuffled order,
// without the flag character that marked the right one in the file.
struct Question {
    QString topic;
    QString text;
    std::array<QString, 5> answers;
    int rightAnswer = 0; // 1..5 within `answers`
    QString picture;     // picture name without extension, "" = none
};

// The questions of one test and the order a run asks them in.
struct QuestionBank {
    // A run logs every question it asks, and the log holds this many.
    static constexpr int kMaxQuestions = 150;

    QString testName;
    int startSeconds = 0;
    std::vector<Question> questions; // by their place in the file
    std::vector<int> order;          // position of the run -> question

    int count() const { return static_cast<int>(questions.size()); }
    const Question& asked(int position) const { return questions.at(order.at(position)); }
};

// A question as the bank file gives it, answers still flagged, with the
// 1-based lines its values came from (0 = the file has no such pair).
struct FileQuestion {
    QString topic;
    QString text;
    std::array<QString, 5> answers;
    int good = 0;
    QString picture;
    int line = 0; // of its "vop" key
    std::array<int, 5> answerLines{};
    int goodLine = 0;
    int pictureLine = 0;
    int topicLine = 0;
    // The lines its pairs span: the key of its first pair other than "name"
    // and "time" to the value of its last ("ris" when it is closed).
    int firstLine = 0;
    int lastLine = 0;
};

// A bank file as a run reads it, before any shuffle: the questions of its
// list in file order and the values of the whole bank.
struct BankFile {
    QString testName;
    int nameLine = 0; // key line of the last "name" pair, 0 = none
    int startSeconds = 0;
    QString timeText; // the last "time" value as written
    int timeLine = 0; // its key line, 0 = none
    std::vector<FileQuestion> questions;
    // The "ris" line of a question without text, which ends the list: it and
    // every question after it are never asked. 0 = the list runs to the end.
    int listEndLine = 0;
    int startLine = 0; // the "start" line
    int endLine = 0;   // the "end" line, 0 = the file has none
};

// Reads a bank file as `loadQuestionBank` does and fails where it would,
// naming the line; the questions are not checked for a right answer.
Result<BankFile> readBankFile(const QString& path);

// The same for a bank's content in memory (a file about to be written);
// `path` names it in failures.
Result<BankFile> readBankBytes(const QByteArray& bytes, const QString& path);

// Every question of the content and the line of every pair, for an editor
// that must keep each byte it does not change: unlike a run it goes on past
// a question without text and past the run's limit, and takes a bank
// without questions. Fails only where the pairs cannot be told apart: no
// "start", or a key without its value.
Result<BankFile> readBankLayout(const QByteArray& bytes, const QString& path);

// Reads a bank file and shuffles the answers of every question. A bank that
// cannot be used leaves `bank` empty and fails with a sentence for the user;
// reading stops as soon as the outcome is certain, so a huge damaged file
// costs no more than a usable one.
Status loadQuestionBank(const QString& path, QuestionBank& bank, const UniformDraw& draw);

// Reads the bank from its lines (the file's content); `fileName` names it in failures.
Status parseQuestionBank(
    const QStringList& lines, const QString& fileName, QuestionBank& bank, const UniformDraw& draw);

// The answer shuffle of one question: `fileAnswers` still carry their flags;
// `good` is the file's right answer, used when no answer is flagged.
Question shuffleAnswers(const std::array<QString, 5>& fileAnswers, int good, const UniformDraw& draw);

// Draws the order in which a run asks the `count` questions.
std::vector<int> drawQuestionOrder(int count, const UniformDraw& draw);
