#pragma once

#include "core/common/Result.h"

#include <QString>

#include <optional>

// The one-number setting files (answer time, error display): the whole number
// at the start of the first line, spaces trimmed, rounded when it has decimals.
// Nothing when the first line is empty; fails when the file cannot be read.
Result<std::optional<int>> readSettingFile(const QString& path);

// The number, or `fallback` when the file is missing or its first line empty.
int readSettingOr(const QString& path, int fallback);

// Replaces the file with `value` in number form, " 7 ".
Status writeSettingFile(const QString& path, int value);
