#pragma once

#include "core/admin/UserTables.h"

class AppContext;

// What both administration windows ask before a user base loses users. Each
// plays its button's click first; true when the administrator confirmed.

// The administrator himself is never deleted (a message says so), nor an
// emptied record (nothing is said).
bool confirmUserDeletion(AppContext& app, const SelectedUser& selected);

bool confirmClearingUsers(AppContext& app);
