#include "SoakFolder.h"

#include "core/common/DataFiles.h"
#include "core/common/DataPath.h"
#include "core/users/Administrator.h"
#include "core/users/UserBase.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

SoakFiles::SoakFiles(const QString& programFolder)
{
    const DataRoot data(programFolder);
    userBase = data.file(datafiles::userBase());
    newUserCopy = data.file(datafiles::newUserCopy());
    rememberedLogin = data.file(datafiles::rememberedLogin());
    liveState = data.file(datafiles::liveTestState());
    answerLog = data.file(datafiles::answerLog());
    history = data.file(datafiles::resultsHistory());
}

QStringList SoakFiles::all() const
{
    return {userBase, newUserCopy, rememberedLogin, liveState, answerLog, history};
}

Status layOutFolder(const QString& programFolder, const QList<QStringList>& users)
{
    const SoakFiles files(programFolder);
    if (!QDir().mkpath(QFileInfo(files.userBase).path()))
        return Failure{QStringLiteral("cannot create the data folder"), programFolder};
    std::vector<UserRecord> records(1);
    records[0].first = records[0].second = administrator::name();
    records[0].pass = QStringLiteral("root");
    for (const QStringList& names : users) {
        UserRecord user;
        user.first = names.value(0);
        user.second = names.value(1);
        user.pass = QStringLiteral("1");
        records.push_back(user);
    }
    records.emplace_back();
    UserBase base;
    base.setRecords(std::move(records));
    return base.save(files.userBase, false);
}

Snapshot snapshotOf(const SoakFiles& files)
{
    Snapshot snapshot;
    for (const QString& path : files.all()) {
        QFile file(path);
        snapshot[QFileInfo(path).fileName()]
            = file.open(QIODevice::ReadOnly) ? std::optional(file.readAll()) : std::nullopt;
    }
    return snapshot;
}

QStringList strayFiles(const QString& programFolder)
{
    const SoakFiles files(programFolder);
    QStringList known = files.all();
    known.append(files.userBase + QStringLiteral(".lck")); // a killed writer's lock: the next one takes it over
    QStringList stray;
    QDirIterator found(DataRoot(programFolder).folder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QString path = found.next();
        if (!known.contains(path))
            stray.append(path);
    }
    return stray;
}
