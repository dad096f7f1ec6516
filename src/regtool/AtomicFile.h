#pragma once

#include "RegistryWriter.h"

#include <filesystem>
#include <string_view>

// Replaces the file with `bytes` in one step: the new content goes to a
// temporary file beside it, which then takes its name. A crash in between
// leaves the old file whole. Creates the folder when absent.
WriteStatus replaceFileAtomically(const std::filesystem::path& path, std::string_view bytes);
