#pragma once

#include "gui/common/AppContext.h"

#include "core/network/NetworkState.h"
#include "core/testing/TestingState.h"

// What the network windows are given: the program's context, the testing
// state whose error display the distributed settings change at once, and the
// classroom's map with what the console last read.
struct NetworkContext {
    AppContext& app;
    TestingState& testing;
    NetworkState& network;
};
