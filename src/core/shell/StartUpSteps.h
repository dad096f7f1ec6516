#pragma once

#include "core/common/DataPath.h"
#include "core/common/Result.h"
#include "core/shell/ViewerInstall.h"

#include <QStringList>

struct TestingState;

// Start-up's work between the sign-in and the main menu that needs no window.

// Removes the live files of a test that never ended and keeps the viewers
// installed. Neither stops the program: each failure is one line for the log.
QStringList tidyDataFolder(const DataRoot& data, const ViewerInstallation& viewer);

// Stores the marks and bookmarks a busy user base could not take earlier, if
// it is free now. The failure is one line for the log: they wait on.
QStringList storeWaitingChanges(const DataRoot& data);

// Reads the test catalogue into `testing`. A catalogue that cannot be read
// stops the program: the failure's message says which file is missing. A
// damaged one is kept as far as it reads and its damage added to `log`.
Status loadTestCatalogue(const DataRoot& data, TestingState& testing, QStringList& log);
