// Where there is no system registry: the values live in a REGEDIT4 file of
// the user's configuration folder, merged key by key into what it holds.

#include "AtomicFile.h"
#include "RegeditText.h"
#include "RegistryWriter.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

struct StoreText {
    std::string text; // empty when the store does not exist yet
    std::string failure;
};

// $XDG_CONFIG_HOME/Tarlin/registry.reg, else ~/.config/Tarlin/registry.reg.
std::optional<std::filesystem::path> storePath()
{
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    if (configHome && std::filesystem::path(configHome).is_absolute())
        return std::filesystem::path(configHome) / "Tarlin" / "registry.reg";
    const char* home = std::getenv("HOME");
    if (home && std::filesystem::path(home).is_absolute())
        return std::filesystem::path(home) / ".config" / "Tarlin" / "registry.reg";
    return std::nullopt;
}

StoreText readStore(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::exists(path, error) && !error)
        return {};
    std::ifstream file(path, std::ios::binary);
    std::string text;
    char buffer[4096];
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0)
        text.append(buffer, std::size_t(file.gcount()));
    // A store read only in part must not be merged and written back.
    if (!file.eof() || file.bad())
        return {{}, "cannot read " + path.string()};
    return {text, {}};
}

} // namespace

WriteStatus writeClassesRootValues(const std::vector<ClassesRootValue>& values)
{
    const auto path = storePath();
    if (!path)
        return {"no configuration folder: neither XDG_CONFIG_HOME nor HOME names one"};
    const StoreText stored = readStore(*path);
    if (!stored.failure.empty())
        return {stored.failure};

    std::optional<RegeditText> store = stored.text.empty() ? RegeditText() : RegeditText::parse(stored.text);
    if (!store)
        return {path->string() + " is not a REGEDIT4 file; it was left unchanged"};
    // Whatever is added after such a line would become part of the value it continues.
    if (const std::size_t line = store->danglingContinuationLine())
        return {path->string() + ":" + std::to_string(line)
            + " continues a value past the end of its section; the store is damaged and was left unchanged"};
    for (const ClassesRootValue& value : values)
        store->setBinaryValue("HKEY_CLASSES_ROOT\\" + value.subkey, value.name, value.bytes);

    const std::string merged = store->text();
    if (merged == stored.text)
        return {};
    return replaceFileAtomically(*path, merged);
}
