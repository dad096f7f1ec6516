#include "gui/testing/TestingContext.h"
#include "gui/testing/TestingModes.h"
#include "gui/testing/BoardWindow.h"
#include "gui/testing/TestChoiceWindow.h"

namespace modes {

QWidget* openTestChoice(const TestingContext& context)
{
    auto* choice = context.app.window<frmTestCh>(QStringLiteral("frmTestCh"));
    if (!choice) {
        choice = new frmTestCh(context);
        context.app.windows.insert(QStringLiteral("frmTestCh"), choice);
    }
    choice->show();
    choice->activateWindow();
    return choice;
}

QWidget* openBoard(const TestingContext& context)
{
    auto* board = new frmDOSTIG(context);
    context.app.windows.insert(QStringLiteral("frmDOSTIG"), board);
    board->show();
    return board;
}

} // namespace modes
