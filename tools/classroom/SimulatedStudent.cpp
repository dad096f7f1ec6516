#include "SimulatedStudent.h"

#include "core/common/DataFiles.h"
#include "core/testing/AnswerLog.h"
#include "core/testing/StoreTestMark.h"
#include "core/testing/TestRunRules.h"
#include "core/users/Registration.h"
#include "core/users/SignIn.h"

#include <QDebug>
#include <QFileInfo>

#include <cmath>
#include <vector>

SimulatedStudent::SimulatedStudent(QString programFolder, Profile profile, const DataRoot& course,
    const TestCatalogue& catalogue, const UniformDraw& draw)
    : programFolder_(std::move(programFolder))
    , profile_(std::move(profile))
    , course_(course)
    , catalogue_(catalogue)
    , draw_(draw)
{
    user_.firstName = profile_.firstName;
    user_.surname = profile_.surname;
}

void SimulatedStudent::step()
{
    // A computer whose data folder went away is switched off: its student is gone too.
    if (!QFileInfo::exists(programFolder_.folder()))
        return;
    if (phase_ == Phase::Testing) {
        answer();
        return;
    }
    if (restLeft_ > 0) {
        --restLeft_;
        return;
    }
    startTest();
}

void SimulatedStudent::startTest()
{
    std::vector<int> offered;
    for (int k = 1; k <= TestCatalogue::kEntries; ++k) {
        if (!catalogue_.title[k].isEmpty() && !catalogue_.bankFile[k].isEmpty()
            && (profile_.test == 0 || profile_.test == k))
            offered.push_back(k);
    }
    restLeft_ = profile_.restSteps;
    if (offered.empty())
        return;
    const int slot = offered[static_cast<size_t>(draw_() * static_cast<float>(offered.size()))];
    const QString bankPath = course_.file(QStringLiteral("jpg\\") + catalogue_.bankFile[slot]);
    const Status load = testrun::prepare(testing_, bankPath, draw_);
    if (!load) {
        qWarning().noquote() << "cannot use" << bankPath << load.failure().describe();
        return;
    }
    phase_ = Phase::Testing;
    testrun::nextQuestion(testing_);
    writeLiveTestState();
}

void SimulatedStudent::answer()
{
    const Question& question = testing_.bank.asked(testing_.run.questionNumber - 1);
    testrun::recordAnswer(testing_, chooseAnswer(question));
    writeAnswerLog();
    if (!testrun::onLastQuestion(testing_)) {
        testrun::nextQuestion(testing_);
        writeLiveTestState();
        return;
    }
    testrun::finish(testing_.run);
    writeLiveTestState();
    writeAnswerLog();
    storeMark();
    ++testsFinished_;
    phase_ = Phase::Resting;
}

namespace {

quint32 textHash(const QString& text)
{
    quint32 hash = 2166136261u;
    for (const QChar c : text) {
        hash ^= c.unicode();
        hash *= 16777619u;
    }
    return hash;
}

// How hard a question is: the power a student's skill is raised to for his
// chance of answering it right. Fixed by its text, as for a real class.
float hardness(const Question& question)
{
    return 0.4f + static_cast<float>(textHash(question.text) % 1000) / 400.0f; // 0.4..2.9
}

// The wrong answer that tempts most, known by its text: the same one
// wherever the shuffle put it.
int temptingAnswer(const Question& question)
{
    int tempting = 0;
    for (int k = 1; k <= 5; ++k) {
        if (k != question.rightAnswer
            && (tempting == 0 || textHash(question.answers[k - 1]) < textHash(question.answers[tempting - 1])))
            tempting = k;
    }
    return tempting;
}

} // namespace

int SimulatedStudent::chooseAnswer(const Question& question) const
{
    if (draw_() < std::pow(profile_.skill, hardness(question)))
        return question.rightAnswer;
    if (draw_() < 0.5f)
        return temptingAnswer(question);
    const int other = 1 + static_cast<int>(draw_() * 4.0f); // 1..4 among the four wrong ones
    return other >= question.rightAnswer ? other + 1 : other;
}

void SimulatedStudent::writeLiveTestState()
{
    const QString path = programFolder_.file(datafiles::liveTestState());
    if (!::writeLiveTestState(path, testrun::liveHeader(user_, testing_), testing_.run.questionNumber))
        qWarning().noquote() << "could not write" << path;
}

void SimulatedStudent::writeAnswerLog()
{
    const QString path = programFolder_.file(datafiles::answerLog());
    if (!::writeAnswerLog(path, testrun::liveHeader(user_, testing_), testing_.answerLog))
        qWarning().noquote() << "could not write" << path;
}

void SimulatedStudent::storeMark()
{
    const UserBaseFile userBase(programFolder_.file(datafiles::userBase()));
    if (!QFileInfo::exists(userBase.path))
        return; // a program folder laid out without the program's user base
    if (!signedIn_ && !signIn(userBase))
        return;
    const Status stored = storeTestMark(testing_.run, catalogue_, user_, userBase);
    if (!stored)
        qWarning().noquote() << stored.failure().describe();
}

// Whoever is not in the base yet registers, as at the identification window.
bool SimulatedStudent::signIn(const UserBaseFile& userBase)
{
    UserBase base;
    if (base.load(userBase.path)
        && findUser(base, user_.firstName, user_.surname, profile_.password).kind != LookupOutcome::Kind::NotFound) {
        signedIn_ = true;
        return true;
    }
    const Result<UserRecord> registered = registerUser(
        userBase, programFolder_.file(datafiles::newUserCopy()), user_.firstName, user_.surname, profile_.password);
    if (!registered)
        qWarning().noquote() << registered.failure().describe();
    signedIn_ = registered.ok();
    return signedIn_;
}
