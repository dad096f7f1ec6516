#pragma once

#include <QFont>

// The monospaced font of lists and texts laid out in fixed columns: the
// classroom's Fixedsys where it exists, the system's fixed font elsewhere.
QFont fixedFont(int pointSize = 10);
