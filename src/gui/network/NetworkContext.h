#pragma once

#include "gui/common/AppContext.h"
#include "gui/testing/TestingContext.h"

#include "core/common/DataFiles.h"
#include "core/network/NetworkState.h"
#include "core/testing/TestingState.h"
#include "core/users/UserSession.h"

// What the network windows are given: the program's context, the classroom's
// map and last poll, and the test state whose picture name the picture viewer
// shows for a watched question.
struct NetworkContext {
    AppContext& app;
    UserSession& user;
    TestingState& testing;
    NetworkState& network;

    QString mapFile() const { return app.data().file(datafiles::networkMap()); }
    TestingContext testingContext() const { return {app, user, testing}; }
};
