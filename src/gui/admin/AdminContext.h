#pragma once

#include "gui/common/AppContext.h"

// What the administration windows are given: the program's context. The user
// base they change is a file of the data folder, read anew for every change.
struct AdminContext {
    AppContext& app;
};
