#pragma once

#include <QString>

// Two writers taking the lock of one user base in turn as fast as they can,
// the one on the computer's disk, the other through a share's mount, each
// checking that it is alone while it holds it: on taking the lock it creates
// a marker exclusively, in a folder of this computer that both see the same
// way, and removes it before letting go. A marker already there is another
// holder at the same time: an overlap.
struct LockHoldings {
    int rounds = 0;   // holdings had
    int overlaps = 0; // of them, ones that found another holder
    int failures = 0; // the lock not had at all
};

enum class LockKind {
    Program,      // the program's lock: its folder and its lock file
    LockFileOnly, // the lock file alone, created exclusively
};

// Takes the lock of the base `userBasePath` `rounds` times; `markerFolder` is
// the one both writers share.
LockHoldings holdLock(const QString& userBasePath, const QString& markerFolder, LockKind kind, int rounds);
