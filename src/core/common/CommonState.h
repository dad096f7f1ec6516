#pragma once

#include <QString>

// What every window shares whatever its subsystem: where the program and its
// skins live, the sound switch, and the answer of the last confirmation.
struct CommonState {
    QString programFolder;
    QString skinFolder; // programFolder + "/data/jpg/skin"
    bool soundOn = true;
    bool confirmAnswer = false;
};
