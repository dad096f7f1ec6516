#pragma once

#include "core/common/Result.h"

#include <QString>

struct UserSession;

// Lays the signed-in user's bookmark on `page` and stores it at once in his
// record of the user base. When it cannot be stored the session keeps the
// bookmark it had, and the failure says that the bookmark was not stored and why.
Status layBookmark(const QString& userBasePath, UserSession& user, const QString& page);
