#pragma once

#include "core/users/UserBaseUpdate.h"

#include <QString>

class AppContext;

// The user base at `path` as a window changes it. While another program
// holds its lock, the window does not freeze: a notice over the active window
// says that the base is busy and takes the program's input, so that nothing
// is pressed twice meanwhile, and every window keeps repainting and its timers
// running. The notice goes as soon as the wait is over.
UserBaseFile userBaseForWindow(AppContext& context, const QString& path);

// What the notice says.
QString userBaseBusyText();
