#include "core/admin/UserTables.h"

#include "core/testing/Grading.h"
#include "core/users/Administrator.h"

#include <algorithm>

namespace {

MarkCaption captionOf(const Mark& mark)
{
    static const QStringList kGrades{
        QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
    MarkCaption caption;
    const QString value = mark.scoreText();
    if (value.isEmpty() || value == QLatin1String("0"))
        return caption;
    if (!kGrades.contains(value)) {
        caption.keepsText = true;
        return caption;
    }
    const MarkLook look = markLook(value.toInt());
    caption.text = look.word;
    caption.colour = look.rgb ? MarkCaption::Colour::Fixed : MarkCaption::Colour::ButtonText;
    caption.rgb = look.rgb.value_or(0);
    return caption;
}

bool holds(const UserRecord& record, const SelectedUser& selected)
{
    return record.second == selected.surname && record.first == selected.firstName && record.pass == selected.password;
}

} // namespace

int placeOf(const UserBase& base, const SelectedUser& selected)
{
    if (selected.record >= 1 && selected.record <= base.count() && holds(base.record(selected.record), selected))
        return selected.record;
    int found = 0;
    for (int index = 1; index <= base.count(); ++index) {
        if (!holds(base.record(index), selected))
            continue;
        if (found != 0)
            return 0;
        found = index;
    }
    return found;
}

bool SelectedUser::isAdministrator() const
{
    return administrator::isNamed(firstName, surname);
}

bool SelectedUser::isEmptied() const
{
    return surname.isEmpty() && firstName.isEmpty();
}

int UserTables::listedCount() const
{
    return std::max(0, base.recordsRead() - 1);
}

QStringList UserTables::surnames() const
{
    QStringList list;
    for (int i = 1; i <= listedCount(); ++i)
        list.append(base.record(i).second);
    return list;
}

QStringList UserTables::firstNames() const
{
    QStringList list;
    for (int i = 1; i <= listedCount(); ++i)
        list.append(base.record(i).first);
    return list;
}

QStringList UserTables::passwords() const
{
    QStringList list;
    for (int i = 1; i <= listedCount(); ++i)
        list.append(base.record(i).pass);
    return list;
}

SelectedUser UserTables::userAt(int position) const
{
    const UserRecord& record = base.record(position + 1);
    return {position + 1, record.second, record.first, record.pass};
}

std::optional<int> UserTables::positionOf(const SelectedUser& selected) const
{
    const int place = placeOf(base, selected);
    if (place < 1 || place > listedCount())
        return std::nullopt;
    return place - 1;
}

UserTables loadUserTables(const QString& userBasePath)
{
    UserTables tables;
    const Status loaded = tables.base.load(userBasePath);
    if (loaded)
        return tables;
    const Failure& failure = loaded.failure();
    if (!tables.base.damaged())
        tables.readOnly
            = Failure{QStringLiteral("Не удалось прочитать базу пользователей: %1").arg(failure.message), userBasePath};
    else
        tables.readOnly = Failure{
            QStringLiteral("База пользователей повреждена (%1) и показана только для просмотра.").arg(failure.message),
            userBasePath, failure.line};
    return tables;
}

std::array<MarkCaption, 6> userMarkCaptions(const UserRecord& record)
{
    std::array<MarkCaption, 6> captions;
    for (int slot = 1; slot <= 6; ++slot)
        captions[static_cast<std::size_t>(slot - 1)] = captionOf(record.marks[slot]);
    return captions;
}
