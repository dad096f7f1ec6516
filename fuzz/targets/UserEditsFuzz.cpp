// The administration's user tables over a user base, and its edits: an edit
// or a deletion of one user changes that user's record and no byte of any
// other record.

#include "../FuzzTarget.h"

#include "core/admin/UserEdits.h"
#include "core/admin/UserTables.h"
#include "core/common/LineFile.h"

namespace {

constexpr int kHeaderLines = 2;
constexpr int kRecordLines = 48;

// The file's records as blocks of lines, still windows-1251; nothing when
// the file is not laid out as every writer lays it out.
std::optional<QList<QByteArray>> recordBlocks(const QByteArray& bytes)
{
    const QList<QByteArrayView> lines = linefile::splitLines(bytes);
    if ((lines.size() - kHeaderLines) % kRecordLines != 0)
        return std::nullopt;
    QList<QByteArray> blocks;
    for (qsizetype first = kHeaderLines; first < lines.size(); first += kRecordLines) {
        QByteArray block;
        for (qsizetype i = first; i < first + kRecordLines; ++i)
            block += lines[i].toByteArray() + "\n";
        blocks.append(block);
    }
    return blocks;
}

} // namespace

LUMORA_FUZZ_TARGET(useredits)
{
    const QString path = fuzz::writeScratchFile(QStringLiteral("2_17.jpg"), input);
    UserTables tables = loadUserTables(path);
    for (int position = 0; position < tables.listedCount(); ++position)
        (void)userMarkCaptions(tables.base.record(tables.userAt(position).record));
    if (tables.readOnly || tables.listedCount() == 0)
        return;
    // Every writer lays the file out the same way, and writes a mark read
    // from an empty line as " 0 ": edits are compared on the file as a
    // writer leaves it.
    for (int rewrite = 0; rewrite < 2; ++rewrite) {
        fuzz::require(tables.base.save(path, false) == UserBase::SaveResult::Saved, "a complete base saves");
        tables = loadUserTables(path);
    }
    const SelectedUser selected = tables.userAt(static_cast<int>(input.size() % tables.listedCount()));
    const auto before = recordBlocks(fuzz::readScratchFile(path));
    fuzz::require(before.has_value(), "a saved base has whole records");

    const UserBaseFile file(path);
    const bool deleting = input.size() % 3 == 0;
    const Status changed = deleting
        ? deleteSelectedUser(file, selected)
        : acceptUserEdit(file, selected, {QStringLiteral("Сидоров"), QStringLiteral("Пётр"), QStringLiteral("7")});
    const auto after = recordBlocks(fuzz::readScratchFile(path));
    fuzz::require(after.has_value(), "an edited base has whole records");
    if (!changed) {
        fuzz::require(*after == *before, "a refused change writes nothing");
        return;
    }
    const int changedIndex = selected.record - 1;
    fuzz::require(after->size() == before->size() - (deleting ? 1 : 0), "only a deletion changes the count");
    for (int i = 0, j = 0; i < before->size(); ++i) {
        if (i == changedIndex) {
            j += deleting ? 0 : 1;
            continue;
        }
        fuzz::require(before->at(i) == after->at(j++), "no other record changes");
    }
}
