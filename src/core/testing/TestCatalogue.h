#pragma once

#include "core/common/Result.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

// The tests a user can choose: title and question-bank file per score slot.
struct TestCatalogue {
    static constexpr int kEntries = 20;

    std::array<QString, kEntries + 1> title;    // 1..20, "" = free entry
    std::array<QString, kEntries + 1> bankFile; // 1..20, relative to data\jpg
    int startLine = 0;                          // 1-based line of "start"; entry k's title is line startLine + 3k - 1

    // Non-empty titles in slot order, as the choice list offers them.
    QStringList titles() const;

    // Bank of the first entry with exactly this title.
    std::optional<QString> bankOf(const QString& chosenTitle) const;

    // Writes `mark` into every slot whose title equals `testName`; returns those slots.
    template <typename Scores>
    std::vector<int> storeMark(const QString& testName, const QString& mark, Scores& scores) const
    {
        std::vector<int> stored;
        for (int k = 1; k <= kEntries; ++k) {
            if (title[k] == testName) {
                scores[k] = mark;
                stored.push_back(k);
            }
        }
        return stored;
    }
};

// Reads the catalogue file. Fails only when it cannot be read at all; a
// damaged file keeps the groups it could read.
Result<Salvaged<TestCatalogue>> loadCatalogue(const QString& path);

// The same for the catalogue's lines (its file's content); `path` names it in failures.
Salvaged<TestCatalogue> parseCatalogue(const QStringList& lines, const QString& path);

// The 14 tests the testing windows know by their exact texts.
struct KnownTest {
    const char16_t* title;
    const char16_t* boardRow;
    const char16_t* bankFile;
    const char16_t* description;
};

namespace knowntests {

constexpr int kCount = 14;
const KnownTest& at(int slot); // 1..14

std::optional<QString> descriptionByTitle(const QString& title);
std::optional<QString> descriptionByBankFile(const QString& bankFile);

// The bank of the test over the whole course, the last of the 14.
QString courseBankFile();

} // namespace knowntests
