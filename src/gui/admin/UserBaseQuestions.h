#pragma once

#include "core/admin/UserEditFlow.h"

class AppContext;

// What both administration windows ask before a user base loses users. Each
// plays its button's click first; true when the administrator confirmed.

// The administrator himself is never deleted (a message says so), nor an
// emptied record (nothing is said).
bool confirmUserDeletion(AppContext& app, const SelectedUser& selected);

// The answer is not kept for whoever asks next.
bool confirmClearingUsers(AppContext& app);

// Both questions, for the edit flow.
UserEditFlow::Questions userBaseQuestions(AppContext& app);
