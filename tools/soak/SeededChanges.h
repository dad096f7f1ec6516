#pragma once

#include "SoakFolder.h"

#include "core/common/Result.h"

#include <QStringList>

#include <functional>
#include <random>

// The changes one seed makes to a program folder, one at a time, through the
// program's own writers: marks, bookmarks, registrations and the
// administration's edits of the user base, the live test files, the
// remembered login and the results history. Each change is chosen from the
// files as they are when it is asked for, so the same seed on the same files
// makes the same changes: a checker replays them to learn what must be there.
class SeededChanges {
public:
    struct Change {
        QStringList what;
        std::function<Status()> make;
    };

    SeededChanges(const QString& programFolder, unsigned seed);

    Change next();

private:
    int below(int bound);
    Change userBaseChange();
    Change liveStateChange();
    Change answerLogChange();
    Change rememberedLoginChange();
    Change historyChange();

    SoakFiles files_;
    std::mt19937 random_;
    int made_ = 0;
};
