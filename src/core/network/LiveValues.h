#pragma once

#include "core/network/NetworkMap.h"
#include "core/network/RemoteBatch.h"

#include <QString>

#include <array>
#include <chrono>
#include <optional>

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

using PollClock = std::chrono::steady_clock;

// Whether a computer's values are current. A computer whose share only
// answers too slowly is not switched off: it keeps the values of its last
// answer, shown as not current, until it answers or fails.
struct LiveContact {
    std::optional<PollClock::time_point> lastAnswer; // none since it last failed
    bool late = false;                               // the last poll got no answer in time

    bool operator==(const LiveContact&) const = default;
};

// Computers 1..50; [0] unused.
using LiveTable = std::array<LiveValues, NetworkMap::kMaxComputers + 1>;
using ContactTable = std::array<LiveContact, NetworkMap::kMaxComputers + 1>;

// A file of another computer, read whole when it is no longer than `limit`:
// failed when it cannot be opened, unreadable when reading it fails or it is
// longer. Memory is taken for what is kept only: a file that says it is
// longer is refused unread, and one that grows while it is read is given up
// at the limit.
remote::Reply readRemoteFile(const QString& path, qint64 limit);
using RemoteFileReader = std::function<remote::Reply(const QString& path)>;

// A live test state file holds seven short values: one longer than this is
// no live file, and the console reads every computer's every five seconds.
constexpr qint64 kLiveFileLimit = qint64{64} * 1024;
remote::Reply readLiveFile(const QString& path);

// An answer log holds up to 150 questions with their answers, some 300 bytes
// each in the courses we know: a quarter of a megabyte leaves room for five
// times that, and keeps a class of 45 logs read at once within bounds.
constexpr qint64 kAnswerLogLimit = qint64{256} * 1024;
remote::Reply readAnswerLogFile(const QString& path);

// One task per configured computer: read its live test state file. Reading
// never writes anything to that computer.
QList<remote::Task> liveStateTasks(const NetworkMap& map, const RemoteFileReader& reader = readLiveFile);

// Applies a poll's results, answered at `now`: a computer whose file is
// missing or whose share failed loses all seven values; one that did not
// answer in time keeps those of its last answer, now late (none to keep
// when it never answered); an unreadable file or one starting with "clear"
// leaves them; otherwise the file's pairs overwrite the values they name.
// Computers skipped, beyond the count or moved to another folder while the
// poll ran are left alone.
void applyLiveStates(const NetworkMap& map, const QList<remote::Result>& results, LiveTable& live,
    ContactTable& contacts, PollClock::time_point now);

// One live test state file, as pairs of key and value lines.
void applyLiveFile(const QByteArray& content, LiveValues& values);

// The live values no poll refreshes any more (skipped computers and those
// beyond the count) are forgotten, so an old mark cannot pass for a current one.
void forgetUnpolledComputers(const NetworkMap& map, LiveTable& live, ContactTable& contacts);
