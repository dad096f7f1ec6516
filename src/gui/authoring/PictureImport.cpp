#include "gui/authoring/PictureImport.h"

#include "core/authoring/CoursePictures.h"
#include "core/common/DataFiles.h"
#include "core/common/DataPath.h"

#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

Result<QString> bringPictureIn(const QString& dataFolder, const QString& sourceFile)
{
    QImageReader reader(sourceFile);
    reader.setAutoTransform(true);
    const QByteArray format = reader.format();
    if (format != "png" && format != "jpeg" && format != "bmp")
        return Failure{QStringLiteral("это не рисунок PNG, JPEG или BMP"), sourceFile};
    const QImage read = reader.read();
    if (read.isNull())
        return Failure{QStringLiteral("рисунок не читается: %1").arg(reader.errorString()), sourceFile};

    QImage opaque(read.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter(&opaque).drawImage(0, 0, read);

    const QString name = coursepictures::freeName(dataFolder, sourceFile);
    const QString target = datapath::resolve(dataFolder, datafiles::questionPicture(name));
    QSaveFile file(target);
    QImageWriter writer(&file, "jpeg");
    writer.setQuality(90);
    if (!file.open(QIODevice::WriteOnly) || !writer.write(opaque) || !file.commit())
        return Failure{QStringLiteral("рисунок не записать: %1").arg(file.errorString()), target};
    return name;
}
