#include "gui/shell/Navigator.h"

#include "core/shell/AppState.h"
#include "gui/admin/AdminFlow.h"
#include "gui/common/SkinnedFrame.h"
#include "gui/network/AdditionalSettingsWindow.h"
#include "gui/reader/ReaderModes.h"
#include "gui/shell/MainMenuWindow.h"
#include "gui/testing/TestingModes.h"
#include "gui/users/IdentificationWindow.h"

Navigator::Navigator(AppState& state, AppContext& app)
    : state_(state)
    , app_(app)
    , testing_{app, state.user, state.testing}
    , reader_{app, state.user, state.reader}
    , admin_{app}
    , network_{app, state.testing, state.network}
    , adminFlow_(new AdminFlow(admin_, this))
{
    connect(adminFlow_, &AdminFlow::mainMenuRequested, this, &Navigator::showMainMenu);
    connect(adminFlow_, &AdminFlow::settingsRequested, this, &Navigator::openAdditionalSettings);
}

void Navigator::attachMainMenu(MainMenuWindow* menu)
{
    menu_ = menu;
    app_.mainMenu = menu;
    connect(menu, &MainMenuWindow::readRequested, this, [this] { hideMenuIfOpened(modes::openContents(reader_)); });
    connect(menu, &MainMenuWindow::testsRequested, this,
            [this] { hideMenuIfOpened(modes::openTestChoice(testing_)); });
    connect(menu, &MainMenuWindow::boardRequested, this, [this] { hideMenuIfOpened(modes::openBoard(testing_)); });
    connect(menu, &MainMenuWindow::helpRequested, this, [this] { hideMenuIfOpened(modes::openHelp(reader_)); });
    connect(menu, &MainMenuWindow::aboutRequested, this, [this] { hideMenuIfOpened(modes::openAbout(reader_)); });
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
        app_.windows.insert(QStringLiteral("id_reader"), identification_.data());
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

void Navigator::openAdditionalSettings()
{
    if (!settings_) {
        settings_ = new AdditionalSettingsWindow(network_);
        connect(settings_, &AdditionalSettingsWindow::closed, adminFlow_, &AdminFlow::showAdministration);
    }
    adminFlow_->hideAdministration();
    SkinnedFrame::present(settings_);
}
