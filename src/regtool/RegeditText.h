#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A registry export in REGEDIT4 text: the header line, then sections of a key
// line "[KEY]" and the value lines under it. Setting a value rewrites only its
// own line; every other line (comments, other kinds of value, lines it cannot
// read) is kept as it was, so a merge loses nothing of what others wrote.
class RegeditText {
public:
    // A store with the header only.
    RegeditText();

    // nullopt when `text` does not begin with the REGEDIT4 header line.
    static std::optional<RegeditText> parse(std::string_view text);

    // The 1-based number of the first line that continues a value ("\" at its
    // end) although nothing of its section follows: a reader would take the
    // next line written there as part of that value. 0 when there is none.
    std::size_t danglingContinuationLine() const;

    // Key and value names compare without regard to letter case, as in the registry.
    void setBinaryValue(std::string_view key, std::string_view name, std::span<const std::uint8_t> bytes);

    // The whole text, every line ended by CR LF.
    std::string text() const;

private:
    struct Range {
        std::size_t begin;
        std::size_t end;
    };

    explicit RegeditText(std::vector<std::string> lines);

    std::vector<Range> sectionsOf(std::string_view key) const;
    // The lines of one value: its line and the continuation lines of a long value.
    std::vector<Range> entriesIn(Range section) const;
    bool replaceValue(std::string_view key, std::string_view name, const std::string& line);
    void addToSection(Range section, const std::string& line);

    std::vector<std::string> lines_;
};
