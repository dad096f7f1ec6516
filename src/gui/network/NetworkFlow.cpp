#include "gui/network/NetworkFlow.h"

#include "gui/common/SkinnedFrame.h"
#include "gui/network/AdditionalSettingsWindow.h"
#include "gui/network/ComputerCountWindow.h"
#include "gui/network/ComputerSetupWindow.h"
#include "gui/network/NetworkConsoleWindow.h"
#include "gui/network/QuestionAnalysisWindow.h"
#include "gui/network/RemoteAdministrationWindow.h"
#include "gui/network/ResultsReportWindow.h"
#include "gui/network/SetupWalkWindow.h"
#include "gui/network/UserPickerWindow.h"
#include "gui/network/WatchWindow.h"
#include "gui/testing/PictureViewerWindow.h"

NetworkFlow::NetworkFlow(const NetworkContext& context, QObject* parent)
    : QObject(parent)
    , context_(context)
{
}

NetworkFlow::~NetworkFlow()
{
    for (QWidget* window : std::initializer_list<QWidget*>{viewer_, remoteAdministration_, report_, analysis_,
             settings_, watch_, picker_, computerSetup_, walk_, countStep_, console_})
        delete window;
}

NetworkConsoleWindow* NetworkFlow::console() const
{
    return console_;
}

void NetworkFlow::openConsole()
{
    if (console_) {
        SkinnedFrame::present(console_);
        return;
    }
    console_ = new NetworkConsoleWindow(context_);
    connect(console_, &NetworkConsoleWindow::setupRequested, this, &NetworkFlow::openSetup);
    connect(console_, &NetworkConsoleWindow::watchRequested, this, &NetworkFlow::openPicker);
    connect(console_, &NetworkConsoleWindow::helpRequested, this, [this] { emit consoleHelpRequested(console_); });
    connect(console_, &NetworkConsoleWindow::reportRequested, this, &NetworkFlow::openReport);
    connect(console_, &NetworkConsoleWindow::pollApplied, this, [this] {
        if (report_)
            report_->pollApplied();
    });
    connect(console_, &NetworkConsoleWindow::analysisRequested, this, &NetworkFlow::openAnalysis);
    connect(
        console_, &NetworkConsoleWindow::remoteAdministrationRequested, this, &NetworkFlow::openRemoteAdministration);
    connect(console_, &NetworkConsoleWindow::closed, this, [this] {
        console_->deleteLater(); // its poll, if one still runs, is dropped with it
        emit administrationRequested();
    });
    console_->open();
}

void NetworkFlow::openAdditionalSettings()
{
    if (!settings_) {
        settings_ = new AdditionalSettingsWindow(context_);
        connect(settings_, &AdditionalSettingsWindow::closed, this, &NetworkFlow::administrationRequested);
    }
    SkinnedFrame::present(settings_);
}

void NetworkFlow::showConsole()
{
    if (console_)
        SkinnedFrame::present(console_);
}

void NetworkFlow::openSetup()
{
    if (!hasNetworkMap(context_.mapFile())) {
        openCountStep();
        return;
    }
    if (!computerSetup_) {
        computerSetup_ = new ComputerSetupWindow(context_);
        connect(computerSetup_, &ComputerSetupWindow::mapChanged, this, [this] {
            if (console_)
                console_->resumeRefreshSoon();
        });
        connect(computerSetup_, &ComputerSetupWindow::fullSetupRequested, this, &NetworkFlow::openCountStep);
        connect(computerSetup_, &ComputerSetupWindow::closed, this, &NetworkFlow::showConsole);
    }
    computerSetup_->open();
    if (console_)
        console_->hide();
}

void NetworkFlow::openCountStep()
{
    if (!countStep_) {
        countStep_ = new ComputerCountWindow(context_);
        connect(countStep_, &ComputerCountWindow::countAccepted, this, &NetworkFlow::startWalk);
        connect(countStep_, &ComputerCountWindow::closed, this, &NetworkFlow::closeCountStep);
    }
    refreshWasOn_ = console_ && console_->refreshOn();
    SkinnedFrame::present(countStep_);
    if (console_)
        console_->hide();
}

void NetworkFlow::startWalk(int computerCount)
{
    if (!walk_) {
        walk_ = new SetupWalkWindow(context_);
        connect(walk_, &SetupWalkWindow::walkFinished, this, &NetworkFlow::finishWalk);
        connect(walk_, &SetupWalkWindow::abandoned, this, [this] { SkinnedFrame::present(countStep_); });
    }
    countStep_->hide();
    if (console_) {
        refreshWasOn_ = console_->refreshOn();
        console_->stopRefresh();
    }
    walk_->startWalk(computerCount);
}

void NetworkFlow::finishWalk()
{
    countStep_->hide(); // the count stays typed for the next setup
    if (!console_)
        return;
    console_->resumeRefreshSoon();
    console_->showConfigured();
    SkinnedFrame::present(console_);
}

void NetworkFlow::closeCountStep()
{
    if (!console_)
        return;
    SkinnedFrame::present(console_);
    console_->delayNextRefresh();
    if (refreshWasOn_)
        console_->resumeRefreshSoon();
}

void NetworkFlow::openPicker()
{
    if (!picker_) {
        picker_ = new UserPickerWindow(context_);
        connect(picker_, &UserPickerWindow::computerChosen, this, &NetworkFlow::openWatch);
        connect(picker_, &UserPickerWindow::closed, this, &NetworkFlow::showConsole);
    }
    picker_->open();
    if (console_)
        console_->hide();
}

// A new window each time: it reads what it shows afresh. Closed, it goes and
// the console comes back.
template <typename Window> Window* NetworkFlow::replaceWindow(QPointer<Window>& slot)
{
    delete slot.data();
    auto* window = new Window(context_);
    slot = window;
    connect(window, &Window::closed, this, [this, window] {
        window->deleteLater();
        showConsole();
    });
    return window;
}

void NetworkFlow::openWatch()
{
    closePicture(); // it belongs to the watch replaced
    WatchWindow* watch = replaceWindow(watch_);
    connect(watch, &WatchWindow::pictureRequested, this, &NetworkFlow::openPicture);
    connect(watch, &WatchWindow::pictureDismissed, this, &NetworkFlow::closePicture);
    watch->open();
}

// The viewer on screen shows the new picture; the teacher is not made to
// close it first.
void NetworkFlow::openPicture(const QString& pictureName)
{
    if (!viewer_ || !viewer_->isVisible())
        viewer_ = new PictureViewerWindow(context_.app);
    viewer_->open(pictureName, watch_);
}

void NetworkFlow::closePicture()
{
    if (viewer_)
        viewer_->close(); // deleted on the next turn of the event loop
    viewer_ = nullptr;
}

void NetworkFlow::openRemoteAdministration()
{
    replaceWindow(remoteAdministration_)->open();
    if (console_)
        console_->hide();
}

void NetworkFlow::openReport()
{
    ResultsReportWindow* report = replaceWindow(report_);
    connect(
        report, &ResultsReportWindow::historyRequested, this, [this, report] { emit resultsHistoryRequested(report); });
    report->open();
    if (!console_)
        return;
    console_->hide();
    if (!context_.network.classRead)
        console_->pollNow(); // hidden, it would not poll for the report
}

void NetworkFlow::openAnalysis()
{
    replaceWindow(analysis_)->open();
    if (console_)
        console_->hide();
}
