#pragma once

#include "core/users/UserBaseUpdate.h"

#include <QString>

#include <chrono>

class AppContext;

// The user base at `path` as a window changes it. While another program
// holds its lock, the window does not freeze: a notice over the active window
// says that the base is busy and takes the program's input, so that nothing
// is pressed twice meanwhile, and every window keeps repainting and its timers
// running. The notice goes as soon as the wait is over, after `wait` at most.
UserBaseFile userBaseForWindow(
    AppContext& context, const QString& path, std::chrono::milliseconds wait = UserBaseLock{}.wait);

// How long a mark or a bookmark waits with the notice before it is kept for
// later: longer than another computer's lock can last before it is taken over.
inline constexpr std::chrono::seconds kStudentWorkWait{30};

// What the notice says.
QString userBaseBusyText();
