#pragma once

#include "core/common/Result.h"
#include "core/users/UserBase.h"
#include "core/users/UserBaseUpdate.h"

#include <QString>

// A new user moves into the first empty record after record 1; the base is
// then saved with a new spare and his record copied to the new-user file.
// He is registered only once the base is stored. The base is read afresh
// under its lock, as another computer may have changed it since the lookup
// that offered the registration. Names or a password the base cannot hold
// are refused. The new user's record, or why he was not registered.
Result<UserRecord> registerUser(const UserBaseFile& userBase, const QString& newUserCopyPath, const QString& first,
    const QString& surname, const QString& password);
