#include "core/testing/StoreTestMark.h"

#include "core/testing/TestCatalogue.h"
#include "core/testing/TestingState.h"
#include "core/users/UserSession.h"
#include "core/users/WriteBack.h"

Status storeTestMark(
    const TestRun& run, const TestCatalogue& catalogue, UserSession& user, const UserBaseFile& userBase)
{
    const std::vector<int> scoreSlots = catalogue.storeMark(run.testName, QString::number(run.grade), user.scores);
    return writeBackScores(userBase, user, scoreSlots);
}

Status storeMarkOnLeaving(
    const TestRun& run, const TestCatalogue& catalogue, UserSession& user, const UserBaseFile& userBase)
{
    if (run.questionNumber == 0)
        return {};
    return storeTestMark(run, catalogue, user, userBase);
}
