#include "checks/Checks.h"
#include "checks/CourseFolder.h"

#include "platform/SoundEffects.h"
#include "platform/WavSound.h"

#include <QFile>
#include <QImageReader>

namespace {

// The picture buttons of every window: the skin area and the bitmap names
// ("ok" stands for ok.bmp and its lit picture ok_move.bmp).
struct SkinArea {
    const char* area;
    std::initializer_list<const char*> names;
};

const SkinArea kSkins[] = {
    {"main", {"read", "tests", "dostig", "admin", "new", "help", "exit"}},
    {"ID", {"ok", "cancel"}},
    {"SURE", {"del", "cancel"}},
    {"Testend", {"return", "error", "prev", "next", "ris"}},
    {"soderj", {"select", "zak", "cancel"}},
    {"tests", {"ok", "return"}},
    {"fulltest", {"ok", "cancel", "return"}},
    {"voportest", {"ok", "pause"}},
    {"dostig", {"return"}},
    {"help", {"return"}},
    {"boss", {"accept", "change", "cancel", "del", "clear", "setup", "net", "return"}},
    {"pause", {"return"}},
};

void checkPicture(CourseFolder& course, const QString& tail)
{
    if (!course.exists(tail))
        course.report(tail, 0, QStringLiteral("нет рисунка"));
    else if (!isReadablePicture(course.path(tail)))
        course.report(tail, 0, QStringLiteral("рисунок не читается как картинка"));
}

void checkSound(CourseFolder& course, const QString& tail)
{
    QFile file(course.path(tail));
    if (!course.exists(tail) || !file.open(QIODevice::ReadOnly)) {
        course.report(tail, 0, QStringLiteral("нет звука: вместо него прозвучит системный сигнал"));
        return;
    }
    const Result<WavSound> sound = WavSound::parse(file.readAll());
    if (!sound)
        course.report(tail, 0, sound.failure().message);
}

} // namespace

bool isReadablePicture(const QString& path)
{
    QImageReader reader(path);
    return reader.canRead() && !reader.size().isEmpty();
}

void checkMedia(CourseFolder& course)
{
    checkPicture(course, QStringLiteral("jpg/main/3_1.jpg"));
    for (const SkinArea& skin : kSkins) {
        for (const char* name : skin.names) {
            const QString base = QStringLiteral("jpg/skin/%1/%2").arg(QLatin1String(skin.area), QLatin1String(name));
            checkPicture(course, base + QStringLiteral(".bmp"));
            checkPicture(course, base + QStringLiteral("_move.bmp"));
        }
    }
    for (int effect = static_cast<int>(Effect::Exit); effect <= static_cast<int>(Effect::Thanks); ++effect)
        checkSound(course, QStringLiteral("wav/") + SoundEffects::fileName(static_cast<Effect>(effect)));
}
