#pragma once

#include "core/common/Result.h"
#include "core/network/LiveValues.h"
#include "core/network/NetworkMap.h"
#include "core/network/RemoteBatch.h"

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>

// Which questions of a test the class answered wrongly most, from the answer
// logs of the student computers. Students got the questions and the answers
// in orders of their own, so both are known by their texts.
namespace questionanalysis {

// One question of the class's test, over every counted computer.
struct QuestionFigures {
    QString question;
    int asked = 0;
    int wrong = 0;
    QString commonWrongAnswer; // the wrong answer chosen most often; empty when time ran out on every wrong one
    int commonWrongCount = 0;

    bool operator==(const QuestionFigures&) const = default;
};

// Why a computer's answers are not in the figures.
enum class LeftOut {
    NoContact,    // its share failed, did not answer in time, or gave no readable log
    OtherTest,    // its log is of another test
    NoAnswersYet, // no log, an emptied one, or one without an answered question
};

struct LeftOutComputer {
    int computer = 0;
    LeftOut why = LeftOut::NoContact;

    bool operator==(const LeftOutComputer&) const = default;
};

struct ClassAnalysis {
    // The test the class took: the one most computers answered questions of;
    // between equally many, the one of the lowest computer number.
    QString testName;
    QList<int> counted;               // computers whose answers are in the figures
    QList<QuestionFigures> questions; // worst first
    QList<LeftOutComputer> leftOut;   // in increasing computer order
};

// One task per configured computer: read its answer log. A computer that is
// reached but has no log answers with an empty one.
QList<remote::Task> answerLogReads(const NetworkMap& map, const RemoteFileReader& reader = readAnswerLogFile);

// The class's figures from the reads of its answer logs. Questions worst
// first: by the share answered wrongly, then by the number answered wrongly,
// then by their text.
ClassAnalysis analyse(const QList<remote::Result>& reads);

// The share of wrong answers in percent, in `locale`'s form with `decimals`.
QString wrongShareText(const QuestionFigures& figures, const QLocale& locale, int decimals);

// The figures beside a question's bar: how many of those asked answered wrongly.
QString figuresText(const QuestionFigures& figures, const QLocale& locale);

// The wrong answer chosen most often, and by how many of the wrong answers;
// empty when none was chosen.
QString commonWrongAnswerText(const QuestionFigures& figures);

// The line under the chart: how many computers are counted, how many are
// not, and which for what reason.
QString coverageText(const ClassAnalysis& analysis);

// As a spreadsheet reads it (a CsvTable): a header row, one row per
// question worst first, an empty row, then the test and the coverage line.
QByteArray encodeCsv(const ClassAnalysis& analysis, const QLocale& locale);
Status writeCsv(const QString& path, const ClassAnalysis& analysis, const QLocale& locale);

} // namespace questionanalysis
