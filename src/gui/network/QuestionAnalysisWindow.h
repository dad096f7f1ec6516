#pragma once

#include "core/network/LiveValues.h"
#include "core/network/QuestionAnalysis.h"
#include "gui/network/NetworkContext.h"

#include <QWidget>

#include <chrono>

class ComputerPoller;
class QLabel;
class QTimer;
class WrongAnswerChart;

// Which questions the class answers wrongly most, worst first, as bars. It
// reads every configured computer's answer log off the window's thread and
// follows the class live: every poll while the window is shown updates it.
class QuestionAnalysisWindow : public QWidget {
    Q_OBJECT
public:
    explicit QuestionAnalysisWindow(const NetworkContext& context);

    // Shows the window; the first read follows in 100 ms.
    void open();

    // How the computers' files are read; tests make computers hang.
    void useRemoteReads(RemoteFileReader reader, std::chrono::milliseconds timeout);

    // True from a read's start until its results are shown.
    bool reading() const;

public slots:
    void refreshTick(); // Timer1

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void applyReads(const QList<remote::Result>& results);
    void exportForSpreadsheet();

    NetworkContext context_;
    questionanalysis::ClassAnalysis analysis_;
    ComputerPoller* poller_ = nullptr;
    RemoteFileReader reader_ = readAnswerLogFile;
    QLabel* testLabel_;
    WrongAnswerChart* chart_;
    QLabel* coverageLabel_;
    QTimer* refreshTimer_;
};
