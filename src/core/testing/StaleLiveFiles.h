#pragma once

#include "core/common/DataPath.h"
#include "core/common/Result.h"

// Live test files left by a test that never ended would show the teacher a
// ghost: the main menu removes both when it opens. Each file that is there
// and cannot be removed is one failure in the list.
QList<Failure> removeStaleLiveFiles(const DataRoot& data);
