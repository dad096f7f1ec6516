#include "core/network/QuestionAnalysis.h"

#include "core/common/DataFiles.h"
#include "core/network/CsvTable.h"
#include "core/network/UserWatch.h"
#include "core/testing/AnswerLog.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <memory>
#include <vector>

namespace questionanalysis {

QList<remote::Task> answerLogReads(const NetworkMap& map, const RemoteFileReader& reader)
{
    return remote::tasksForComputers(map, [reader](const QString& folder) -> remote::Work {
        return [folder, reader] {
            remote::Reply read = reader(computerFile(folder, datafiles::answerLog()));
            // No log on a computer that is on: its student has not answered yet.
            if (read.outcome == remote::Outcome::Failed && QFileInfo(computerFile(folder, QString())).isDir())
                return remote::Reply(remote::Outcome::Answered);
            return read;
        };
    });
}

namespace {

struct ComputerLog {
    int computer = 0;
    std::unique_ptr<AnswerLog> log; // large: kept off the stack and moved cheaply
};

// The class's test: the one most computers answered; the first seen between equals.
QString classTest(const std::vector<ComputerLog>& logs)
{
    QHash<QString, int> computers;
    QString chosen;
    for (const ComputerLog& entry : logs) {
        const int count = ++computers[entry.log->name];
        if (count > computers.value(chosen))
            chosen = entry.log->name;
    }
    return chosen;
}

struct Tally {
    QuestionFigures figures;
    QHash<QString, int> wrongChoices; // by the chosen answer's text
};

void count(const AnswerLog& log, QHash<QString, Tally>& tallies)
{
    const int answered = userwatch::answeredCount(log);
    for (int i = 1; i <= answered; ++i) {
        const AnswerEntry& entry = log.entry(i);
        const int right = entry.otvVer.toInt();
        if (right < 1 || right > 5)
            continue; // a damaged entry tells nothing about the question
        Tally& tally = tallies[entry.vop];
        tally.figures.question = entry.vop;
        ++tally.figures.asked;
        const int chosen = entry.otvUser.toInt();
        if (chosen == right)
            continue;
        ++tally.figures.wrong; // time running out is a wrong answer too, without a choice
        if (chosen >= 1 && chosen <= 5 && !entry.otv[chosen - 1].isEmpty())
            ++tally.wrongChoices[entry.otv[chosen - 1]];
    }
}

QuestionFigures figuresOf(const Tally& tally)
{
    QuestionFigures figures = tally.figures;
    for (auto choice = tally.wrongChoices.cbegin(); choice != tally.wrongChoices.cend(); ++choice) {
        if (choice.value() > figures.commonWrongCount
            || (choice.value() == figures.commonWrongCount && choice.key() < figures.commonWrongAnswer)) {
            figures.commonWrongAnswer = choice.key();
            figures.commonWrongCount = choice.value();
        }
    }
    return figures;
}

bool worse(const QuestionFigures& a, const QuestionFigures& b)
{
    // Shares compared exactly: a.wrong / a.asked against b.wrong / b.asked.
    const long long left = static_cast<long long>(a.wrong) * b.asked;
    const long long right = static_cast<long long>(b.wrong) * a.asked;
    if (left != right)
        return left > right;
    if (a.wrong != b.wrong)
        return a.wrong > b.wrong;
    return a.question < b.question;
}

} // namespace

ClassAnalysis analyse(const QList<remote::Result>& reads)
{
    QList<remote::Result> byComputer = reads;
    std::stable_sort(byComputer.begin(), byComputer.end(),
        [](const remote::Result& a, const remote::Result& b) { return a.computer < b.computer; });

    ClassAnalysis analysis;
    std::vector<ComputerLog> answering;
    for (const remote::Result& read : byComputer) {
        auto log = std::make_unique<AnswerLog>();
        const userwatch::LogRead how = userwatch::loadWatchedLog(read, *log);
        if (how == userwatch::LogRead::Unreadable)
            analysis.leftOut.append({read.computer, LeftOut::NoContact});
        else if (how == userwatch::LogRead::NoTest || userwatch::answeredCount(*log) == 0)
            analysis.leftOut.append({read.computer, LeftOut::NoAnswersYet});
        else
            answering.push_back({read.computer, std::move(log)});
    }

    analysis.testName = classTest(answering);
    QHash<QString, Tally> tallies;
    for (const ComputerLog& entry : answering) {
        if (entry.log->name != analysis.testName) {
            analysis.leftOut.append({entry.computer, LeftOut::OtherTest});
            continue;
        }
        analysis.counted.append(entry.computer);
        count(*entry.log, tallies);
    }
    std::stable_sort(analysis.leftOut.begin(), analysis.leftOut.end(),
        [](const LeftOutComputer& a, const LeftOutComputer& b) { return a.computer < b.computer; });

    for (const Tally& tally : std::as_const(tallies))
        analysis.questions.append(figuresOf(tally));
    std::sort(analysis.questions.begin(), analysis.questions.end(), worse);
    return analysis;
}

QString wrongShareText(const QuestionFigures& figures, const QLocale& locale, int decimals)
{
    const double share = figures.asked > 0 ? 100.0 * figures.wrong / figures.asked : 0.0;
    return locale.toString(share, 'f', decimals);
}

QString figuresText(const QuestionFigures& figures, const QLocale& locale)
{
    return QStringLiteral("Неверно %1 из %2 (%3 %)")
        .arg(figures.wrong)
        .arg(figures.asked)
        .arg(wrongShareText(figures, locale, 0));
}

QString commonWrongAnswerText(const QuestionFigures& figures)
{
    if (figures.commonWrongCount == 0)
        return {};
    return QStringLiteral("Частый неверный ответ (%1 из %2): «%3»")
        .arg(figures.commonWrongCount)
        .arg(figures.wrong)
        .arg(figures.commonWrongAnswer);
}

QString coverageText(const ClassAnalysis& analysis)
{
    QString text = QStringLiteral("Учтено компьютеров: %1, не учтено: %2")
                       .arg(analysis.counted.size())
                       .arg(analysis.leftOut.size());
    const std::pair<LeftOut, QString> reasons[]
        = {{LeftOut::NoContact, QStringLiteral("нет связи")}, {LeftOut::OtherTest, QStringLiteral("другой тест")},
            {LeftOut::NoAnswersYet, QStringLiteral("ещё нет ответов")}};
    QStringList groups;
    for (const auto& [why, name] : reasons) {
        QStringList computers;
        for (const LeftOutComputer& left : analysis.leftOut) {
            if (left.why == why)
                computers.append(QStringLiteral("№%1").arg(left.computer));
        }
        if (!computers.isEmpty())
            groups.append(name + QStringLiteral(": ") + computers.join(QStringLiteral(", ")));
    }
    if (!groups.isEmpty())
        text += QStringLiteral(" (") + groups.join(QStringLiteral("; ")) + QLatin1Char(')');
    return text + QLatin1Char('.');
}

QByteArray encodeCsv(const ClassAnalysis& analysis, const QLocale& locale)
{
    CsvTable table;
    table.addRow({QStringLiteral("№"), QStringLiteral("Вопрос"), QStringLiteral("Задан"),
        QStringLiteral("Ответили неверно"), QStringLiteral("Неверно, %"),
        QStringLiteral("Чаще всего выбран неверный ответ"), QStringLiteral("Выбран, раз")});
    for (qsizetype i = 0; i < analysis.questions.size(); ++i) {
        const QuestionFigures& figures = analysis.questions[i];
        table.addRow({QString::number(i + 1), figures.question, QString::number(figures.asked),
            QString::number(figures.wrong), wrongShareText(figures, locale, 1), figures.commonWrongAnswer,
            QString::number(figures.commonWrongCount)});
    }
    table.addEmptyRow();
    table.addRow({QStringLiteral("Тест"), analysis.testName});
    table.addRow({coverageText(analysis)});
    return table.bytes();
}

Status writeCsv(const QString& path, const ClassAnalysis& analysis, const QLocale& locale)
{
    return writeCsvFile(path, encodeCsv(analysis, locale), QStringLiteral("Не удалось сохранить анализ вопросов"));
}

} // namespace questionanalysis
