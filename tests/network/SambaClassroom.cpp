#include "SambaClassroom.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

qint64 readPid(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
}

// Live processes in process group `group`, as "pid (name)"; zombies are gone already.
QStringList liveMembers(qint64 group)
{
    QStringList members;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid pgrp ...": the name may hold spaces and parentheses.
        const QByteArray line = stat.readAll();
        const qsizetype nameEnd = line.lastIndexOf(')');
        if (nameEnd < 0)
            continue;
        const QList<QByteArray> fields = line.mid(nameEnd + 2).split(' ');
        if (fields.size() > 2 && fields[0] != "Z" && fields[2].toLongLong() == group)
            members.append(QString::fromLatin1(line.left(nameEnd + 1)));
    }
    return members;
}

bool isMounted(const QString& mountPoint)
{
    QFile mounts(QStringLiteral("/proc/self/mountinfo"));
    if (!mounts.open(QIODevice::ReadOnly))
        return false;
    const QByteArray wanted = QFile::encodeName(mountPoint);
    for (const QByteArray& line : mounts.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() > 4 && fields[4] == wanted)
            return true;
    }
    return false;
}

} // namespace

SambaClassroom::SambaClassroom(QString script, QString folder)
    : script_(std::move(script))
    , folder_(QDir(folder).absolutePath())
{
}

SambaClassroom::~SambaClassroom()
{
    if (!started_)
        return;
    if (const Status stopped = stop(); !stopped)
        qWarning().noquote() << stopped.failure().describe();
}

Status SambaClassroom::start(int computers)
{
    started_ = true;
    const Result<QString> up = run({QStringLiteral("up"), folder_, QString::number(computers)});
    QDir servers(folder_ + QStringLiteral("/server"));
    for (const QString& n : servers.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        processGroups_.append(readPid(servers.filePath(n + QStringLiteral("/smbd.pid"))));
    processGroups_.append(readPid(folder_ + QStringLiteral("/smbnetfs.pid")));
    processGroups_.removeAll(0);
    if (!up)
        return up.failure();
    return {};
}

Status SambaClassroom::stop()
{
    started_ = false;
    const Result<QString> down = run({QStringLiteral("down"), folder_});
    if (!down)
        return down.failure();
    return {};
}

QString SambaClassroom::mountedFolder(int n) const
{
    const Result<QString> path = run({QStringLiteral("path"), folder_, QString::number(n)});
    return path ? *path : QString();
}

QString SambaClassroom::ownFolder(int n) const
{
    return QStringLiteral("%1/pc/%2/").arg(folder_).arg(n);
}

Status SambaClassroom::hang(int n)
{
    const Result<QString> stopped = run({QStringLiteral("stop"), folder_, QString::number(n)});
    if (!stopped)
        return stopped.failure();
    return {};
}

Status SambaClassroom::switchOff(int n)
{
    const Result<QString> ended = run({QStringLiteral("end"), folder_, QString::number(n)});
    if (!ended)
        return ended.failure();
    return {};
}

QStringList SambaClassroom::leftovers() const
{
    QStringList left;
    for (const qint64 group : processGroups_)
        left += liveMembers(group);
    if (isMounted(mountPoint()))
        left.append(QStringLiteral("mount ") + mountPoint());
    return left;
}

Result<QString> SambaClassroom::run(const QStringList& arguments) const
{
    QProcess process;
    process.start(script_, arguments);
    if (!process.waitForFinished(60'000)) {
        process.kill();
        process.waitForFinished();
        return Failure{QStringLiteral("shares.sh %1 did not finish").arg(arguments.join(' ')), script_};
    }
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return Failure{QStringLiteral("shares.sh %1 failed: %2").arg(arguments.join(' '), errors), script_};
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

QString SambaClassroom::mountPoint() const
{
    return folder_ + QStringLiteral("/mnt");
}
