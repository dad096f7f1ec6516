#pragma once

#include "core/common/Result.h"
#include "core/users/UserBaseUpdate.h"

#include <QString>

#include <vector>

struct UserSession;

// The signed-in user's record is the first one with his names; the password
// is not compared. Each write-back stores only what just changed into the
// record as the file holds it now, so that whatever another writer changed
// meanwhile (an administrator's rename, another slot) stays. The file is left
// untouched when the user is no longer in it.

// The scores of the given slots (those of a finished test), as the session holds them.
Status writeBackScores(const UserBaseFile& file, const UserSession& user, const std::vector<int>& scoreSlots);

// A newly laid bookmark.
Status writeBackBookmark(const UserBaseFile& file, const UserSession& user, const QString& bookmark);
