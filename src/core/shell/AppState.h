#pragma once

#include "core/common/CommonState.h"
#include "core/network/NetworkState.h"
#include "core/reader/ReaderState.h"
#include "core/testing/TestingState.h"
#include "core/users/UserSession.h"

// The program-wide record, composed of each subsystem's own state. A plain
// record on purpose: the rules that change it live in the subsystem
// functions, and each window is handed only the parts it uses.
struct AppState {
    CommonState common;
    UserSession user;
    TestingState testing;
    ReaderState reader;
    NetworkState network;
};
