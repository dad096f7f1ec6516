#pragma once

#include "core/authoring/BankDocument.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Questions brought in from the formats other testing systems export:
// GIFT and Aiken (UTF-8 text, a byte-order mark allowed) and Moodle XML.
// Only a multiple-choice question with one right answer is taken; every
// other one is listed with its line and the reason, never changed into
// something else.
struct ImportedQuestion {
    AuthoredQuestion question;
    int line = 0;              // 1-based, where it starts in the source
    bool needsAnswers = false; // it had fewer than five answers: the rest are empty
    QStringList notes;         // what of it was left out (a picture)
};

struct SkippedQuestion {
    int line = 0;
    QString reason;
};

struct ImportResult {
    QList<ImportedQuestion> found;
    QList<SkippedQuestion> skipped;
};

enum class ImportFormat { Gift, Aiken, MoodleXml };

// Told apart by content: XML by its first tag, Aiken by its "ANSWER:" lines, else GIFT.
ImportFormat detectImportFormat(const QByteArray& bytes);

ImportResult importQuestions(const QByteArray& bytes, ImportFormat format);
ImportResult readGift(const QByteArray& bytes);
ImportResult readAiken(const QByteArray& bytes);
ImportResult readMoodleXml(const QByteArray& bytes);

// One choice of a question being brought in, before the rule decides.
struct ImportedChoice {
    QString text;
    bool right = false;
};

// The kinds of question a test cannot ask, and why one is skipped.
enum class OtherKind { TrueFalse, ShortAnswer, Matching, Numerical, Essay, Description };
QString notAChoice(OtherKind kind);
QString weightedAnswers();

// The rule all formats share: five answers at most, exactly one right.
// Adds the question to `found` or its reason to `skipped`.
void takeChoiceQuestion(
    ImportResult& result, int line, const QString& topic, const QString& text, const QList<ImportedChoice>& choices);

// The lines of a UTF-8 text, its byte-order mark dropped, any line end taken.
QStringList importLines(const QByteArray& bytes);
