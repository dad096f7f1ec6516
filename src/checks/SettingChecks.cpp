#include "checks/Checks.h"
#include "checks/CourseFolder.h"

#include "core/common/DataFiles.h"
#include "core/common/SettingFile.h"
#include "core/network/NetworkMap.h"
#include "core/users/UserBase.h"

namespace {

void checkUserBase(CourseFolder& course)
{
    const QString file = datafiles::userBase();
    if (const Result<int> count = readUserCount(course.path(file)); !count) {
        course.report(file, count.failure().line, count.failure().message);
        return;
    }
    UserBase base;
    if (const Status loaded = base.load(course.path(file)); !loaded && base.damaged())
        course.report(file, loaded.failure().line, loaded.failure().message);
}

// A one-number setting: a missing file or an empty first line stands for
// the default, any other value must be one the program offers.
void checkSetting(CourseFolder& course, const QString& file, const QList<int>& allowed, const QString& meaning)
{
    const auto value = readSettingFile(course.path(file));
    if (value && *value && !allowed.contains(**value)) {
        course.report(file, 1, QStringLiteral("%1 %2 не из допустимых значений").arg(meaning).arg(**value));
    }
}

} // namespace

void checkSettings(CourseFolder& course)
{
    checkUserBase(course);
    checkSetting(course, datafiles::answerTime(), {1, 2, 3, 4, 5, 9}, QStringLiteral("время на ответ"));
    checkSetting(course, datafiles::errorDisplay(), {1, 2, 3}, QStringLiteral("показ ошибок"));
    NetworkMap map;
    if (const Result<MapFileState> read = readNetworkMap(course.path(datafiles::networkMap()), map); !read)
        course.report(datafiles::networkMap(), read.failure().line, read.failure().message);
}
