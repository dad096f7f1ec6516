// The soak driver: the writers a soak runs, and the checks after them.
//   lumora-soak lay-out FOLDER [STUDENTS STAFF]
//   lumora-soak write FOLDER SEED                  (until killed)
//   lumora-soak check-kill START KILLED SEED JOURNAL
//   lumora-soak student FOLDER SURNAME SEED SECONDS
//   lumora-soak administration FOLDER SEED SECONDS
//   lumora-soak teacher MOUNTED_FOLDER SEED SECONDS
//   lumora-soak check-race START_BASE FINAL_BASE JOURNAL...
//   lumora-soak hold-lock USER_BASE MARKER_FOLDER program|lock-file ROUNDS
// Writers report their changes on standard output; checks print what they
// checked and every fault, and exit with 1 when there is any.

#include "KillRound.h"
#include "LockHolders.h"
#include "RaceCheck.h"
#include "RaceWriters.h"
#include "SoakFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

namespace {

int usage()
{
    std::fputs("usage: lumora-soak lay-out|write|check-kill|student|administration|teacher|check-race|hold-lock ...\n"
               "(see the README's soak section)\n",
        stderr);
    return 2;
}

void print(const QString& line)
{
    std::puts(line.toUtf8().constData());
}

int report(const QStringList& faults)
{
    for (const QString& fault : faults)
        print(QStringLiteral("LOST: ") + fault);
    return faults.isEmpty() ? 0 : 1;
}

QList<QStringList> soakUsers(int students, int staff)
{
    QList<QStringList> users;
    for (int n = 1; n <= students; ++n)
        users.append({studentFirstName(), QStringLiteral("Номер%1").arg(n)});
    for (int n = 1; n <= staff; ++n)
        users.append({staffFirstName(), QStringLiteral("Смена0-%1").arg(n)});
    return users;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QString mode = args.value(0);
    const auto folder = [&](int at) { return QDir(args.value(at)).absolutePath(); };
    const auto seconds = [&](int at) { return std::chrono::seconds(args.value(at).toInt()); };

    if (mode == QLatin1String("lay-out") && (args.size() == 2 || args.size() == 4)) {
        const Status laid = layOutFolder(folder(1), soakUsers(args.value(2, "3").toInt(), args.value(3, "3").toInt()));
        return report(laid ? QStringList() : QStringList{laid.failure().describe()});
    }
    if (mode == QLatin1String("write") && args.size() == 3)
        writeUntilKilled(folder(1), args[2].toUInt());
    if (mode == QLatin1String("check-kill") && args.size() == 5) {
        QTemporaryDir scratch;
        const KillRoundVerdict verdict
            = checkKillRound(folder(1), folder(2), args[3].toUInt(), args[4], scratch.path());
        print(QStringLiteral("checked %1 changes%2")
                  .arg(verdict.changesChecked)
                  .arg(verdict.cutShort ? ", one cut short" : ""));
        for (const QString& stray : verdict.strays)
            print(QStringLiteral("stray file: ") + stray);
        return report(verdict.faults);
    }
    if (mode == QLatin1String("student") && args.size() == 5) {
        runStudent(folder(1), args[2], args[3].toUInt(), seconds(4));
        return 0;
    }
    if (mode == QLatin1String("administration") && args.size() == 4) {
        runAdministration(folder(1), args[2].toUInt(), seconds(3));
        return 0;
    }
    if (mode == QLatin1String("teacher") && args.size() == 4) {
        runRemoteAdministration(args[1], args[2].toUInt(), seconds(3));
        return 0;
    }
    if (mode == QLatin1String("check-race") && args.size() >= 4) {
        const RaceVerdict verdict = checkRace(args[1], args[2], args.mid(3));
        print(QStringLiteral("checked %1 changes, %2 refused, %3 unsure")
                  .arg(verdict.changesChecked)
                  .arg(verdict.failed)
                  .arg(verdict.unsure));
        for (const auto& [reason, times] : verdict.refusals)
            print(QStringLiteral("refused %1 times: %2").arg(times).arg(reason));
        return report(verdict.faults);
    }
    if (mode == QLatin1String("hold-lock") && args.size() == 5) {
        const LockKind kind = args[3] == QLatin1String("program") ? LockKind::Program : LockKind::LockFileOnly;
        const LockHoldings held = holdLock(args[1], args[2], kind, args[4].toInt());
        print(QStringLiteral("held %1 times, %2 overlaps, %3 not had")
                  .arg(held.rounds)
                  .arg(held.overlaps)
                  .arg(held.failures));
        return 0;
    }
    return usage();
}
