#pragma once

#include "core/network/LiveValues.h"
#include "core/network/NetworkMap.h"

// What the network windows share for the whole run: the classroom's map, the
// values of the last poll, and the computer being located or watched.
struct NetworkState {
    NetworkMap map;
    LiveTable live;
    ContactTable contacts;  // how current each computer's live values are
    bool classRead = false; // a poll of the current map has finished since the console read it
    int currentComputer = 0;
    bool setupRequested = false; // the console's next tick re-reads the map
    bool configWritten = false;  // the wizard wrote a new map
};

// Reads the map file into the state and forgets the live values of computers
// the new map no longer polls. A missing or "clear" file changes nothing.
Result<MapFileState> loadNetworkMap(const QString& path, NetworkState& state);
