#pragma once

#include "gui/common/AppContext.h"

#include "core/reader/ReaderState.h"
#include "core/users/UserSession.h"

// What the course reader's windows are given: the program's context, the
// signed-in user whose bookmark they lay and follow, and the reader's state.
struct ReaderContext {
    AppContext& app;
    UserSession& user;
    ReaderState& reader;
};
