#include "gui/shell/Navigator.h"

#include "core/shell/AppState.h"
#include "gui/admin/AdminFlow.h"
#include "gui/common/SkinnedFrame.h"
#include "gui/network/NetworkFlow.h"
#include "gui/reader/AboutWindow.h"
#include "gui/reader/ContentsWindow.h"
#include "gui/reader/ReaderFlow.h"
#include "gui/shell/MainMenuWindow.h"
#include "gui/testing/TestingFlow.h"
#include "gui/users/IdentificationWindow.h"

Navigator::Navigator(AppState& state, AppContext& app)
    : state_(state)
    , app_(app)
    , testing_{app, state.user, state.testing}
    , reader_{app, state.user, state.reader}
    , readerFlow_(new ReaderFlow(reader_, this))
    , testingFlow_(new TestingFlow(testing_, this))
    , network_(new NetworkFlow({app, state.user, state.testing, state.network}, this))
    , adminFlow_(new AdminFlow({app}, this))
{
    connect(readerFlow_, &ReaderFlow::mainMenuRequested, this, &Navigator::showMainMenu);
    connect(testingFlow_, &TestingFlow::mainMenuRequested, this, &Navigator::showMainMenu);
    // The administration window waits hidden while a network window stands in for it.
    connect(adminFlow_, &AdminFlow::mainMenuRequested, this, &Navigator::showMainMenu);
    connect(adminFlow_, &AdminFlow::settingsRequested, this, [this] {
        adminFlow_->hideAdministration();
        network_->openAdditionalSettings();
    });
    connect(adminFlow_, &AdminFlow::consoleRequested, this, [this] {
        adminFlow_->hideAdministration();
        network_->openConsole();
    });
    connect(network_, &NetworkFlow::administrationRequested, adminFlow_, &AdminFlow::showAdministration);
    connect(network_, &NetworkFlow::consoleHelpRequested, this,
        [this](QWidget* console) { readerFlow_->openConsoleHelp(console); });
    connect(network_, &NetworkFlow::resultsHistoryRequested, this,
        [this](QWidget* report) { readerFlow_->openResultsHistory(report); });
}

Navigator::~Navigator()
{
    delete identification_.data(); // a top-level window of its own, like every mode's window
}

void Navigator::attachMainMenu(MainMenuWindow* menu)
{
    menu_ = menu;
    connect(menu, &MainMenuWindow::readRequested, this, [this] { hideMenuIfOpened(readerFlow_->openContents()); });
    connect(menu, &MainMenuWindow::testsRequested, this, [this] { hideMenuIfOpened(testingFlow_->openTestChoice()); });
    connect(menu, &MainMenuWindow::boardRequested, this, [this] { hideMenuIfOpened(testingFlow_->openBoard()); });
    connect(menu, &MainMenuWindow::helpRequested, this, [this] { hideMenuIfOpened(readerFlow_->openHelp()); });
    connect(menu, &MainMenuWindow::aboutRequested, this, [this] { hideMenuIfOpened(readerFlow_->openAbout()); });
    connect(menu, &MainMenuWindow::administrationRequested, this,
        [this] { hideMenuIfOpened(adminFlow_->openAdministration()); });
    connect(menu, &MainMenuWindow::switchUserRequested, this, &Navigator::switchUser);
}

void Navigator::showMainMenu()
{
    if (menu_)
        SkinnedFrame::present(menu_);
}

void Navigator::hideMenuIfOpened(QWidget* opened)
{
    if (opened && menu_)
        menu_->hide();
}

void Navigator::switchUser()
{
    state_.user.switchingUser = true;
    if (!identification_) {
        identification_ = new IdentificationWindow(app_, state_.user);
        // Whoever is signed in afterwards, the menu comes back and applies
        // the administrator rule as it shows.
        connect(identification_, &IdentificationWindow::signedIn, this, &Navigator::showMainMenu);
        connect(identification_, &IdentificationWindow::cancelled, this, &Navigator::showMainMenu);
    }
    identification_->clearBoxes();
    SkinnedFrame::present(identification_);
    if (menu_)
        menu_->hide(); // the identification window hides the menu while it is the active one
}
