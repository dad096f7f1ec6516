#include "core/common/DataFiles.h"
#include "core/common/LineFile.h"
#include "core/network/QuestionAnalysis.h"
#include "core/testing/AnswerLog.h"
#include "support/Classroom.h"

#include <gtest/gtest.h>

using questionanalysis::LeftOut;
using questionanalysis::QuestionFigures;

namespace questionanalysis {

void PrintTo(const QuestionFigures& f, std::ostream* out)
{
    *out << '{' << f.question.toStdString() << ", " << f.asked << ", " << f.wrong << ", "
         << f.commonWrongAnswer.toStdString() << ", " << f.commonWrongCount << '}';
}

} // namespace questionanalysis

namespace {

const QLocale kRussian(QLocale::Russian, QLocale::Russia);

// A question as one student saw it: the answers in his order, his choice
// and the right one by their position (0: time ran out).
struct Asked {
    QString question;
    std::array<QString, 5> answers;
    int chosen;
    int right;
};

// The answer log of a `max`-question run with the questions asked so far.
AnswerLog logOf(const QString& test, const QList<Asked>& asked, int max)
{
    AnswerLog log;
    log.name = test;
    log.max = QString::number(max);
    for (int i = 0; i < asked.size(); ++i) {
        AnswerEntry& entry = log.entry(i + 1);
        entry.tema = QStringLiteral("Тема");
        entry.vop = asked[i].question;
        entry.otv = asked[i].answers;
        entry.otvUser = QString::number(asked[i].chosen);
        entry.otvVer = QString::number(asked[i].right);
    }
    return log;
}

QByteArray bytesOf(const AnswerLog& log)
{
    const LiveHeader header{QStringLiteral("Иван"), QStringLiteral("Петров"), log.name, log.max.toInt(), 0, 0};
    return linefile::encode(answerLogLines(header, log));
}

remote::Result read(int computer, const QString& test, const QList<Asked>& asked, int max = 3)
{
    return {computer, remote::Outcome::Answered, bytesOf(logOf(test, asked, max)), {}};
}

remote::Result read(int computer, remote::Outcome outcome, const QByteArray& content = {})
{
    return {computer, outcome, content, {}};
}

const QString kTest = QStringLiteral("Светофоры");
const QString kSignal = QStringLiteral("Какой огонь запрещает движение?");
const QString kPoint = QStringLiteral("Чем переводят стрелку?");
const QString kCircuit = QStringLiteral("Что питает рельсовую цепь?");

} // namespace

TEST(QuestionAnalysis, QuestionsAreKnownByTextWhateverTheirPositionAndAnswerOrder)
{
    // The same two questions, asked in turned order with the answers shuffled:
    // both students chose "жёлтый" for the signal question, at different positions.
    const auto analysis = questionanalysis::analyse({
        read(1, kTest,
            {{kSignal, {"красный", "жёлтый", "зелёный", "синий", "белый"}, 2, 1},
                {kPoint, {"приводом", "ломом", "рукой", "краном", "ключом"}, 1, 1}}),
        read(2, kTest,
            {{kPoint, {"ломом", "приводом", "рукой", "краном", "ключом"}, 1, 2},
                {kSignal, {"зелёный", "белый", "жёлтый", "красный", "синий"}, 3, 4}}),
    });
    EXPECT_EQ(analysis.testName, kTest);
    EXPECT_EQ(analysis.counted, QList<int>({1, 2}));
    EXPECT_TRUE(analysis.leftOut.isEmpty());
    EXPECT_EQ(analysis.questions, QList<QuestionFigures>({{kSignal, 2, 2, "жёлтый", 2}, {kPoint, 2, 1, "ломом", 1}}));
}

TEST(QuestionAnalysis, QuestionOnlyOneStudentGotCountsOnce)
{
    const std::array<QString, 5> answers{"а", "б", "в", "г", "д"};
    const auto analysis = questionanalysis::analyse({
        read(1, kTest, {{kSignal, answers, 1, 1}, {kPoint, answers, 2, 1}}),
        read(2, kTest, {{kSignal, answers, 3, 1}, {kCircuit, answers, 1, 1}}),
    });
    EXPECT_EQ(analysis.questions,
        QList<QuestionFigures>({{kPoint, 1, 1, "б", 1}, {kSignal, 2, 1, "в", 1}, {kCircuit, 1, 0, "", 0}}));
}

TEST(QuestionAnalysis, ComputersLeftOutAndWhy)
{
    const std::array<QString, 5> answers{"а", "б", "в", "г", "д"};
    const QList<Asked> one{{kSignal, answers, 1, 1}};
    const auto analysis = questionanalysis::analyse({
        read(7, remote::Outcome::Failed),     // switched off
        read(2, kTest, one),                  //
        read(3, "Стрелки", one),              // another test
        read(4, remote::Outcome::NoAnswer),   // hung
        read(5, remote::Outcome::Answered),   // on, nothing logged yet
        read(6, kTest, one),                  //
        read(8, remote::Outcome::Unreadable), // no log that can be read
        read(9, remote::Outcome::Answered, linefile::encode({"clear"})),
        read(10, kTest, {}, 10), // a run whose first answer is still to come
    });
    EXPECT_EQ(analysis.testName, kTest);
    EXPECT_EQ(analysis.counted, QList<int>({2, 6}));
    EXPECT_EQ(analysis.leftOut,
        QList<questionanalysis::LeftOutComputer>(
            {{3, LeftOut::OtherTest}, {4, LeftOut::NoContact}, {5, LeftOut::NoAnswersYet}, {7, LeftOut::NoContact},
                {8, LeftOut::NoContact}, {9, LeftOut::NoAnswersYet}, {10, LeftOut::NoAnswersYet}}));
    EXPECT_EQ(analysis.questions, QList<QuestionFigures>({{kSignal, 2, 0, "", 0}}));
    EXPECT_EQ(questionanalysis::coverageText(analysis),
        "Учтено компьютеров: 2, не учтено: 7 (нет связи: №4, №7, №8; другой тест: №3; ещё нет ответов: №5, №9, "
        "№10).");
}

TEST(QuestionAnalysis, ClassTestIsTheOneMostComputersTook)
{
    const QList<Asked> one{{kSignal, {"а", "б", "в", "г", "д"}, 1, 1}};
    const struct {
        QList<QString> tests; // of computers 1, 2, ...
        QString taken;
    } cases[] = {
        {{"Стрелки", kTest, kTest}, kTest},
        {{"Стрелки", kTest, "Стрелки", kTest}, "Стрелки"}, // equally many: the lowest computer's
        {{}, ""},
    };
    for (const auto& c : cases) {
        QList<remote::Result> reads;
        for (int n = 0; n < c.tests.size(); ++n)
            reads.append(read(n + 1, c.tests[n], one));
        const auto analysis = questionanalysis::analyse(reads);
        EXPECT_EQ(analysis.testName, c.taken) << c.tests.join(',').toStdString();
        EXPECT_EQ(analysis.counted.size() + analysis.leftOut.size(), c.tests.size());
    }
}

TEST(QuestionAnalysis, WorstFirstByShareThenCountThenText)
{
    // Each question's answers from several students: wrong ones choose "б".
    const struct {
        QString question;
        int asked;
        int wrong;
    } questions[] = {
        {"В", 4, 2}, // 50 %, 2 wrong
        {"А", 1, 1}, // 100 %
        {"Б", 2, 1}, // 50 %, 1 wrong
        {"Г", 3, 1}, // 33 %
        {"Д", 3, 0}, // none wrong
        {"Е", 6, 3}, // 50 %, 3 wrong
        {"Ж", 2, 1}, // as "Б": by text
    };
    QList<remote::Result> reads;
    for (int student = 0; student < 6; ++student) {
        QList<Asked> asked;
        for (const auto& q : questions) {
            if (student < q.asked)
                asked.append({q.question, {"а", "б", "в", "г", "д"}, student < q.wrong ? 2 : 1, 1});
        }
        reads.append(read(student + 1, kTest, asked, int(std::size(questions))));
    }
    QStringList order;
    for (const QuestionFigures& figures : questionanalysis::analyse(reads).questions)
        order.append(figures.question);
    EXPECT_EQ(order, QStringList({"А", "Е", "В", "Б", "Ж", "Г", "Д"}));
}

TEST(QuestionAnalysis, DamagedAndPartialLogs)
{
    const std::array<QString, 5> answers{"а", "б", "в", "г", "д"};
    // A log being rewritten, read cut short inside the second block: the
    // second question has no right answer yet and tells nothing.
    QByteArray cut = bytesOf(logOf(kTest, {{kSignal, answers, 2, 1}, {kPoint, answers, 2, 1}}, 3));
    cut.truncate(cut.indexOf("otv_user", cut.indexOf("otv_user") + 1));
    const AnswerLog garbled = logOf(kTest, {{kPoint, answers, 9, 7}, {kCircuit, answers, 0, 3}}, 3);

    const auto analysis = questionanalysis::analyse({
        read(1, remote::Outcome::Answered, cut),
        read(2, remote::Outcome::Answered, bytesOf(garbled)),
        read(3, remote::Outcome::Answered, QByteArray("\x00\xff\r\nname\r\n", 10)),
    });
    EXPECT_EQ(analysis.counted, QList<int>({1, 2}));
    EXPECT_EQ(analysis.leftOut, QList<questionanalysis::LeftOutComputer>({{3, LeftOut::NoAnswersYet}}));
    // The time ran out on the circuit question: wrong, with no answer chosen.
    EXPECT_EQ(analysis.questions, QList<QuestionFigures>({{kSignal, 1, 1, "б", 1}, {kCircuit, 1, 1, "", 0}}));
}

TEST(QuestionAnalysis, CsvRowsWorstFirstWithTheCoverage)
{
    const auto analysis = questionanalysis::analyse({
        read(1, kTest,
            {{"=Сумма; \"проверка\"", {"а", "б", "в", "г", "д"}, 2, 1},
                {kSignal, {"красный", "жёлтый", "зелёный", "синий", "белый"}, 1, 1}}),
        read(2, kTest,
            {{kSignal, {"красный", "жёлтый", "зелёный", "синий", "белый"}, 2, 1},
                {"=Сумма; \"проверка\"", {"а", "б", "в", "г", "д"}, 1, 1}}),
        read(3, "Стрелки", {{kPoint, {"а", "б", "в", "г", "д"}, 1, 1}}),
    });
    const QByteArray csv = questionanalysis::encodeCsv(analysis, kRussian);
    EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(QString::fromUtf8(csv.mid(3)).split("\r\n"),
        QStringList({
            "№;Вопрос;Задан;Ответили неверно;Неверно, %;Чаще всего выбран неверный ответ;Выбран, раз",
            "1;\"'=Сумма; \"\"проверка\"\"\";2;1;50,0;б;1",
            "2;Какой огонь запрещает движение?;2;1;50,0;жёлтый;1",
            "",
            "Тест;Светофоры",
            "Учтено компьютеров: 2, не учтено: 1 (другой тест: №3).",
            "",
        }));
}

TEST(QuestionAnalysis, ReadsTellAComputerWithoutLogFromOneSwitchedOff)
{
    Classroom room;
    room.install(1); // on, nobody has answered
    room.install(2);
    ASSERT_TRUE(linefile::writeBytes(room.path(2, datafiles::answerLog()), bytesOf(logOf(kTest, {}, 3))).ok());
    // computer 3 has no program folder: off

    QList<remote::Result> reads = remote::runBatchAndWait(questionanalysis::answerLogReads(room.map(4, {4})));
    ASSERT_EQ(reads.size(), 3);
    EXPECT_EQ(reads[0].outcome, remote::Outcome::Answered);
    EXPECT_TRUE(reads[0].content.isEmpty());
    EXPECT_EQ(reads[1].outcome, remote::Outcome::Answered);
    EXPECT_EQ(reads[1].content, bytesOf(logOf(kTest, {}, 3)));
    EXPECT_EQ(reads[2].outcome, remote::Outcome::Failed);
}
