#pragma once

#include <QString>
#include <QStringList>

// One writer of a kill round: makes the seed's changes one after another,
// reporting each on standard output, until it is killed.
[[noreturn]] void writeUntilKilled(const QString& programFolder, unsigned seed);

struct KillRoundVerdict {
    int changesChecked = 0; // reported done or failed: their effect must be there, or not
    bool cutShort = false;  // one change was under way when the kill came
    QStringList faults;     // what was lost, torn or different
    QStringList strays;     // files a kill left behind that no writer names
};

// Replays the seed's changes from the folder as the round found it
// (`startFolder`) in `scratchFolder`, up to the last one the journal reports,
// and compares: each file of the killed folder must parse and be, byte for
// byte, the file after the last reported change or after the one that was
// under way. A change must also end the same way in the replay.
KillRoundVerdict checkKillRound(const QString& startFolder, const QString& killedFolder, unsigned seed,
    const QString& journalPath, const QString& scratchFolder);
