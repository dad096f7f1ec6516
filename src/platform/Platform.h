#pragma once

#include "core/common/Result.h"

#include <QRect>
#include <QString>
#include <QStringList>

// Where the platform keeps what the program needs beside its own folder.
namespace platform {

// Puts the per-user folders (viewer folder, settings store) below `root`
// instead of the user's own; tests keep everything in their own folder.
void setUserFoldersRoot(const QString& root);

// The folder of the running executable, without a trailing separator.
QString programFolder();

// The external viewers' folder: the fixed classroom folder on Windows, a
// per-user "ZorView" data folder elsewhere. `parent` receives the folder that
// holds it (created first when missing).
QString viewerFolder(QString* parent = nullptr);

// The main menu's last position, kept in the per-user settings store.
Status storeMainWindowPlacement(const QRect& geometryInTwips);

// The data folders the course editor opened last, the latest first; kept in
// the per-user settings store.
QStringList recentCourseFolders();
Status rememberCourseFolder(const QString& folder);

} // namespace platform
