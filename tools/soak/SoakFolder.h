#pragma once

#include "core/common/Result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

// The files a soak writes below a program folder, every one through the
// program's own writer.
struct SoakFiles {
    explicit SoakFiles(const QString& programFolder);

    QString userBase;
    QString newUserCopy;
    QString rememberedLogin;
    QString liveState;
    QString answerLog;
    QString history;

    QStringList all() const;
};

// A fresh data folder whose user base holds the administrator, then users
// with the first names and surnames given, then the spare.
Status layOutFolder(const QString& programFolder, const QList<QStringList>& users);

// Each file's bytes; a missing file has none.
using Snapshot = std::map<QString, std::optional<QByteArray>>;
Snapshot snapshotOf(const SoakFiles& files);

// Files of the data folder that no writer names: temporary files a kill left.
QStringList strayFiles(const QString& programFolder);
