#pragma once

#include "core/network/AdditionalSettings.h"
#include "gui/network/NetworkContext.h"

#include <QWidget>

class ComputerPoller;
class QButtonGroup;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The two test settings of the whole classroom: the minutes allowed per answer
// and whether errors are shown after a test. Applying writes them here, then
// on every computer of the network map, off the window's thread; the window
// stays open and tells which computers were not reached.
class AdditionalSettingsWindow : public QWidget {
    Q_OBJECT
public:
    explicit AdditionalSettingsWindow(const NetworkContext& context);

    // True while the settings are being written to the other computers.
    bool isDistributing() const;

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildAnswerTimeGroup(QVBoxLayout* layout);
    void buildErrorDisplayGroup(QVBoxLayout* layout);
    void showSettings();
    void apply();
    void showUnreached(const QList<int>& computers);

    NetworkContext context_;
    AdditionalSettings settings_;
    QButtonGroup* answerTimes_;
    QButtonGroup* errorDisplays_;
    QLabel* unreachedLine_;
    QPushButton* applyButton_;
    QPushButton* returnButton_;
    ComputerPoller* distribution_;
};
