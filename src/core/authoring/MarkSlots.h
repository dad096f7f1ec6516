#pragma once

#include "core/testing/TestCatalogue.h"

#include <QList>
#include <QString>

#include <array>

class UserBase;

// Marks are kept in the user base by catalogue slot: a finished test writes
// its mark into every slot whose title equals the bank's test name. These
// say what becomes of students' marks when an author changes a test, before
// he does it.
namespace markslots {

// How many students hold a mark in `slot`.
int studentsWithMark(const UserBase& users, int slot);

// The sentence to ask before renaming the test of `slot` (1..20).
QString onRename(const UserBase& users, int slot, const QString& oldTitle, const QString& newTitle);

// The sentence to ask before deleting it.
QString onDelete(const UserBase& users, int slot, const QString& title);

// A test whose marks will not be stored where its students look for them.
struct Slotless {
    int slot = 0;
    QString reason;
};

// The tests of `catalogue` whose bank names (`bankNames[slot]`, 1..20) can
// get no slot of their own: a name no title matches, or a title an earlier
// entry already has.
using BankNames = std::array<QString, TestCatalogue::kEntries + 1>;
QList<Slotless> testsWithoutSlot(const TestCatalogue& catalogue, const BankNames& bankNames);

} // namespace markslots
