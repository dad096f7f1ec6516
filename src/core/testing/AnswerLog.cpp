#include "core/testing/AnswerLog.h"

#include "core/common/LineFile.h"
#include "core/common/NumberForm.h"
#include "core/common/SoftAssert.h"

#include <QFile>

#include <algorithm>

namespace {

constexpr int kHighestGrade = 5;

// Answer numbers are kept as texts, "3", and "0" for none; exact, so that two
// different numbers never compare equal.
QString answerNumberText(const QString& value)
{
    return numberform::decimalText(numberform::read(value));
}

// A header number as the whole number it stands for, held to what it can mean.
int wholeWithin(const QString& value, int lowest, int highest)
{
    return static_cast<int>(std::clamp<long long>(numberform::readWhole(value), lowest, highest));
}

} // namespace

std::size_t AnswerLog::place(int number)
{
    LUMORA_ASSERT(number >= 1 && number <= kEntries, return 0);
    return static_cast<std::size_t>(number);
}

void AnswerLog::clear()
{
    for (int i = 1; i <= kEntries; ++i)
        entries[i] = AnswerEntry{};
}

int AnswerLog::entryCount() const
{
    return static_cast<int>(std::clamp<long long>(numberform::readWhole(max), 0, kEntries));
}

bool AnswerLog::hasWrongAnswer() const
{
    const int count = entryCount();
    for (int i = 1; i <= count; ++i) {
        if (entries[i].otvUser != entries[i].otvVer)
            return true;
    }
    return false;
}

int AnswerLog::keepOnlyErrors()
{
    int kept = 0;
    for (int i = 1; i <= kEntries; ++i) {
        if (entries[i].otvUser != entries[i].otvVer)
            entries[++kept] = entries[i];
    }
    for (int i = kept + 1; i <= kEntries; ++i)
        entries[i] = AnswerEntry{};
    return kept;
}

namespace {

// Who is tested on which test: the pairs both live files begin with.
QStringList whoAndWhatLines(const LiveHeader& header)
{
    return {QStringLiteral("first"), header.firstName, QStringLiteral("second"), header.surname, QStringLiteral("name"),
        header.testName, QStringLiteral("max"), numberform::write(header.questionCount)};
}

// How it stands: the pairs both live files end their header with.
QStringList standingLines(const LiveHeader& header)
{
    return {QStringLiteral("ok"), numberform::write(header.correctCount), QStringLiteral("ocenka"),
        numberform::write(header.grade)};
}

} // namespace

QStringList answerLogLines(const LiveHeader& header, const AnswerLog& log)
{
    QStringList lines = whoAndWhatLines(header) + standingLines(header);
    const int blocks = std::min(header.questionCount, AnswerLog::kEntries);
    for (int i = 1; i <= blocks; ++i) {
        const AnswerEntry& e = log.entry(i);
        lines << QStringLiteral("tema") << e.tema << QStringLiteral("vop") << e.vop;
        for (int k = 0; k < 5; ++k)
            lines << QStringLiteral("otv%1").arg(k + 1) << e.otv[k];
        lines << QStringLiteral("ris") << e.ris << QStringLiteral("otv_user") << e.otvUser << QStringLiteral("otv_ver")
              << e.otvVer;
    }
    return lines;
}

Status writeAnswerLog(const QString& path, const LiveHeader& header, const AnswerLog& log)
{
    return linefile::write(path, answerLogLines(header, log));
}

void readAnswerLogLines(const QStringList& lines, AnswerLog& log)
{
    int index = 0;
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        const QString key = lines[i].trimmed();
        const QString value = lines[i + 1].trimmed();
        if (key == QLatin1String("first")) {
            log.first = value;
        } else if (key == QLatin1String("second")) {
            log.second = value;
        } else if (key == QLatin1String("name")) {
            log.name = value;
        } else if (key == QLatin1String("max")) {
            log.max = QString::number(wholeWithin(value, 0, AnswerLog::kEntries));
        } else if (key == QLatin1String("ok")) {
            log.ok = wholeWithin(value, 0, AnswerLog::kEntries);
        } else if (key == QLatin1String("ocenka")) {
            log.ocenka = wholeWithin(value, 0, kHighestGrade);
        } else if (key == QLatin1String("tema")) {
            ++index;
            if (index <= AnswerLog::kEntries)
                log.entry(index).tema = value;
        } else if (index >= 1 && index <= AnswerLog::kEntries) {
            AnswerEntry& e = log.entry(index);
            if (key == QLatin1String("vop"))
                e.vop = value;
            else if (key.size() == 4 && key.startsWith(QLatin1String("otv")) && key[3] >= QLatin1Char('1')
                && key[3] <= QLatin1Char('5'))
                e.otv[key[3].digitValue() - 1] = value;
            else if (key == QLatin1String("ris"))
                e.ris = value;
            else if (key == QLatin1String("otv_user"))
                e.otvUser = answerNumberText(value);
            else if (key == QLatin1String("otv_ver"))
                e.otvVer = answerNumberText(value);
        }
    }
}

Status readAnswerLog(const QString& path, AnswerLog& log)
{
    QString error;
    const auto lines = linefile::read(path, &error);
    if (!lines)
        return Failure{QStringLiteral("не удалось прочитать протокол ответов: %1").arg(error), path};
    readAnswerLogLines(*lines, log);
    return {};
}

QStringList liveTestStateLines(const LiveHeader& header, int questionNumber)
{
    return whoAndWhatLines(header) + QStringList{QStringLiteral("curr"), numberform::write(questionNumber)}
    + standingLines(header);
}

Status writeLiveTestState(const QString& path, const LiveHeader& header, int questionNumber)
{
    return linefile::write(path, liveTestStateLines(header, questionNumber));
}

Status removeAnswerLog(const QString& path)
{
    QFile file(path);
    if (!file.exists() || file.remove())
        return {};
    return Failure{QStringLiteral("Не удалось удалить журнал ответов прежнего теста: ") + file.errorString(), path};
}
