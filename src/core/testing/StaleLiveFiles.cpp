#include "core/testing/StaleLiveFiles.h"

#include "core/common/DataFiles.h"

#include <QFile>

QList<Failure> removeStaleLiveFiles(const DataRoot& data)
{
    QList<Failure> failures;
    for (const QString& tail : {datafiles::liveTestState(), datafiles::answerLog()}) {
        QFile file(data.file(tail));
        if (file.exists() && !file.remove())
            failures.append({QStringLiteral("Не удалось удалить файл прежнего теста: %1").arg(file.errorString()),
                file.fileName(), 0});
    }
    return failures;
}
