// The answer log as the result window and error review read it on their own
// computer and the user watch reads it from a student's, and its rewrite:
// a log written from what was read reads back the same.

#include "../FuzzTarget.h"

#include "core/network/UserWatch.h"
#include "core/testing/AnswerLog.h"

namespace {

void watch(QByteArrayView input)
{
    remote::Result read;
    read.computer = 3;
    read.outcome = remote::Outcome::Answered;
    read.content = input.toByteArray();
    AnswerLog log;
    const auto information = userwatch::loadWatchedLog(read, log);
    const int answered = userwatch::answeredCount(log);
    fuzz::require(answered >= 0 && answered <= AnswerLog::kEntries, "the answered count fits the log");
    for (int shown : {-1, 0, 1, answered, answered + 1, AnswerLog::kEntries + 1}) {
        const auto view = userwatch::watchedQuestion(log, information == userwatch::LogRead::NoTest, 3, shown);
        fuzz::require(view.chosenAnswer >= 0 && view.chosenAnswer <= 5, "the chosen answer is 0..5");
    }
}

void rewrite(const AnswerLog& log)
{
    const LiveHeader header{log.first, log.second, log.name, log.entryCount(), log.ok, log.ocenka};
    const QString copy = fuzz::scratchFolder() + QStringLiteral("/copy.ini");
    fuzz::require(writeAnswerLog(copy, header, log), "the log is written");
    AnswerLog again;
    fuzz::require(readAnswerLog(copy, again), "the written log reads");
    fuzz::require(
        again.first == log.first && again.second == log.second && again.name == log.name, "the names read back");
    fuzz::require(again.entryCount() == log.entryCount() && again.ok == log.ok && again.ocenka == log.ocenka,
        "the figures read back");
    for (int i = 1; i <= log.entryCount(); ++i) {
        const AnswerEntry& was = log.entry(i);
        const AnswerEntry& is = again.entry(i);
        fuzz::require(is.tema == was.tema && is.vop == was.vop && is.otv == was.otv && is.ris == was.ris
                && is.otvUser == was.otvUser && is.otvVer == was.otvVer,
            "every entry reads back");
    }
}

} // namespace

LUMORA_FUZZ_TARGET(answerlog)
{
    watch(input);
    AnswerLog log;
    if (!readAnswerLog(fuzz::writeScratchFile(QStringLiteral("temp1.ini"), input), log))
        return;
    (void)log.hasWrongAnswer();
    rewrite(log);
    const int errors = log.keepOnlyErrors();
    fuzz::require(errors >= 0 && errors <= AnswerLog::kEntries, "the errors fit the log");
}
