#include "core/network/NetworkState.h"

Result<MapFileState> loadNetworkMap(const QString& path, NetworkState& state)
{
    Result<MapFileState> read = readNetworkMap(path, state.map);
    if (read.ok() && *read == MapFileState::Read)
        forgetUnpolledComputers(state.map, state.live, state.contacts);
    return read;
}
