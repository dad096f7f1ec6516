// Names read from files other computers write (bookmarks, pictures, bank
// files), resolved below a data folder: a name that is let through never
// leads out of its folder.

#include "../FuzzTarget.h"

#include "core/common/Cp1251.h"
#include "core/common/DataFiles.h"
#include "core/common/DataPath.h"
#include "core/reader/CoursePage.h"

#include <QDir>

namespace {

bool isInside(const QString& path, const QString& folder)
{
    const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
    return clean == folder || clean.startsWith(folder + QLatin1Char('/'));
}

} // namespace

LUMORA_FUZZ_TARGET(datapath)
{
    static const QString programFolder = [] {
        const QString folder = fuzz::scratchFolder() + QStringLiteral("/program");
        QDir().mkpath(folder + QStringLiteral("/data/htm"));
        QDir().mkpath(folder + QStringLiteral("/data/jpg"));
        return folder;
    }();
    const DataRoot data(programFolder);
    const QString name = cp1251::decode(input);
    const QString htm = QDir::cleanPath(programFolder + QStringLiteral("/data/htm"));
    if (const auto page = coursePagePath(data, name))
        fuzz::require(isInside(*page, htm), "a course page stays in the htm folder");
    if (datapath::staysInside(name)) {
        const QString jpg = QDir::cleanPath(programFolder + QStringLiteral("/data/jpg"));
        fuzz::require(isInside(data.file(datafiles::questionPicture(name)), jpg), "a picture stays in the jpg folder");
        fuzz::require(isInside(data.file(datafiles::questionBank(name)), jpg), "a bank stays in the jpg folder");
    }
}
