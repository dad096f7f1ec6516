#include "core/testing/StoreTestMark.h"

#include "core/testing/TestCatalogue.h"
#include "core/testing/TestingState.h"
#include "core/users/UserSession.h"

namespace {

// The score slots the run's grade went into.
std::vector<int> takeGrade(const TestRun& run, const TestCatalogue& catalogue, UserSession& user)
{
    return catalogue.storeMark(run.testName, QString::number(run.grade), user.scores);
}

} // namespace

Status storeTestMark(
    const TestRun& run, const TestCatalogue& catalogue, UserSession& user, const UserBaseFile& userBase)
{
    return writeBackScores(userBase, user, takeGrade(run, catalogue, user));
}

Result<Stored> storeMarkOnLeaving(
    const TestRun& run, const TestCatalogue& catalogue, UserSession& user, const UserBaseFile& userBase)
{
    if (run.questionNumber == 0)
        return Stored::InBase;
    return storeScoresOrKeep(userBase, user, takeGrade(run, catalogue, user));
}
