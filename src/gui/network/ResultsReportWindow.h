#pragma once

#include "core/network/ResultsReport.h"
#include "gui/network/NetworkContext.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

// The class's results from the console's last poll: one line per computer
// with a mark and the class figures. Prints them, saves them to the results
// history, opens that history, and exports them for a spreadsheet. The
// report is a snapshot taken when the window opens; opened before the
// console's first poll has finished, it waits for that poll instead, and
// nothing can be printed or saved meanwhile.
class ResultsReportWindow : public QWidget {
    Q_OBJECT
public:
    explicit ResultsReportWindow(const NetworkContext& context);

    // Builds the report from the last poll and shows it.
    void open();

    // The console applied a poll: a report still waiting for the class fills.
    void pollApplied();

signals:
    // The viewing copy of the history is ready; this window has hidden itself.
    void historyRequested();
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void addColumnLabels();
    void fill();
    void print();
    void saveToHistory();
    void viewHistory();
    void exportForSpreadsheet();
    void selectFirstLine();

    NetworkContext context_;
    ResultsReport report_;
    QListWidget* list_;
    QLabel* average_;
    QLabel* quality_;
    QLabel* absolute_;
    QList<QPushButton*> reportButtons_; // those that print or save the report
    bool waitingForClass_ = false;
};
