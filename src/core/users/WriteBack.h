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
//
// Every write-back also stores the changes that wait in the pending file
// beside the base (see PendingChanges.h), in the same change of the base.

// The scores of the given slots (those of a finished test), as the session holds them.
Status writeBackScores(const UserBaseFile& file, const UserSession& user, const std::vector<int>& scoreSlots);

// A newly laid bookmark.
Status writeBackBookmark(const UserBaseFile& file, const UserSession& user, const QString& bookmark);

// The same for what a student must not lose: when another writer holds the
// base for the whole wait, the change is kept in the pending file instead,
// to be stored at the next chance.
enum class Stored { InBase, KeptForLater };
Result<Stored> storeScoresOrKeep(const UserBaseFile& file, const UserSession& user, const std::vector<int>& scoreSlots);
Result<Stored> storeBookmarkOrKeep(const UserBaseFile& file, const UserSession& user, const QString& bookmark);

// Stores what waits in the pending file, if the base is free now: it does
// not wait for the lock. Does nothing when nothing waits.
Status storePendingChanges(const QString& userBasePath);

// A sign-in is one chance to store what waits; what waited for the user is
// laid over his session (read from the base before), so that he sees what he
// last did.
Status catchUpOnSignIn(UserSession& user, const QString& userBasePath);
