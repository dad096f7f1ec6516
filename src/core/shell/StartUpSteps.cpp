#include "core/shell/StartUpSteps.h"

#include "core/common/DataFiles.h"
#include "core/testing/StaleLiveFiles.h"
#include "core/testing/TestingState.h"
#include "core/users/WriteBack.h"

QStringList tidyDataFolder(const DataRoot& data, const ViewerInstallation& viewer)
{
    QStringList log;
    for (const Failure& failure : removeStaleLiveFiles(data))
        log << failure.describe();
    for (const QString& failure : installViewer(viewer))
        log << QStringLiteral("viewer installation: %1").arg(failure);
    return log;
}

QStringList storeWaitingChanges(const DataRoot& data)
{
    const Status stored = storePendingChanges(data.file(datafiles::userBase()));
    return stored ? QStringList() : QStringList{stored.failure().describe()};
}

Status loadTestCatalogue(const DataRoot& data, TestingState& testing, QStringList& log)
{
    const QString path = data.file(datafiles::catalogue());
    const auto catalogue = loadCatalogue(path);
    if (!catalogue)
        return Failure{QStringLiteral("Не найден каталог тестов:\n%1").arg(path), {}};
    testing.catalogue = catalogue->value;
    if (catalogue->damage)
        log << QStringLiteral("test catalogue is damaged: %1").arg(catalogue->damage->describe());
    return {};
}
