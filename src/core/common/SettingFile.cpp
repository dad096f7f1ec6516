#include "core/common/SettingFile.h"

#include "core/common/LineFile.h"
#include "core/common/NumberForm.h"

#include <limits>

Result<std::optional<int>> readSettingFile(const QString& path)
{
    QString error;
    const auto lines = linefile::read(path, &error);
    if (!lines)
        return Failure{error, path};
    if (lines->isEmpty() || lines->first().isEmpty())
        return std::optional<int>{};
    const long long value = numberform::readWhole(lines->first().trimmed());
    constexpr long long kMax = std::numeric_limits<int>::max();
    return std::optional<int>{static_cast<int>(qBound(-kMax, value, kMax))};
}

int readSettingOr(const QString& path, int fallback)
{
    const auto setting = readSettingFile(path);
    return setting && *setting ? **setting : fallback;
}

Status writeSettingFile(const QString& path, int value)
{
    if (const Status written = linefile::write(path, {numberform::write(value)}); !written)
        return Failure{QStringLiteral("Не удалось записать настройку: %1").arg(written.failure().message), path};
    return {};
}
