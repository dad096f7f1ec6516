#pragma once

#include "gui/common/AppContext.h"

#include "core/common/DataFiles.h"
#include "core/network/NetworkState.h"
#include "core/testing/TestingState.h"
#include "core/users/UserSession.h"

// What the network windows are given: the program's context, the classroom's
// map and last poll, and the test state whose show-errors setting the
// classroom's settings change.
struct NetworkContext {
    AppContext& app;
    UserSession& user;
    TestingState& testing;
    NetworkState& network;

    QString mapFile() const { return app.data().file(datafiles::networkMap()); }
};
