#include "core/common/FileReason.h"

#include <QDir>
#include <QFileInfo>

namespace filereason {

QString unreadable(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return file.dir().exists() ? QStringLiteral("файл не найден") : QStringLiteral("папка файла не найдена");
    if (file.isDir())
        return QStringLiteral("на месте файла папка");
    if (!file.isReadable())
        return QStringLiteral("нет права читать файл");
    return QStringLiteral("файл не читается");
}

QString unwritable(const QString& path)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.exists())
        return QStringLiteral("папка файла не найдена");
    if (file.isDir())
        return QStringLiteral("на месте файла папка");
    if (!folder.isWritable())
        return QStringLiteral("нет права записи в папку файла");
    if (file.exists() && !file.isWritable())
        return QStringLiteral("файл защищён от записи");
    return QStringLiteral("файл не записан: диск полон или недоступен");
}

} // namespace filereason
