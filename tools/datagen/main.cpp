// lumora-datagen SAMPLEDATA OUTPUT
//
// Lays out the program's data folder OUTPUT from the sources in SAMPLEDATA:
//   data/**            texts (UTF-8, any line ends) -> windows-1251, CR LF
//   render/**/X.ext.svg -> X.ext rendered at the SVG's size (jpg, png or bmp)
//   skins/<area>.txt   "name|caption|width|height[|#ground]" -> jpg/skin/<area>/name.bmp,
//                      name_move.bmp; all captions of an area in one type size; the ground
//                      colour shows in the plate's rounded corners (dark by default)
//   sounds.txt         "file.wav|freq:ms freq:ms ..." -> wav/file.wav
//   (drawn)            the program's icon -> jpg/skin/icon/lumora_<size>.png, 16 to 256 pixels,
//                      and the course editor's -> jpg/skin/icon/editor_<size>.png
// Any text that windows-1251 cannot hold stops the layout with its file named.

#include "IconPainter.h"
#include "SkinPainter.h"
#include "SoundSynth.h"

#include "core/common/Cp1251.h"

#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <limits>

namespace {

QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        err() << "cannot write " << path << "\n";
        return false;
    }
    return true;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every line ends in CR LF, the last one included.
QByteArray toDataText(const QString& source, bool* lossless)
{
    QString text = source;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
        text.append(QLatin1Char('\n'));
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return cp1251::encode(text, lossless);
}

bool convertTexts(const QString& from, const QString& to)
{
    bool ok = true;
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        bool lossless = true;
        const QByteArray bytes = toDataText(QString::fromUtf8(readFile(source)), &lossless);
        if (!lossless) {
            err() << source << ": characters outside windows-1251\n";
            ok = false;
            continue;
        }
        ok = writeFile(to + QLatin1Char('/') + QDir(from).relativeFilePath(source), bytes) && ok;
    }
    return ok;
}

bool renderPictures(const QString& from, const QString& to)
{
    bool ok = true;
    QDirIterator it(from, {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        QSvgRenderer renderer(source);
        if (!renderer.isValid()) {
            err() << source << ": not a valid SVG\n";
            ok = false;
            continue;
        }
        QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        target.chop(4); // ".svg"
        QImage image(renderer.defaultSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        QDir().mkpath(QFileInfo(target).path());
        if (!image.save(target, nullptr, 92)) {
            err() << "cannot write " << target << "\n";
            ok = false;
        }
    }
    return ok;
}

// The lines of a manifest that say something: trimmed, without blank lines
// and "#" comments.
QStringList manifestLines(const QString& path)
{
    QStringList lines;
    for (const QString& raw : QString::fromUtf8(readFile(path)).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            lines.append(line);
    }
    return lines;
}

struct SkinPlate {
    QString name;
    QString caption;
    int width;
    int height;
    QColor ground;
};

// The ground of the skinned windows, on which most buttons sit.
const QString kDarkGround = QStringLiteral("#1a2c48");

// Reads one area's manifest; a bad line is reported and left out.
QList<SkinPlate> readSkinManifest(const QString& path, bool* ok)
{
    QList<SkinPlate> plates;
    for (const QString& line : manifestLines(path)) {
        const QStringList fields = line.split(QLatin1Char('|'));
        const SkinPlate plate{fields.value(0), fields.value(1), fields.value(2).toInt(), fields.value(3).toInt(),
            QColor(fields.value(4, kDarkGround))};
        if (fields.size() < 4 || fields.size() > 5 || plate.width <= 0 || plate.height <= 0
            || !plate.ground.isValid()) {
            err() << path << ": bad line \"" << line << "\"\n";
            *ok = false;
            continue;
        }
        plates.append(plate);
    }
    return plates;
}

bool drawSkins(const QString& from, const QString& to)
{
    bool ok = true;
    const QFileInfoList manifests = QDir(from).entryInfoList({QStringLiteral("*.txt")}, QDir::Files);
    for (const QFileInfo& manifest : manifests) {
        const QList<SkinPlate> plates = readSkinManifest(manifest.filePath(), &ok);
        int captionSize = std::numeric_limits<int>::max();
        for (const SkinPlate& plate : plates)
            captionSize = qMin(captionSize, fittingCaptionSize(plate.caption, plate.width, plate.height));
        const QString folder = to + QLatin1Char('/') + manifest.completeBaseName();
        QDir().mkpath(folder);
        for (const SkinPlate& plate : plates) {
            const QString base = folder + QLatin1Char('/') + plate.name;
            for (const bool lit : {false, true}) {
                const QString path = base + (lit ? QStringLiteral("_move.bmp") : QStringLiteral(".bmp"));
                if (!paintSkinButton(plate.caption, plate.width, plate.height, plate.ground, captionSize, lit)
                         .save(path, "BMP")) {
                    err() << "cannot write " << path << "\n";
                    ok = false;
                }
            }
        }
    }
    return ok;
}

bool drawIcon(const QString& to)
{
    bool ok = QDir().mkpath(to);
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const std::pair<QString, QImage> icons[] = {
            {to + QStringLiteral("/lumora_%1.png").arg(size), paintProgramIcon(size)},
            {to + QStringLiteral("/editor_%1.png").arg(size), paintEditorIcon(size)},
        };
        for (const auto& [path, icon] : icons) {
            if (!icon.save(path, "PNG")) {
                err() << "cannot write " << path << "\n";
                ok = false;
            }
        }
    }
    return ok;
}

bool synthesiseSounds(const QString& manifest, const QString& to)
{
    bool ok = true;
    for (const QString& line : manifestLines(manifest)) {
        const QStringList fields = line.split(QLatin1Char('|'));
        QList<Note> notes;
        for (const QString& note : fields.value(1).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QStringList parts = note.split(QLatin1Char(':'));
            notes.append({parts.value(0).toDouble(), parts.value(1).toInt()});
        }
        if (fields.size() != 2 || notes.isEmpty()) {
            err() << manifest << ": bad line \"" << line << "\"\n";
            ok = false;
            continue;
        }
        ok = writeFile(to + QLatin1Char('/') + fields[0], synthesiseWav(notes)) && ok;
    }
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        err() << "usage: lumora-datagen SAMPLEDATA OUTPUT\n";
        return 2;
    }
    const QString from = QString::fromLocal8Bit(argv[1]);
    const QString to = QString::fromLocal8Bit(argv[2]);
    bool ok = convertTexts(from + QStringLiteral("/data"), to);
    ok = renderPictures(from + QStringLiteral("/render"), to) && ok;
    ok = drawSkins(from + QStringLiteral("/skins"), to + QStringLiteral("/jpg/skin")) && ok;
    ok = drawIcon(to + QStringLiteral("/jpg/skin/icon")) && ok;
    ok = synthesiseSounds(from + QStringLiteral("/sounds.txt"), to + QStringLiteral("/wav")) && ok;
    return ok ? 0 : 1;
}
