#pragma once

#include "core/network/ConsolePage.h"
#include "core/network/LiveValues.h"
#include "gui/network/NetworkContext.h"
#include "platform/SoundEffects.h"

#include <QWidget>

#include <array>
#include <chrono>

class ComputerPoller;
class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTimer;

// The teacher's view of the classroom: one row per student computer with the
// user being tested there and his progress, refreshed from the computers'
// live test state files while the window is shown. Polls run off the window's
// thread; a computer that does not answer in time keeps its last values,
// greyed, and never delays the others.
class NetworkConsoleWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRows = ConsolePaging::kRowsPerPage;

    explicit NetworkConsoleWindow(const NetworkContext& context);
    ~NetworkConsoleWindow() override;

    // Shows the window: with a map, refreshing from 1 s on; without one,
    // offering only the setup.
    void open();

    // Refresh control for the setup windows.
    bool refreshOn() const;
    void resumeRefreshSoon(); // on, the next tick in 100 ms
    void delayNextRefresh();  // the next tick 100 ms ahead, on or off as it was
    void stopRefresh();
    // The setup wrote a map: the buttons that need one become usable.
    void showConfigured();

    // How the computers' files are read; tests make computers hang.
    void useRemoteReads(RemoteFileReader reader, std::chrono::milliseconds timeout);

    // Polls at once, shown or not: for a window that waits for the class.
    void pollNow();

    // True from a poll's start until its results are shown.
    bool polling() const;

public slots:
    void refreshTick(); // Timer1
    void watcherTick(); // Timer2

signals:
    void setupRequested();
    void watchRequested();
    void reportRequested();
    void analysisRequested();
    void remoteAdministrationRequested();
    void helpRequested();
    void closed();
    // A poll's results are in the network state.
    void pollApplied();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    struct Row {
        QLabel* number;
        QLabel* surname;
        QProgressBar* progress;
        QLabel* right;
        QLabel* current;
        QLabel* mark;

        std::array<QWidget*, 6> cells() const;
    };

    void buildRows();
    QPushButton* addButton(const QString& name, const QString& caption, const QString& hint, QRect geometry);
    // A click plays `effect`, then emits `request`.
    void announceClicks(QPushButton* button, Effect effect, void (NetworkConsoleWindow::*request)());
    void clearRows();
    void showUnconfigured();
    void readMapAndStartPaging();
    void setBarsVisible(bool visible);
    void applyPoll(const QList<remote::Result>& results);
    void showPagingButtons();
    void fillPage();
    void turnPage(bool forward);

    NetworkContext context_;
    ConsolePaging paging_;
    ComputerPoller* poller_ = nullptr;
    RemoteFileReader reader_ = readLiveFile;
    std::array<Row, kRows> rows_{};
    QPushButton* previousButton_;
    QPushButton* nextButton_;
    QPushButton* watchButton_;
    QPushButton* reportButton_;
    QPushButton* analysisButton_;
    QPushButton* administrationButton_;
    QLabel* needSetupLabel_;
    QStatusBar* statusBar_;
    QTimer* refreshTimer_;
    QTimer* watcherTimer_;
    bool pollMissed_ = false; // a tick came while the window was hidden
};
