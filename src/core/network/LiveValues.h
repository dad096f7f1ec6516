#pragma once

#include "core/network/NetworkMap.h"
#include "core/network/RemoteBatch.h"

#include <QString>

#include <array>

// What the last poll read from one computer's live test state file, every
// value trimmed. The files come from other computers: nothing here is trusted
// to be a number until it is read as one.
struct LiveValues {
    QString first;
    QString second; // surname
    QString testName;
    QString max;
    QString curr;
    QString ok;
    QString mark; // a whole number other than 0, or empty

    void clear() { *this = LiveValues{}; }
    bool operator==(const LiveValues&) const = default;
};

// Computers 1..50; [0] unused.
using LiveTable = std::array<LiveValues, NetworkMap::kMaxComputers + 1>;

// Reads a file of another computer; nothing when it cannot be opened.
using RemoteFileReader = std::function<std::optional<QByteArray>(const QString& path)>;
std::optional<QByteArray> readRemoteFile(const QString& path);

// One task per configured computer: read its live test state file. Reading
// never writes anything to that computer.
QList<remote::Task> liveStateTasks(const NetworkMap& map, const RemoteFileReader& reader = readRemoteFile);

// Applies a poll's results: a computer not reached, or whose file is missing,
// loses all seven values; a file starting with "clear" leaves them; otherwise
// the file's pairs overwrite the values they name. Computers skipped, beyond
// the count or moved to another folder while the poll ran are left alone.
void applyLiveStates(const NetworkMap& map, const QList<remote::Result>& results, LiveTable& live);

// One live test state file, as pairs of key and value lines.
void applyLiveFile(const QByteArray& content, LiveValues& values);

// The live values no poll refreshes any more (skipped computers and those
// beyond the count) are forgotten, so an old mark cannot pass for a current one.
void forgetUnpolledComputers(const NetworkMap& map, LiveTable& live);
