#pragma once

#include "gui/admin/AdminContext.h"
#include "gui/reader/ReaderContext.h"
#include "gui/testing/TestingContext.h"

#include <QObject>
#include <QPointer>

struct AppState;
class AdminFlow;
class IdentificationWindow;
class MainMenuWindow;
class TestingFlow;
class NetworkFlow;
class ReaderFlow;

// Knows which window follows which: it hands every subsystem its part of the
// program state and answers the windows' requests by opening the next one.
class Navigator : public QObject {
    Q_OBJECT
public:
    Navigator(AppState& state, AppContext& app);
    ~Navigator() override;

    TestingContext& testing() { return testing_; }
    ReaderContext& reader() { return reader_; }

    // The network console and its windows; the administration window opens
    // the console, and gets the teacher back when it closes.
    NetworkFlow& network() { return *network_; }

    // Wires the main menu's mode buttons to the windows they open.
    void attachMainMenu(MainMenuWindow* menu);

    void showMainMenu();

private:
    void hideMenuIfOpened(QWidget* opened);
    void switchUser();

    AppState& state_;
    AppContext& app_;
    TestingContext testing_;
    ReaderContext reader_;
    ReaderFlow* readerFlow_;
    TestingFlow* testingFlow_;
    NetworkFlow* network_;
    AdminFlow* adminFlow_;
    QPointer<MainMenuWindow> menu_;
    QPointer<IdentificationWindow> identification_;
};
