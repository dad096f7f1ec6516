#pragma once

struct TestingContext;
class QWidget;

// The testing windows the main menu opens. Each shows its window and returns
// it; nullptr means nothing was opened and the menu stays.
namespace modes {

QWidget* openTestChoice(const TestingContext& context);
QWidget* openBoard(const TestingContext& context);

} // namespace modes
