#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace platform {

namespace {

// How many data folders the course editor remembers.
constexpr int kRecentFolders = 8;

// Where the per-user folders are taken from; empty = the platform's own.
QString& userFoldersRoot()
{
    static QString root;
    return root;
}

QSettings userSettings()
{
    if (userFoldersRoot().isEmpty())
        return QSettings(QStringLiteral("Lumora"), QStringLiteral("Lumora"));
    return QSettings(userFoldersRoot() + QStringLiteral("/config/Lumora.conf"), QSettings::IniFormat);
}

} // namespace

void setUserFoldersRoot(const QString& root)
{
    userFoldersRoot() = root;
}

QString programFolder()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

QString viewerFolder(QString* parent)
{
#ifdef Q_OS_WIN
    const QString base = QStringLiteral("c:\\Program Files");
#else
    const QString base = userFoldersRoot().isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        : userFoldersRoot() + QStringLiteral("/share");
#endif
    if (parent)
        *parent = base;
    return QDir::toNativeSeparators(base + QStringLiteral("/ZorView"));
}

Status storeMainWindowPlacement(const QRect& geometryInTwips)
{
    QSettings settings = userSettings();
    settings.beginGroup(QStringLiteral("Settings"));
    settings.setValue(QStringLiteral("MainLeft"), QString::number(geometryInTwips.left()));
    settings.setValue(QStringLiteral("MainTop"), QString::number(geometryInTwips.top()));
    settings.setValue(QStringLiteral("MainWidth"), QString::number(geometryInTwips.width()));
    settings.setValue(QStringLiteral("MainHeight"), QString::number(geometryInTwips.height()));
    settings.endGroup();
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return Failure{QStringLiteral("не удалось сохранить положение главного окна"), settings.fileName()};
    return {};
}

QStringList recentCourseFolders()
{
    return userSettings().value(QStringLiteral("Editor/RecentFolders")).toStringList();
}

Status rememberCourseFolder(const QString& folder)
{
    QStringList folders = recentCourseFolders();
    folders.removeAll(folder);
    folders.prepend(folder);
    QSettings settings = userSettings();
    settings.setValue(QStringLiteral("Editor/RecentFolders"), QStringList(folders.mid(0, kRecentFolders)));
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return Failure{QStringLiteral("не удалось запомнить папку курса"), settings.fileName()};
    return {};
}

} // namespace platform
