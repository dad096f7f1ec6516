#include "RaceWriters.h"

#include "Journal.h"
#include "RemoteCalls.h"
#include "SoakFolder.h"

#include "core/admin/UserEdits.h"
#include "core/admin/UserTables.h"
#include "core/common/DataFiles.h"
#include "core/network/NetworkMap.h"
#include "core/users/Registration.h"
#include "core/users/SignIn.h"
#include "core/users/UserSession.h"
#include "core/users/WriteBack.h"

#include <optional>
#include <random>
#include <thread>

QString studentFirstName()
{
    return QStringLiteral("Ученик");
}

QString staffFirstName()
{
    return QStringLiteral("Сотрудник");
}

namespace {

using Deadline = std::chrono::steady_clock::time_point;

Deadline deadlineAfter(std::chrono::seconds duration)
{
    return std::chrono::steady_clock::now() + duration;
}

bool isRegistered(const QString& userBasePath, const QString& surname)
{
    UserBase base;
    if (!base.load(userBasePath))
        return true; // unreadable now: the next write-back will say
    return findUser(base, studentFirstName(), surname, {}).kind != LookupOutcome::Kind::NotFound;
}

// One administration change: what the journal says and how it is made on the file.
struct StaffChange {
    QStringList what;
    std::function<Status(const UserBaseFile&)> make;
};

StaffChange chooseStaffChange(const UserTables& tables, std::mt19937& random, int number, const QString& copyPath)
{
    std::vector<SelectedUser> staff;
    for (int position = 0; position < tables.listedCount(); ++position) {
        if (tables.userAt(position).firstName == staffFirstName())
            staff.push_back(tables.userAt(position));
    }
    const unsigned kind = random() % 60;
    if (kind == 0)
        return {{QStringLiteral("clear")}, [](const UserBaseFile& file) { return clearAllUsers(file); }};
    const QString surname = QStringLiteral("Смена%1").arg(number);
    const QString password = QStringLiteral("п%1").arg(number);
    if (staff.size() < 3 || kind < 15) {
        return {{QStringLiteral("register staff"), surname, password},
            [surname, password, copyPath](const UserBaseFile& file) {
                const Result<UserRecord> registered = registerUser(file, copyPath, staffFirstName(), surname, password);
                return registered ? Status() : Status(registered.failure());
            }};
    }
    const SelectedUser chosen = staff[random() % staff.size()];
    if (kind < 38) {
        return {{QStringLiteral("delete"), chosen.surname},
            [chosen](const UserBaseFile& file) { return deleteSelectedUser(file, chosen); }};
    }
    const UserEdit edit{surname, staffFirstName(), password};
    return {{QStringLiteral("edit"), chosen.surname, surname, password},
        [chosen, edit](const UserBaseFile& file) { return acceptUserEdit(file, chosen, edit); }};
}

} // namespace

void runStudent(const QString& programFolder, const QString& surname, unsigned seed, std::chrono::seconds duration)
{
    const SoakFiles files(programFolder);
    const UserBaseFile file(files.userBase);
    std::mt19937 random(seed);
    JournalWriter journal;
    UserSession session;
    session.firstName = studentFirstName();
    session.surname = surname;
    session.password = QStringLiteral("1");
    bool gone = false;
    const Deadline deadline = deadlineAfter(duration);
    for (int number = 1; std::chrono::steady_clock::now() < deadline; ++number) {
        Status made;
        if (gone) {
            journal.begin(number, {QStringLiteral("register"), surname});
            const Result<UserRecord> registered
                = registerUser(file, files.newUserCopy, session.firstName, surname, session.password);
            made = registered ? Status() : Status(registered.failure());
        } else if (random() % 2 == 0) {
            const QString bookmark = QStringLiteral("Закладка %1").arg(number);
            journal.begin(number, {QStringLiteral("bookmark"), surname, bookmark});
            made = writeBackBookmark(file, session, bookmark);
        } else {
            const int slot = 1 + static_cast<int>(random() % UserRecord::kSlots);
            session.scores[slot] = QString::number(100 + number);
            journal.begin(number, {QStringLiteral("mark"), surname, QString::number(slot), session.scores[slot]});
            made = writeBackScores(file, session, {slot});
        }
        if (made)
            journal.done(number);
        else
            journal.failed(number, made.failure().describe());
        gone = !isRegistered(files.userBase, surname);
        // A short, seeded pause between changes lets a writer on another
        // computer, which tries the lock less often, have its turn too.
        std::this_thread::sleep_for(std::chrono::milliseconds(random() % 40));
    }
}

void runAdministration(const QString& programFolder, unsigned seed, std::chrono::seconds duration)
{
    const SoakFiles files(programFolder);
    const UserBaseFile file(files.userBase);
    std::mt19937 random(seed);
    JournalWriter journal;
    const Deadline deadline = deadlineAfter(duration);
    for (int number = 1; std::chrono::steady_clock::now() < deadline; ++number) {
        const UserTables tables = loadUserTables(files.userBase);
        const StaffChange change = chooseStaffChange(tables, random, number, files.newUserCopy);
        journal.begin(number, change.what);
        if (const Status made = change.make(file); made)
            journal.done(number);
        else
            journal.failed(number, made.failure().describe());
    }
}

void runRemoteAdministration(const QString& mountedFolder, unsigned seed, std::chrono::seconds duration)
{
    // Generous bounds: a change that timed out could not be checked.
    constexpr std::chrono::milliseconds kRead{30'000};
    UserBaseLock lock;
    lock.wait = std::chrono::milliseconds(30'000);
    RemoteUserBase remote(kRead, lock);
    const QString copyPath = computerFile(mountedFolder, datafiles::newUserCopy());
    std::mt19937 random(seed);
    JournalWriter journal;

    const Deadline deadline = deadlineAfter(duration);
    for (int number = 1; std::chrono::steady_clock::now() < deadline; ++number) {
        const std::optional<RemoteUserTables> shown = remotecalls::readTables(remote, 1, mountedFolder);
        if (!shown)
            continue; // nothing to choose from: the read is tried again
        const StaffChange change = chooseStaffChange(shown->tables, random, number, copyPath);
        journal.begin(number, change.what);
        const Status made = remotecalls::change(remote, *shown, change.make);
        if (made)
            journal.done(number);
        else if (made.failure().message.startsWith(QStringLiteral("Компьютер не ответил вовремя")))
            journal.unsure(number, made.failure().describe());
        else
            journal.failed(number, made.failure().describe());
    }
}
