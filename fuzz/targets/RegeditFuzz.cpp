// Tarlin's registry store: setting the two values keeps every other line and
// setting them again changes nothing.

#include "../FuzzTarget.h"

#include "RegeditText.h"

#include <array>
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

void setValues(RegeditText& store)
{
    const std::array<std::uint8_t, 4> type{0x00, 0x00, 0x01, 0x00};
    const std::array<std::uint8_t, 4> open{0x01, 0x00, 0x00, 0x00};
    store.setBinaryValue("HKEY_CLASSES_ROOT\\ZorFile", "EditFlags", type);
    store.setBinaryValue("HKEY_CLASSES_ROOT\\ZorFile\\Shell\\open", "EditFlags", open);
}

} // namespace

LUMORA_FUZZ_TARGET(regedit)
{
    const std::string text(input.data(), static_cast<std::size_t>(input.size()));
    auto store = RegeditText::parse(text);
    if (!store)
        return;
    setValues(*store);
    const std::string merged = store->text();
    auto again = RegeditText::parse(merged);
    fuzz::require(again.has_value(), "the merged store parses");
    setValues(*again);
    fuzz::require(again->text() == merged, "setting the values again changes nothing");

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
