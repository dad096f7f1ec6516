// The network map, and its rewrite: count and folders read back as written.

#include "../FuzzTarget.h"

#include "core/network/NetworkMap.h"

LUMORA_FUZZ_TARGET(networkmap)
{
    const QString path = fuzz::writeScratchFile(QStringLiteral("net.ini"), input);
    (void)hasNetworkMap(path);
    NetworkMap map;
    const Result<MapFileState> read = readNetworkMap(path, map);
    fuzz::require(map.computerCount >= 0 && map.computerCount <= NetworkMap::kMaxComputers, "the count is 0..50");
    if (!read || *read != MapFileState::Read)
        return;
    const QString copy = fuzz::scratchFolder() + QStringLiteral("/copy.ini");
    fuzz::require(writeNetworkMap(copy, map).ok(), "the map is written");
    NetworkMap again;
    const Result<MapFileState> reread = readNetworkMap(copy, again);
    fuzz::require(reread && *reread == MapFileState::Read, "the written map reads");
    fuzz::require(again.computerCount == map.computerCount, "the count reads back");
    for (int n = 1; n <= map.computerCount; ++n)
        fuzz::require(again.folder(n) == map.folder(n), "every folder reads back");
}
