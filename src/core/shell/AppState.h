#pragma once

#include "core/reader/ReaderState.h"
#include "core/testing/TestCatalogue.h"
#include "core/testing/TestingState.h"
#include "core/users/UserSession.h"

#include <QString>

// The program-wide record every window reads and writes, composed of each
// subsystem's own state. A plain record on purpose: the rules that change it
// live in the subsystem functions, which take only the part they need.
struct AppState {
    QString programFolder;
    QString skinFolder; // programFolder + "/data/jpg/skin"

    bool soundOn = true;
    bool confirmAnswer = false;
    bool helpFromConsole = false;

    int showErrorsMode = 1; // what the result window offers after a test

    UserSession user;
    TestCatalogue catalogue;
    TestingState testing;
    ReaderState reader;
};
