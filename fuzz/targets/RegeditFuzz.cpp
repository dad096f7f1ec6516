// Tarlin's registry store, through the program's own write: setting the two
// values keeps every other line, setting them again changes nothing, and a
// store it refuses is left as it was.

#include "../FuzzTarget.h"

#include "ClassesRootValue.h"
#include "RegistryWriter.h"

#include <QDir>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

bool namesEditFlags(const std::string& line)
{
    std::string lower;
    for (char c : line)
        lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lower.starts_with("\"editflags\"=");
}

bool continues(const std::string& line)
{
    const std::size_t end = line.find_last_not_of(" \t");
    return end != std::string::npos && line[end] == '\\';
}

} // namespace

LUMORA_FUZZ_TARGET(regedit)
{
    // The store lives in $XDG_CONFIG_HOME/Tarlin/registry.reg.
    static const bool configured = [] {
        const QString config = fuzz::scratchFolder() + QStringLiteral("/config");
        QDir().mkpath(config + QStringLiteral("/Tarlin"));
        return setenv("XDG_CONFIG_HOME", qPrintable(config), 1) == 0;
    }();
    fuzz::require(configured, "the configuration folder is set");
    const QString store = fuzz::writeScratchFile(QStringLiteral("config/Tarlin/registry.reg"), input);
    const std::string text(input.data(), static_cast<std::size_t>(input.size()));

    if (!writeClassesRootValues(zorFileEditFlags()).ok()) {
        fuzz::require(fuzz::readScratchFile(store) == input, "a refused store is left as it was");
        return;
    }
    const QByteArray written = fuzz::readScratchFile(store);
    const std::string merged(written.constData(), static_cast<std::size_t>(written.size()));
    fuzz::require(writeClassesRootValues(zorFileEditFlags()).ok(), "the merged store is taken again");
    fuzz::require(fuzz::readScratchFile(store) == written, "setting the values again changes nothing");

    // Every line that is no EditFlags value (nor a continuation of one) is
    // still there, in its order.
    const std::vector<std::string> before = linesOf(text);
    const std::vector<std::string> after = linesOf(merged);
    std::size_t at = 0;
    bool inValue = false;
    for (const std::string& line : before) {
        const bool replaced = namesEditFlags(line) || inValue;
        inValue = replaced && continues(line);
        if (replaced)
            continue;
        while (at < after.size() && after[at] != line)
            ++at;
        fuzz::require(at < after.size(), "every other line is kept");
        ++at;
    }
}
