#pragma once

#include "core/common/Result.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// A mark or a bookmark that could not be stored because another writer held
// the user base for too long. It waits in a file beside the base, the
// pending file, until a write-back, the next start or the user's next
// sign-in stores it. The base's own format stays as other computers read it.
struct PendingChange {
    static constexpr int kBookmark = 0;

    QString first;
    QString surname;
    int slot = kBookmark; // 1..20: that score slot
    QString value;

    // The same user's same slot: the later of two such changes is the one to keep.
    bool sameKey(const PendingChange& other) const
    {
        return slot == other.slot && first == other.first && surname == other.surname;
    }
    bool operator==(const PendingChange&) const = default;
};

// Each change replaces the one of its key in `into`, or is added after them.
void mergePendingChanges(std::vector<PendingChange>& into, const std::vector<PendingChange>& later);

// The pending file's lines: windows-1251 like every data file, a first line
// naming the format, the number of changes, four lines for each change (first
// name, surname, "zak" or the slot's number, value) and a closing "end", so
// that a file cut short is told from a whole one.
QStringList pendingChangesLines(const std::vector<PendingChange>& changes);

// The changes that read, up to the line where the file is damaged, if it is.
struct PendingRead {
    std::vector<PendingChange> changes;
    std::optional<Failure> damage;
};
PendingRead parsePendingChanges(const QStringList& lines, const QString& path);

// The pending file beside one user base. Every rewrite is atomic, and the
// writers of one computer take turns on it with a lock file of its own (the
// user base's lock is the one they could not have).
class PendingChangesFile {
public:
    explicit PendingChangesFile(const QString& userBasePath);

    const QString& path() const { return path_; }

    // What waits to be stored; nothing when no file is there. A damaged file
    // is logged and moved aside, kept for a person to look at, and what could
    // be read of it waits on.
    std::vector<PendingChange> read() const;

    // Adds `changes` to what waits.
    Status keep(const std::vector<PendingChange>& changes) const;

    // Takes these changes, as they are, out of what waits (a change of the
    // same key kept meanwhile with another value stays). The file goes once
    // nothing waits.
    Status forget(const std::vector<PendingChange>& stored) const;

private:
    Status update(const std::function<void(std::vector<PendingChange>&)>& change) const;

    QString path_;
};
