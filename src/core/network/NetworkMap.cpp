#include "core/network/NetworkMap.h"

#include "core/common/DataPath.h"
#include "core/common/LineFile.h"
#include "core/common/NumberForm.h"

#include <QFileInfo>

#include <algorithm>

namespace {

const QLatin1String kClearMarker("clear");

bool isClearMarker(const QStringList& lines)
{
    return !lines.isEmpty() && lines.first().trimmed() == kClearMarker;
}

int computerCountOf(const QStringList& lines)
{
    if (lines.size() < 2)
        return 0;
    const long long count = numberform::readWhole(lines[1]);
    return static_cast<int>(std::clamp<long long>(count, 0, NetworkMap::kMaxComputers));
}

} // namespace

QString NetworkMap::folder(int n) const
{
    return n >= 1 && n <= kMaxComputers ? folders[n] : QString();
}

bool NetworkMap::isConfigured(int n) const
{
    return n >= 1 && n <= computerCount && !folder(n).isEmpty();
}

QString computerFile(const QString& folder, const QString& tail)
{
    if (folder.isEmpty()) // a skipped computer has no files, least of all below "/"
        return {};
    return datapath::resolve(folder, QStringLiteral("data\\") + tail);
}

bool hasNetworkMap(const QString& path)
{
    if (!QFileInfo::exists(path))
        return false;
    const auto lines = linefile::read(path);
    return lines && !isClearMarker(*lines);
}

Result<MapFileState> readNetworkMap(const QString& path, NetworkMap& map)
{
    if (!QFileInfo::exists(path))
        return MapFileState::Missing;
    QString error;
    const auto lines = linefile::read(path, &error);
    if (!lines)
        return Failure{QStringLiteral("Не удалось прочитать настройки сети: %1").arg(error), path};
    if (isClearMarker(*lines))
        return MapFileState::Clear;

    map.computerCount = computerCountOf(*lines);
    for (qsizetype i = 2; i + 1 < lines->size(); i += 2) {
        const long long n = numberform::readWhole((*lines)[i].trimmed());
        if (n >= 1 && n <= NetworkMap::kMaxComputers)
            map.folders[n] = (*lines)[i + 1];
    }
    return MapFileState::Read;
}

Status writeNetworkMap(const QString& path, const NetworkMap& map)
{
    const int count = std::clamp(map.computerCount, 0, NetworkMap::kMaxComputers);
    QStringList lines{QStringLiteral("number"), numberform::write(count)};
    for (int n = 1; n <= count; ++n)
        lines << numberform::write(n) << map.folders[n];
    if (const Status written = linefile::write(path, lines); !written)
        return Failure{QStringLiteral("Не удалось записать настройки сети: %1").arg(written.failure().message), path};
    return {};
}

std::optional<QString> programFolderOf(const QString& chosenPath)
{
    const qsizetype separator
        = std::max(chosenPath.lastIndexOf(QLatin1Char('/')), chosenPath.lastIndexOf(QLatin1Char('\\')));
    const QStringView fileName = QStringView(chosenPath).sliced(separator + 1);
    if (fileName != QLatin1String("Lumora.exe") && fileName != QLatin1String("Lumora"))
        return std::nullopt;
    return chosenPath.left(separator + 1);
}
