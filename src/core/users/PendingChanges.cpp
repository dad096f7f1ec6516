#include "core/users/PendingChanges.h"

#include "core/common/FileReason.h"
#include "core/common/LineFile.h"
#include "core/users/UserBase.h"

#include <QDateTime>
#include <QFile>
#include <QLockFile>
#include <QtDebug>

#include <algorithm>

namespace {

const QString kFormat = QStringLiteral("lumora-pending 1");
const QString kBookmarkKey = QStringLiteral("zak");
const QString kEnd = QStringLiteral("end");
// The file's writers hold its lock only while they rewrite a small file.
constexpr int kLockWaitMs = 5000;

QString slotKey(int slot)
{
    return slot == PendingChange::kBookmark ? kBookmarkKey : QString::number(slot);
}

std::optional<int> slotOfKey(const QString& key)
{
    if (key == kBookmarkKey)
        return PendingChange::kBookmark;
    for (int slot = 1; slot <= UserRecord::kSlots; ++slot) {
        if (key == QString::number(slot))
            return slot;
    }
    return std::nullopt;
}

// What the file holds; nothing when there is no file. Fails when a file is
// there but cannot be read, so that it is never written over.
Result<PendingRead> readPendingFile(const QString& path)
{
    if (!QFile::exists(path))
        return PendingRead{};
    QString why;
    const std::optional<QStringList> lines = linefile::read(path, &why);
    if (!lines)
        return Failure{QStringLiteral("файл ожидающих записей не прочитан: %1").arg(why), path};
    return parsePendingChanges(*lines, path);
}

// A damaged file stays, under a name of its own, for a person to look at.
Status moveAside(const QString& path, const Failure& damage)
{
    const QString aside = QStringLiteral("%1.damaged-%2")
                              .arg(path, QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss-zzz")));
    if (!QFile::rename(path, aside))
        return Failure{QStringLiteral("повреждённый файл ожидающих записей не удалось отложить: %1")
                           .arg(filereason::unwritable(aside)),
            path};
    qWarning().noquote() << damage.describe() << "- kept as" << aside;
    return {};
}

} // namespace

void mergePendingChanges(std::vector<PendingChange>& into, const std::vector<PendingChange>& later)
{
    for (const PendingChange& change : later) {
        const auto same = std::find_if(
            into.begin(), into.end(), [&change](const PendingChange& kept) { return kept.sameKey(change); });
        if (same != into.end())
            *same = change;
        else
            into.push_back(change);
    }
}

QStringList pendingChangesLines(const std::vector<PendingChange>& changes)
{
    QStringList lines{kFormat, QString::number(changes.size())};
    for (const PendingChange& change : changes)
        lines << change.first << change.surname << slotKey(change.slot) << change.value;
    lines << kEnd;
    return lines;
}

PendingRead parsePendingChanges(const QStringList& lines, const QString& path)
{
    constexpr int kLinesPerChange = 4;
    PendingRead read;
    const auto damaged = [&read, &path](qsizetype index, const QString& why) {
        read.damage = Failure{
            QStringLiteral("файл ожидающих записей повреждён: %1").arg(why), path, static_cast<int>(index + 1)};
        return read;
    };
    if (lines.value(0) != kFormat)
        return damaged(0, QStringLiteral("это не файл ожидающих записей"));
    bool isNumber = false;
    const int count = lines.value(1).toInt(&isNumber);
    if (!isNumber || count < 0 || lines.value(1) != QString::number(count))
        return damaged(1, QStringLiteral("нет числа записей"));
    qsizetype index = 2;
    for (int taken = 0; taken < count; ++taken, index += kLinesPerChange) {
        if (index + kLinesPerChange > lines.size())
            return damaged(lines.size(), QStringLiteral("файл обрывается"));
        const std::optional<int> slot = slotOfKey(lines[index + 2]);
        if (!slot)
            return damaged(index + 2, QStringLiteral("неизвестное поле записи"));
        mergePendingChanges(read.changes, {{lines[index], lines[index + 1], *slot, lines[index + 3]}});
    }
    if (lines.value(index) != kEnd)
        return damaged(index, QStringLiteral("файл обрывается"));
    if (index + 1 != lines.size())
        return damaged(index + 1, QStringLiteral("лишние строки после конца"));
    return read;
}

PendingChangesFile::PendingChangesFile(const QString& userBasePath)
    : path_(userBasePath + QStringLiteral(".pending"))
{
}

std::vector<PendingChange> PendingChangesFile::read() const
{
    const Result<PendingRead> read = readPendingFile(path_);
    if (!read) {
        qWarning().noquote() << read.failure().describe();
        return {};
    }
    if (!read->damage)
        return read->changes;
    // Moves the damaged file aside under the lock, if no other writer has yet.
    if (const Status tidied = update([](std::vector<PendingChange>&) {}); !tidied) {
        qWarning().noquote() << tidied.failure().describe();
        return read->changes;
    }
    const Result<PendingRead> again = readPendingFile(path_);
    return again ? again->changes : read->changes;
}

Status PendingChangesFile::keep(const std::vector<PendingChange>& changes) const
{
    return update([&changes](std::vector<PendingChange>& waiting) { mergePendingChanges(waiting, changes); });
}

Status PendingChangesFile::forget(const std::vector<PendingChange>& stored) const
{
    return update([&stored](std::vector<PendingChange>& waiting) {
        std::erase_if(waiting, [&stored](const PendingChange& change) {
            return std::find(stored.begin(), stored.end(), change) != stored.end();
        });
    });
}

Status PendingChangesFile::update(const std::function<void(std::vector<PendingChange>&)>& change) const
{
    QLockFile lock(path_ + QStringLiteral(".lck"));
    if (!lock.tryLock(kLockWaitMs))
        return Failure{QStringLiteral("файл ожидающих записей занят другой программой"), path_};
    Result<PendingRead> current = readPendingFile(path_);
    if (!current)
        return current.failure();
    if (current->damage) {
        if (Status moved = moveAside(path_, *current->damage); !moved)
            return moved;
    }
    std::vector<PendingChange> changes = current->changes;
    change(changes);
    if (!changes.empty())
        return linefile::write(path_, pendingChangesLines(changes));
    if (QFile::exists(path_) && !QFile::remove(path_))
        return Failure{
            QStringLiteral("файл ожидающих записей не удалён: %1").arg(filereason::unwritable(path_)), path_};
    return {};
}
