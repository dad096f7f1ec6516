#include "RaceCheck.h"

#include "Journal.h"
#include "RaceWriters.h"

#include "core/users/Administrator.h"
#include "core/users/UserBase.h"

#include <map>
#include <optional>
#include <set>

namespace {

const QString kAbsent = QStringLiteral("<no record>");

struct Event {
    qint64 begun = 0;
    qint64 ended = 0;
    QString value;
    bool sure = true; // reported done, rather than timed out
};

// The values a field may hold after `events`: those of changes that no sure
// change began after; the first value while no change is sure.
std::set<QString> possibleValues(const QList<Event>& events, const QString& initial)
{
    std::set<QString> possible;
    bool anySure = false;
    for (const Event& event : events) {
        anySure = anySure || event.sure;
        bool overtaken = false;
        for (const Event& later : events)
            overtaken = overtaken || (later.sure && later.begun > event.ended);
        if (!overtaken)
            possible.insert(event.value);
    }
    if (!anySure)
        possible.insert(initial);
    return possible;
}

QString markValue(const Mark& mark)
{
    const QString text = mark.scoreText();
    return text == QLatin1String("0") ? QString() : text;
}

// Records with the first name given, by surname; a second record of one name is a fault.
std::map<QString, const UserRecord*> recordsNamed(const UserBase& base, const QString& first, QStringList& faults)
{
    std::map<QString, const UserRecord*> found;
    for (int index = 1; index <= base.count(); ++index) {
        const UserRecord& record = base.record(index);
        if (record.first != first)
            continue;
        if (!found.emplace(record.second, &record).second)
            faults.append(QStringLiteral("%1 %2 has two records").arg(first, record.second));
    }
    return found;
}

struct Reported {
    JournalEntry entry;
    bool student = false;
};

void checkStudent(const QString& surname, const QList<Reported>& all, const UserRecord* start, const UserRecord* end,
    QStringList& faults)
{
    // Field 0 is the bookmark, 1..20 the mark slots, 21 whether the record is there.
    constexpr int kPresence = UserRecord::kSlots + 1;
    std::array<QList<Event>, kPresence + 1> events;
    for (const Reported& reported : all) {
        const JournalEntry& entry = reported.entry;
        if (entry.outcome == JournalEntry::Outcome::Failed)
            continue;
        Event event{entry.begun, entry.ended, {}, entry.outcome == JournalEntry::Outcome::Done};
        if (entry.outcome == JournalEntry::Outcome::InFlight)
            event.ended = std::numeric_limits<qint64>::max();
        const QString& kind = entry.what.value(0);
        if (!reported.student && kind == QLatin1String("clear")) {
            event.value = kAbsent;
            for (QList<Event>& field : events)
                field.append(event);
            continue;
        }
        if (!reported.student || entry.what.value(1) != surname)
            continue;
        if (kind == QLatin1String("register")) {
            for (int field = 0; field < kPresence; ++field)
                events[field].append(event);
        } else if (kind == QLatin1String("bookmark")) {
            events[0].append({event.begun, event.ended, entry.what.value(2), event.sure});
        } else if (kind == QLatin1String("mark")) {
            events[entry.what.value(2).toInt()].append({event.begun, event.ended, entry.what.value(3), event.sure});
        }
        events[kPresence].append({event.begun, event.ended, QStringLiteral("there"), event.sure});
    }

    const auto valueOf = [](const UserRecord* record, int field) {
        if (!record)
            return kAbsent;
        if (field == kPresence)
            return QStringLiteral("there");
        return field == 0 ? record->zak : markValue(record->marks[static_cast<size_t>(field)]);
    };
    for (int field = kPresence; field >= 0; --field) {
        const std::set<QString> possible = possibleValues(events[field], valueOf(start, field));
        const QString found = valueOf(end, field);
        if (possible.contains(found))
            continue;
        QStringList expected(possible.begin(), possible.end());
        const QString what = field == kPresence ? QStringLiteral("record")
            : field == 0                        ? QStringLiteral("bookmark")
                                                : QStringLiteral("mark %1").arg(field);
        faults.append(QStringLiteral("%1 %2: %3 is \"%4\", expected one of \"%5\"")
                          .arg(studentFirstName(), surname, what, found, expected.join(QStringLiteral("\", \""))));
        if (field == kPresence)
            return; // the fields of a record that should not be there, or is missing, say nothing more
    }
}

} // namespace

RaceVerdict checkRace(const QString& startUserBase, const QString& finalUserBase, const QStringList& journals)
{
    RaceVerdict verdict;
    UserBase start;
    UserBase end;
    if (const Status loaded = start.load(startUserBase); !loaded)
        verdict.faults.append(QStringLiteral("the start base does not read: ") + loaded.failure().describe());
    if (const Status loaded = end.load(finalUserBase); !loaded)
        verdict.faults.append(QStringLiteral("the user base does not read: ") + loaded.failure().describe());
    if (!verdict.faults.isEmpty())
        return verdict;

    QList<Reported> all;
    std::set<QString> students;
    for (const QString& path : journals) {
        for (const JournalEntry& entry : readJournal(path)) {
            const QString& kind = entry.what.value(0);
            const bool student = kind == QLatin1String("register") || kind == QLatin1String("bookmark")
                || kind == QLatin1String("mark");
            if (student)
                students.insert(entry.what.value(1));
            all.append({entry, student});
            verdict.changesChecked += entry.outcome == JournalEntry::Outcome::Done;
            if (entry.outcome == JournalEntry::Outcome::Failed) {
                ++verdict.failed;
                // The reason without the file it names.
                ++verdict.refusals[entry.why.section(QStringLiteral(" ("), 0, 0)];
            }
            verdict.unsure += entry.outcome == JournalEntry::Outcome::Unsure;
        }
    }

    const auto startStudents = recordsNamed(start, studentFirstName(), verdict.faults);
    const auto endStudents = recordsNamed(end, studentFirstName(), verdict.faults);
    for (const QString& surname : students) {
        const auto before = startStudents.find(surname);
        const auto after = endStudents.find(surname);
        checkStudent(surname, all, before == startStudents.end() ? nullptr : before->second,
            after == endStudents.end() ? nullptr : after->second, verdict.faults);
    }

    // The administration's own records follow its changes in its order.
    std::map<QString, QString> staff; // surname -> password
    for (const auto& [surname, record] : recordsNamed(start, staffFirstName(), verdict.faults))
        staff[surname] = record->pass;
    bool staffKnown = true;
    for (const Reported& reported : all) {
        const JournalEntry& entry = reported.entry;
        if (reported.student || entry.outcome == JournalEntry::Outcome::Failed)
            continue;
        if (entry.outcome != JournalEntry::Outcome::Done) {
            staffKnown = false;
            break;
        }
        const QString& kind = entry.what.value(0);
        if (kind == QLatin1String("clear")) {
            staff.clear();
        } else if (kind == QLatin1String("register staff")) {
            staff[entry.what.value(1)] = entry.what.value(2);
        } else if (kind == QLatin1String("delete")) {
            staff.erase(entry.what.value(1));
        } else if (kind == QLatin1String("edit")) {
            staff.erase(entry.what.value(1));
            staff[entry.what.value(2)] = entry.what.value(3);
        }
    }
    if (staffKnown) {
        std::map<QString, QString> found;
        for (const auto& [surname, record] : recordsNamed(end, staffFirstName(), verdict.faults))
            found[surname] = record->pass;
        for (const auto& [surname, password] : staff) {
            if (!found.contains(surname))
                verdict.faults.append(QStringLiteral("%1 %2 is lost").arg(staffFirstName(), surname));
            else if (found[surname] != password)
                verdict.faults.append(QStringLiteral("%1 %2 has password \"%3\", expected \"%4\"")
                                          .arg(staffFirstName(), surname, found[surname], password));
        }
        for (const auto& [surname, password] : found) {
            if (!staff.contains(surname))
                verdict.faults.append(QStringLiteral("%1 %2 should not be there").arg(staffFirstName(), surname));
        }
    }
    if (verdict.changesChecked == 0)
        verdict.faults.append(QStringLiteral("no writer reported a change done"));
    if (end.count() < 2 || !administrator::isNamed(end.record(1).first, end.record(1).second))
        verdict.faults.append(QStringLiteral("the administrator is not the first record"));
    return verdict;
}
