#pragma once

#include "core/common/Result.h"
#include "core/users/UserBaseUpdate.h"
#include "core/users/WriteBack.h"

struct TestRun;
struct TestCatalogue;
struct UserSession;

// Puts the run's grade into every score slot of its test (by the bank's name)
// and stores those slots in the signed-in user's record of the user base.
Status storeTestMark(
    const TestRun& run, const TestCatalogue& catalogue, UserSession& user, const UserBaseFile& userBase);

// Leaving a run stores its mark once its first question was shown: the grade
// when it ended, 0 when it was abandoned. A run left before it began leaves
// the user base as it was. A mark the base is too busy to take is kept for
// later rather than lost.
Result<Stored> storeMarkOnLeaving(
    const TestRun& run, const TestCatalogue& catalogue, UserSession& user, const UserBaseFile& userBase);
