#pragma once

#include "gui/common/AppContext.h"

#include "core/testing/TestingState.h"
#include "core/users/UserSession.h"

// What the testing windows are given: the program's context, the signed-in
// user whose marks a test stores, and the test being prepared, run and graded.
struct TestingContext {
    AppContext& app;
    UserSession& user;
    TestingState& testing;
};
