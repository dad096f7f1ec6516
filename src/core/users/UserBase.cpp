#include "core/users/UserBase.h"

#include "core/common/Cp1251.h"
#include "core/common/LineFile.h"
#include "core/common/NumberForm.h"
#include "core/common/SoftAssert.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// A "predel" value as a record count, when the table can hold that many.
// Checked as a double first: converting one outside int is undefined.
std::optional<int> recordCount(QByteArrayView value)
{
    const double count = numberform::read(value);
    if (count < 2 || count > UserBase::kCapacity || count != std::floor(count))
        return std::nullopt;
    return static_cast<int>(count);
}

// Says what is wrong with the count without quoting the line: a damaged file
// can hold anything, and the file's name and line already say where it is.
const QString kBadCount = QStringLiteral("недопустимое число записей");

// "test7" -> 7; 0 when the key carries no slot number in range.
int slotOfKey(QByteArrayView key)
{
    bool ok = false;
    const int slot = key.sliced(4).toInt(&ok);
    return ok && slot >= 1 && slot <= UserRecord::kSlots ? slot : 0;
}

// "test1" .. "test20", made once: every record writes all of them.
const std::array<QString, UserRecord::kSlots + 1>& slotKeys()
{
    static const auto keys = [] {
        std::array<QString, UserRecord::kSlots + 1> made;
        for (int slot = 1; slot <= UserRecord::kSlots; ++slot)
            made[slot] = QStringLiteral("test%1").arg(slot);
        return made;
    }();
    return keys;
}

void appendRecord(QByteArray& bytes, const UserRecord& record)
{
    linefile::appendLine(bytes, u"first");
    linefile::appendLine(bytes, record.first);
    linefile::appendLine(bytes, u"second");
    linefile::appendLine(bytes, record.second);
    linefile::appendLine(bytes, u"pass");
    linefile::appendLine(bytes, record.pass);
    linefile::appendLine(bytes, u"zak");
    linefile::appendLine(bytes, record.zak);
    const auto& keys = slotKeys();
    for (int slot = 1; slot <= UserRecord::kSlots; ++slot) {
        linefile::appendLine(bytes, keys[slot]);
        linefile::appendLine(bytes, record.marks[slot].fileLine());
    }
}

// Takes a base's key/value pairs in file order into its records. The first
// damage met is the one reported; reading goes on past a bad mark key, so
// that the records after it can still be looked at.
class PairReader {
public:
    explicit PairReader(QString path)
        : path_(std::move(path))
    {
    }

    int count = 0;                      // from "predel"; 0 = not met yet
    std::vector<UserRecord> records{1}; // index 0 is never used
    std::optional<Failure> damage;

    int recordsRead() const { return static_cast<int>(records.size()) - 1; }

    void noteDamage(int line, const QString& message)
    {
        if (!damage)
            damage = Failure{message, path_, line};
    }

    // False when reading must stop here.
    bool take(int keyLine, QByteArrayView key, QByteArrayView value)
    {
        if (key == "predel")
            return takeCount(keyLine, value);
        if (key == "first")
            return openRecord(keyLine, value);
        fillRecord(keyLine, key, value);
        return true;
    }

    // A base begins with its count, and holds no more records than it says.
    void checkRecordCount()
    {
        if (count == 0)
            noteDamage(1, QStringLiteral("нет пары \"predel\" с числом записей"));
        else if (recordsRead() > count)
            noteDamage(recordLines_[static_cast<std::size_t>(count)],
                QStringLiteral("записей (%1) больше, чем указано в \"predel\" (%2)").arg(recordsRead()).arg(count));
    }

private:
    bool takeCount(int keyLine, QByteArrayView value)
    {
        const std::optional<int> read = recordCount(value);
        if (!read) {
            noteDamage(keyLine + 1, kBadCount);
            return false;
        }
        count = *read;
        records.reserve(static_cast<std::size_t>(count) + 1);
        return true;
    }

    bool openRecord(int keyLine, QByteArrayView value)
    {
        if (recordsRead() == UserBase::kCapacity) {
            noteDamage(keyLine, QStringLiteral("записей больше, чем %1").arg(UserBase::kCapacity));
            return false;
        }
        recordLines_.push_back(keyLine);
        records.emplace_back().first = cp1251::decode(value);
        return true;
    }

    void fillRecord(int keyLine, QByteArrayView key, QByteArrayView value)
    {
        const int slot = key.startsWith("test") ? slotOfKey(key) : -1;
        if (slot == 0) {
            noteDamage(keyLine, QStringLiteral("ключ оценки не называет ячейку 1..20"));
            return;
        }
        if (recordsRead() == 0)
            return; // before the first record: belongs to no one
        UserRecord& record = records.back();
        if (slot > 0)
            record.marks[slot] = Mark::fromNumber(numberform::read(value));
        else if (key == "second")
            record.second = cp1251::decode(value);
        else if (key == "pass")
            record.pass = cp1251::decode(value);
        else if (key == "zak")
            record.zak = cp1251::decode(value);
    }

    QString path_;
    std::vector<int> recordLines_; // line of each record's "first"
};

} // namespace

QString Mark::fileLine() const
{
    switch (form) {
    case Form::Unset:
        return {};
    case Form::Number:
        return numberform::writeDecimal(number);
    case Form::Text:
        return text;
    }
    return {};
}

QString Mark::scoreText() const
{
    switch (form) {
    case Form::Unset:
        return {};
    case Form::Number:
        return numberform::decimalText(number);
    case Form::Text:
        return text;
    }
    return {};
}

UserRecord& UserBase::record(int index)
{
    return records_[recordIndex(index)];
}

const UserRecord& UserBase::record(int index) const
{
    return records_[recordIndex(index)];
}

std::size_t UserBase::recordIndex(int index) const
{
    // Record 0 is never read or written: a stray number lands there.
    LUMORA_ASSERT(index >= 1 && static_cast<std::size_t>(index) < records_.size(), return 0);
    return static_cast<std::size_t>(index);
}

void UserBase::setRecords(std::vector<UserRecord> records)
{
    records_.assign(1, UserRecord{});
    records_.insert(records_.end(), records.begin(), records.end());
    count_ = static_cast<int>(records.size());
    recordsRead_ = count_;
    damaged_ = false;
}

Status UserBase::load(const QString& path)
{
    *this = UserBase{};
    QString error;
    const auto bytes = linefile::readBytes(path, &error);
    if (!bytes)
        return Failure{error, path};
    // Keys and marks are plain ASCII: only the texts a record keeps are decoded.
    const QList<QByteArrayView> lines = linefile::splitLines(*bytes);

    PairReader reader(path);
    for (qsizetype i = 0; i < lines.size(); i += 2) {
        const int keyLine = static_cast<int>(i) + 1;
        if (i + 1 >= lines.size()) {
            reader.noteDamage(keyLine, QStringLiteral("у ключа нет строки значения"));
            break;
        }
        if (!reader.take(keyLine, lines[i], lines[i + 1]))
            break;
    }
    reader.checkRecordCount();

    count_ = reader.count;
    recordsRead_ = reader.recordsRead();
    records_ = std::move(reader.records);
    records_.resize(static_cast<std::size_t>(std::max(count_, recordsRead_)) + 1);
    if (!reader.damage)
        return {};
    damaged_ = true;
    return *reader.damage;
}

QByteArray UserBase::fileBytes() const
{
    QByteArray bytes;
    bytes.reserve(64 + 400 * count_);
    linefile::appendLine(bytes, u"predel");
    linefile::appendLine(bytes, numberform::write(count_));
    for (int i = 1; i <= count_; ++i)
        appendRecord(bytes, records_[static_cast<std::size_t>(i)]);
    return bytes;
}

Status UserBase::save(const QString& path, bool addSpare)
{
    if (damaged_)
        return Failure{QStringLiteral("база пользователей повреждена и не может быть записана"), path};
    if (addSpare) {
        if (count_ >= kCapacity)
            return Failure{QStringLiteral("база пользователей заполнена (%1 записей)").arg(kCapacity), path};
        ++count_;
        records_.resize(static_cast<std::size_t>(count_) + 1);
        records_[static_cast<std::size_t>(count_)] = UserRecord{};
    }
    if (const Status written = linefile::writeBytes(path, fileBytes()); !written)
        return Failure{
            QStringLiteral("не удалось записать базу пользователей: %1").arg(written.failure().message), path};
    return {};
}

Result<int> readUserCount(const QString& path)
{
    const auto bytes = linefile::readBytes(path);
    if (!bytes)
        return Failure{QStringLiteral("Не найдена база пользователей"), path, 0};
    const QList<QByteArrayView> lines = linefile::splitLines(*bytes);
    const QByteArrayView value = lines.size() >= 2 ? lines[1] : QByteArrayView();
    const std::optional<int> count = recordCount(value);
    if (!count)
        return Failure{QStringLiteral("База пользователей повреждена: ") + kBadCount, path, 2};
    return *count;
}

Status writeNewUserCopy(const QString& path, const UserRecord& record)
{
    QByteArray bytes;
    appendRecord(bytes, record);
    return linefile::writeBytes(path, bytes);
}
