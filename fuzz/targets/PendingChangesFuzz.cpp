// The pending file beside the user base, as the next write-back, start or
// sign-in reads it: whatever its bytes, it reads without failing; what read
// is what the reader hands on, written back it reads the same, and a damaged
// file is kept aside byte for byte.

#include "../FuzzTarget.h"

#include "core/common/LineFile.h"
#include "core/users/PendingChanges.h"

#include <QDir>
#include <QFile>

namespace {

void rewrite(const std::vector<PendingChange>& changes)
{
    const QString copy = fuzz::scratchFolder() + QStringLiteral("/copy.pending");
    fuzz::require(linefile::write(copy, pendingChangesLines(changes)).ok(), "the changes are written");
    const auto lines = linefile::read(copy);
    fuzz::require(lines.has_value(), "the written file reads");
    const PendingRead again = parsePendingChanges(*lines, copy);
    fuzz::require(!again.damage, "the written file is whole");
    fuzz::require(again.changes == changes, "every change reads back");
}

} // namespace

LUMORA_FUZZ_TARGET(pendingchanges)
{
    const QString pendingPath = fuzz::writeScratchFile(QStringLiteral("2_17.jpg.pending"), input);
    const auto lines = linefile::read(pendingPath);
    fuzz::require(lines.has_value(), "the scratch file reads");
    const PendingRead parsed = parsePendingChanges(*lines, pendingPath);
    rewrite(parsed.changes);

    const PendingChangesFile file(fuzz::scratchFolder() + QStringLiteral("/2_17.jpg"));
    fuzz::require(file.read() == parsed.changes, "the file's reader hands on what read");
    QDir scratch(fuzz::scratchFolder());
    const QStringList aside = scratch.entryList({QStringLiteral("2_17.jpg.pending.damaged-*")}, QDir::Files);
    fuzz::require(aside.size() == (parsed.damage ? 1 : 0), "only a damaged file is put aside");
    for (const QString& name : aside) {
        fuzz::require(fuzz::readScratchFile(scratch.filePath(name)) == input.toByteArray(), "it is kept as it was");
        QFile::remove(scratch.filePath(name));
    }
}
