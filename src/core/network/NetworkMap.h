#pragma once

#include "core/common/Result.h"

#include <QString>

#include <array>
#include <optional>

// Where each student computer's copy of the program lives, as the teacher
// recorded it: computers 1..50, an empty folder for a skipped computer.
struct NetworkMap {
    static constexpr int kMaxComputers = 50;

    int computerCount = 0;
    std::array<QString, kMaxComputers + 1> folders; // [0] unused

    // The recorded folder of computer n; "" for a skipped one or n outside 1..50.
    QString folder(int n) const;

    // True for 1..computerCount with a recorded folder: the computers the
    // network operations address.
    bool isConfigured(int n) const;
};

// A file of the computer whose program lives in `folder`: "data\<tail>" below
// it, names matched regardless of letter case. It lists that computer's
// folders, so on a share it may block like any other remote access. "" for
// a skipped computer.
QString computerFile(const QString& folder, const QString& tail);

enum class MapFileState {
    Missing, // no file: nothing was read
    Clear,   // the file stands for "no configuration": nothing was read
    Read,
};

// True when `path` holds a configuration: it exists and does not start with "clear".
bool hasNetworkMap(const QString& path);

// Reads the map file into `map`. A missing or "clear" file changes nothing;
// otherwise the count is replaced (above 50 read as 50, negative or
// unreadable as 0) and only the computers the file lists are overwritten.
Result<MapFileState> readNetworkMap(const QString& path, NetworkMap& map);

// Rewrites the file from the count and the folders of computers 1..count.
Status writeNetworkMap(const QString& path, const NetworkMap& map);

// The folder of a program file the teacher picked: `chosenPath` without its
// file name, keeping the separator before it, when that file name is exactly
// "Lumora.exe" (a Windows student computer, whatever the teacher's computer
// runs) or "Lumora" (a Linux one); nothing otherwise.
std::optional<QString> programFolderOf(const QString& chosenPath);
