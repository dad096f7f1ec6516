// The user base as every program reads it, and its rewrite: a base read
// completely is written back and reads back the same users and marks.

#include "../FuzzTarget.h"

#include "core/users/UserBase.h"

namespace {

// A mark never set is written as an empty line, which reads back as 0: no mark either way.
double markValue(const Mark& mark)
{
    return mark.form == Mark::Form::Number ? mark.number : 0;
}

bool sameUser(const UserRecord& read, const UserRecord& written)
{
    if (read.first != written.first || read.second != written.second || read.pass != written.pass
        || read.zak != written.zak)
        return false;
    for (int slot = 1; slot <= UserRecord::kSlots; ++slot) {
        if (markValue(read.marks[slot]) != markValue(written.marks[slot]))
            return false;
    }
    return true;
}

} // namespace

LUMORA_FUZZ_TARGET(userbase)
{
    const QString path = fuzz::writeScratchFile(QStringLiteral("2_17.jpg"), input);
    (void)readUserCount(path);
    UserBase base;
    if (!base.load(path) || !base.problem().isEmpty())
        return;
    const QString copy = fuzz::scratchFolder() + QStringLiteral("/copy.jpg");
    const UserBase::SaveResult saved = base.save(copy, input.size() % 2 == 1);
    fuzz::require(saved == UserBase::SaveResult::Saved || saved == UserBase::SaveResult::Full, "a complete base saves");
    if (saved != UserBase::SaveResult::Saved)
        return;
    UserBase again;
    fuzz::require(again.load(copy) && again.problem().isEmpty(), "a written base reads completely");
    fuzz::require(again.count() == base.count(), "the count reads back");
    for (int i = 1; i <= base.count(); ++i)
        fuzz::require(sameUser(again.record(i), base.record(i)), "every record reads back");
    // Once every mark is a number, a rewrite is byte for byte what it read.
    const QByteArray written = again.fileBytes();
    fuzz::require(again.save(copy, false) == UserBase::SaveResult::Saved, "the base saves again");
    UserBase third;
    fuzz::require(third.load(copy) && third.fileBytes() == written, "a rewrite changes no byte");
}
