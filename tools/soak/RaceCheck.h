#pragma once

#include <QString>
#include <QStringList>

#include <map>

struct RaceVerdict {
    int changesChecked = 0;          // reported done
    int failed = 0;                  // refused and reported so: nothing of them may be there
    std::map<QString, int> refusals; // how many changes were refused for each reason
    int unsure = 0;                  // timed out over the network: may or may not have landed
    QStringList faults;
};

// Checks the user base the racing writers left against what they reported.
// The administration's records follow its changes exactly, in its order. A
// student's record is changed by him and removed by the administration's
// clearing, two programs whose changes may overlap in time: each of its
// values must be one a change reported done could have left last, that is
// one no other done change surely came after.
RaceVerdict checkRace(const QString& startUserBase, const QString& finalUserBase, const QStringList& journals);
