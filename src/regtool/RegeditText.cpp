#include "RegeditText.h"

#include <algorithm>

namespace {

constexpr std::string_view header = "REGEDIT4";
constexpr std::string_view hexDigits = "0123456789abcdef";

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

std::string_view trimmedRight(std::string_view line)
{
    const std::size_t end = line.find_last_not_of(" \t");
    return end == std::string_view::npos ? std::string_view() : line.substr(0, end + 1);
}

bool isBlank(std::string_view line)
{
    return trimmedRight(line).empty();
}

// "[KEY]" gives KEY; nullopt for any other line.
std::optional<std::string_view> sectionKey(std::string_view line)
{
    line = trimmedRight(line);
    if (line.size() < 2 || line.front() != '[' || line.back() != ']')
        return std::nullopt;
    return line.substr(1, line.size() - 2);
}

// The unescaped name of a value line ("Name"=... or @=... for the default
// value); nullopt for a line that is not a value.
std::optional<std::string> valueName(std::string_view line)
{
    if (line.starts_with("@="))
        return std::string();
    if (!line.starts_with('"'))
        return std::nullopt;
    std::string name;
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) {
            name += line[++i];
        } else if (line[i] == '"') {
            if (i + 1 < line.size() && line[i + 1] == '=')
                return name;
            return std::nullopt;
        } else {
            name += line[i];
        }
    }
    return std::nullopt;
}

std::string quoted(std::string_view name)
{
    std::string text = "\"";
    for (char c : name) {
        if (c == '"' || c == '\\')
            text += '\\';
        text += c;
    }
    return text + '"';
}

std::string binaryValueLine(std::string_view name, std::span<const std::uint8_t> bytes)
{
    std::string line = quoted(name) + "=hex:";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0)
            line += ',';
        line += hexDigits[bytes[i] >> 4];
        line += hexDigits[bytes[i] & 0x0f];
    }
    return line;
}

bool continuesOnNextLine(std::string_view line)
{
    return trimmedRight(line).ends_with('\\');
}

} // namespace

RegeditText::RegeditText()
    : lines_{std::string(header)}
{
}

RegeditText::RegeditText(std::vector<std::string> lines)
    : lines_(std::move(lines))
{
}

std::optional<RegeditText> RegeditText::parse(std::string_view text)
{
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.emplace_back(line);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    if (lines.empty() || trimmedRight(lines.front()) != header)
        return std::nullopt;
    return RegeditText(std::move(lines));
}

std::size_t RegeditText::danglingContinuationLine() const
{
    // The lines between the header and the first section count as a section.
    std::size_t lastFilled = 0; // index of the section's last line that is not blank; 0 = none yet
    for (std::size_t i = 1; i <= lines_.size(); ++i) {
        if (i == lines_.size() || sectionKey(lines_[i])) {
            if (lastFilled != 0 && continuesOnNextLine(lines_[lastFilled]))
                return lastFilled + 1;
            lastFilled = 0;
        } else if (!isBlank(lines_[i])) {
            lastFilled = i;
        }
    }
    return 0;
}

void RegeditText::setBinaryValue(std::string_view key, std::string_view name, std::span<const std::uint8_t> bytes)
{
    const std::string line = binaryValueLine(name, bytes);
    if (replaceValue(key, name, line))
        return;
    const std::vector<Range> sections = sectionsOf(key);
    if (!sections.empty()) {
        addToSection(sections.back(), line);
        return;
    }
    if (!isBlank(lines_.back()))
        lines_.emplace_back();
    lines_.push_back("[" + std::string(key) + "]");
    lines_.push_back(line);
}

std::string RegeditText::text() const
{
    std::string text;
    for (const std::string& line : lines_)
        text += line + "\r\n";
    return text;
}

std::vector<RegeditText::Range> RegeditText::sectionsOf(std::string_view key) const
{
    std::vector<Range> sections;
    for (std::size_t i = 1; i < lines_.size(); ++i) {
        const auto found = sectionKey(lines_[i]);
        if (!found || !equalIgnoringCase(*found, key))
            continue;
        std::size_t end = i + 1;
        while (end < lines_.size() && !sectionKey(lines_[end]))
            ++end;
        sections.push_back({i + 1, end});
    }
    return sections;
}

std::vector<RegeditText::Range> RegeditText::entriesIn(Range section) const
{
    std::vector<Range> entries;
    for (std::size_t i = section.begin; i < section.end;) {
        std::size_t end = i + 1;
        while (end < section.end && continuesOnNextLine(lines_[end - 1]))
            ++end;
        entries.push_back({i, end});
        i = end;
    }
    return entries;
}

// Rewrites every line of the value (a key may appear in several sections);
// false when the key holds no such value yet.
bool RegeditText::replaceValue(std::string_view key, std::string_view name, const std::string& line)
{
    bool replaced = false;
    // From the back, so that shortening one entry leaves the ranges before it valid.
    std::vector<Range> sections = sectionsOf(key);
    for (auto section = sections.rbegin(); section != sections.rend(); ++section) {
        std::vector<Range> entries = entriesIn(*section);
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
            const auto found = valueName(lines_[entry->begin]);
            if (!found || !equalIgnoringCase(*found, name))
                continue;
            lines_.erase(
                lines_.begin() + std::ptrdiff_t(entry->begin + 1), lines_.begin() + std::ptrdiff_t(entry->end));
            lines_[entry->begin] = line;
            replaced = true;
        }
    }
    return replaced;
}

// After the last line of the section that is not blank, so that the blank
// line separating it from the next section stays where it is.
void RegeditText::addToSection(Range section, const std::string& line)
{
    std::size_t at = section.end;
    while (at > section.begin && isBlank(lines_[at - 1]))
        --at;
    lines_.insert(lines_.begin() + std::ptrdiff_t(at), line);
}
