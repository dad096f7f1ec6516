#pragma once

#include "gui/network/NetworkContext.h"

#include <QObject>
#include <QPointer>

class AdditionalSettingsWindow;
class ComputerCountWindow;
class ComputerSetupWindow;
class NetworkConsoleWindow;
class PictureViewerWindow;
class QuestionAnalysisWindow;
class RemoteAdministrationWindow;
class ResultsReportWindow;
class SetupWalkWindow;
class UserPickerWindow;
class WatchWindow;

// Which network window follows which: the console, the setup windows it
// leads to and their hand-offs of the console's refresh, and the user watch.
class NetworkFlow : public QObject {
    Q_OBJECT
public:
    explicit NetworkFlow(const NetworkContext& context, QObject* parent = nullptr);
    ~NetworkFlow() override;

    // Opens the console (a new one unless it is open already).
    void openConsole();

    // Opens the classroom's test settings (the same window while it is open).
    void openAdditionalSettings();

    NetworkConsoleWindow* console() const;

signals:
    // The console or the settings closed: the administration window comes back.
    void administrationRequested();
    // The console's help button: the help window shows the network help over it.
    void consoleHelpRequested(QWidget* console);
    // The results report's history button: the help window shows the
    // history's viewing copy and returns to the report.
    void resultsHistoryRequested(QWidget* report);

private:
    void openSetup();
    void openCountStep();
    void startWalk(int computerCount);
    void finishWalk();
    void closeCountStep();
    void openPicker();
    void openWatch();
    void openPicture(const QString& pictureName);
    void closePicture();
    void openRemoteAdministration();
    void openReport();
    void openAnalysis();
    template <typename Window> Window* replaceWindow(QPointer<Window>& slot);
    void showConsole();

    NetworkContext context_;
    QPointer<NetworkConsoleWindow> console_;
    QPointer<ComputerCountWindow> countStep_;
    QPointer<SetupWalkWindow> walk_;
    QPointer<ComputerSetupWindow> computerSetup_;
    QPointer<UserPickerWindow> picker_;
    QPointer<WatchWindow> watch_;
    QPointer<PictureViewerWindow> viewer_; // the watched question's picture
    QPointer<RemoteAdministrationWindow> remoteAdministration_;
    QPointer<ResultsReportWindow> report_;
    QPointer<QuestionAnalysisWindow> analysis_;
    QPointer<AdditionalSettingsWindow> settings_;
    bool refreshWasOn_ = false; // the console's refresh when the walk began
};
