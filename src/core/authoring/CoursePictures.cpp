#include "core/authoring/CoursePictures.h"

#include "core/common/DataFiles.h"
#include "core/common/DataPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace coursepictures {

namespace {

bool isJpeg(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(3) == QByteArrayLiteral("\xff\xd8\xff");
}

QString latin(QChar character)
{
    static const QString cyrillic = QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
    static const char* const spelt[] = {"a", "b", "v", "g", "d", "e", "e", "zh", "z", "i", "y", "k", "l", "m", "n", "o",
        "p", "r", "s", "t", "u", "f", "kh", "ts", "ch", "sh", "shch", "", "y", "", "e", "yu", "ya"};
    const QChar lower = character.toLower();
    if (const qsizetype at = cyrillic.indexOf(lower); at >= 0)
        return QString::fromLatin1(spelt[at]);
    if ((lower >= u'a' && lower <= u'z') || (lower >= u'0' && lower <= u'9'))
        return lower;
    return QStringLiteral("_");
}

} // namespace

QStringList names(const QString& dataFolder)
{
    const QDir folder(datapath::resolve(dataFolder, QStringLiteral("jpg")));
    QStringList pictures;
    for (const QFileInfo& file :
        folder.entryInfoList({QStringLiteral("*.jpg"), QStringLiteral("*.JPG")}, QDir::Files)) {
        if (isJpeg(file.filePath()))
            pictures.append(file.completeBaseName());
    }
    pictures.sort(Qt::CaseInsensitive);
    pictures.removeDuplicates();
    return pictures;
}

QString freeName(const QString& dataFolder, const QString& sourceFile)
{
    QString base;
    for (const QChar character : QFileInfo(sourceFile).completeBaseName())
        base += latin(character);
    base = base.split(u'_', Qt::SkipEmptyParts).join(u'_');
    if (base.isEmpty())
        base = QStringLiteral("ris");
    QString name = base;
    for (int number = 2; QFileInfo::exists(datapath::resolve(dataFolder, datafiles::questionPicture(name))); ++number)
        name = QStringLiteral("%1_%2").arg(base).arg(number);
    return name;
}

} // namespace coursepictures
