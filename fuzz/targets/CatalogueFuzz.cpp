// The test catalogue and the lookups the testing windows make in it.

#include "../FuzzTarget.h"

#include "core/testing/TestCatalogue.h"

#include <QStringList>

#include <array>

LUMORA_FUZZ_TARGET(catalogue)
{
    TestCatalogue catalogue;
    const CatalogueLoad load = loadCatalogue(fuzz::writeScratchFile(QStringLiteral("14_15.jpg"), input), catalogue);
    fuzz::require(load.opened || load.startLine == 0, "a file not read has no start line");
    std::array<QString, TestCatalogue::kEntries + 1> scores;
    for (const QString& title : catalogue.titles()) {
        fuzz::require(catalogue.bankOf(title).has_value(), "every listed title has a bank");
        (void)knowntests::descriptionByTitle(title);
        for (int slot : catalogue.storeMark(title, QStringLiteral("5"), scores))
            fuzz::require(slot >= 1 && slot <= TestCatalogue::kEntries, "a mark lands in a slot 1..20");
    }
}
