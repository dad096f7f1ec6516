#include "core/testing/TestRunRules.h"

#include "core/common/SoftAssert.h"
#include "core/users/UserSession.h"
#include "core/testing/Grading.h"

namespace testrun {

Status prepare(TestingState& testing, const QString& bankPath, const UniformDraw& draw)
{
    TestRun& run = testing.run;
    run.elapsedSeconds = 0;
    run.questionNumber = 0;
    run.correctCount = 0;
    run.grade = 0;
    run.pausesTaken = 0;
    run.pausePending = false;
    testing.answerLog.clear();
    Status load = loadQuestionBank(bankPath, testing.bank, draw);
    if (load) {
        run.testName = testing.bank.testName;
        run.elapsedSeconds = testing.bank.startSeconds;
    }
    return load;
}

const Question& nextQuestion(TestingState& testing)
{
    static const Question none;
    LUMORA_ASSERT(testing.run.questionNumber >= 0 && testing.run.questionNumber < testing.bank.count(), return none);
    const Question& question = testing.bank.asked(testing.run.questionNumber);
    ++testing.run.questionNumber;
    return question;
}

void recordAnswer(TestingState& testing, int chosen)
{
    TestRun& run = testing.run;
    // An answer belongs to the question on screen; 0 is a question the time ran out on.
    LUMORA_ASSERT(run.questionNumber >= 1 && run.questionNumber <= testing.bank.count(), return );
    LUMORA_ASSERT(chosen >= 0 && chosen <= 5, return );
    const Question& question = testing.bank.asked(run.questionNumber - 1);
    if (chosen == question.rightAnswer)
        ++run.correctCount;
    AnswerEntry& entry = testing.answerLog.entry(run.questionNumber);
    entry.tema = question.topic;
    entry.vop = question.text;
    for (int k = 0; k < 5; ++k)
        entry.otv[k] = question.answers[k];
    entry.ris = question.picture;
    entry.otvUser = QString::number(chosen);
    entry.otvVer = QString::number(question.rightAnswer);
}

bool onLastQuestion(const TestingState& testing)
{
    return testing.run.questionNumber == testing.bank.count();
}

void finish(TestRun& run)
{
    run.grade = gradeFor(run.correctCount, run.questionNumber);
    run.percentText = percentText(run.correctCount, run.questionNumber);
    run.timeSpentText = timeSpentText(run.elapsedSeconds);
}

LiveHeader liveHeader(const UserSession& user, const TestingState& testing)
{
    return {user.firstName, user.surname, testing.run.testName, testing.bank.count(), testing.run.correctCount,
        testing.run.grade};
}

namespace {

QString pausesLeftText(int pausesTaken)
{
    switch (pausesTaken) {
    case 1:
        return QStringLiteral("У Вас есть еще 2 паузы");
    case 2:
        return QStringLiteral("У вас осталась только 1 пауза");
    case 3:
        return QStringLiteral("Это ваша последняя пауза");
    default:
        return {};
    }
}

} // namespace

void requestPause(TestRun& run)
{
    if (run.pausesTaken >= kPausesPerRun)
        return;
    ++run.pausesTaken;
    run.pausePending = true;
}

PauseStep pauseBeforeQuestion(TestRun& run)
{
    PauseStep step;
    if (run.pausePending) {
        step.pauseNow = true;
        step.pausesLeftText = pausesLeftText(run.pausesTaken);
        run.pausePending = false;
    }
    step.pauseButtonEnabled = run.pausesTaken < kPausesPerRun;
    return step;
}

bool errorReviewOffered(const AnswerLog& log, int showErrorsMode, const QString& bankFile)
{
    if (showErrorsMode == 2 || (showErrorsMode == 3 && bankFile == knowntests::courseBankFile()))
        return false;
    return log.hasWrongAnswer();
}

QString questionFrameCaption(int number, int count)
{
    // The caption mixes Latin and Cyrillic letters; kept as the classroom knows it.
    const QString word = number == count ? QString::fromUtf16(u"  Bo\u043fpoc \u043domep  ")
                                         : QString::fromUtf16(u"  Bo\u043fpoc \u043domep   ");
    return word + QLatin1Char(' ') + QString::number(number) + QStringLiteral("  ");
}

QString questionWindowCaption(int number)
{
    return QStringLiteral("  Вопрос № ") + QString::number(number);
}

} // namespace testrun
