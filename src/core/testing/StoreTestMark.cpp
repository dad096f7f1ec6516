#include "core/testing/StoreTestMark.h"

#include "core/testing/TestCatalogue.h"
#include "core/testing/TestingState.h"
#include "core/users/UserSession.h"

WriteBackResult storeTestMark(const TestRun& run, const TestCatalogue& catalogue, UserSession& user,
                              const QString& userBasePath)
{
    catalogue.storeMark(run.testName, QString::number(run.grade), user.scores);
    return writeBack(userBasePath, user);
}
