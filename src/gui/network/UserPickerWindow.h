#pragma once

#include "gui/network/NetworkContext.h"

#include <QWidget>

class ComputerPoller;
class QComboBox;

// Picks the student computer to watch among those that keep an answer log.
class UserPickerWindow : public QWidget {
    Q_OBJECT
public:
    explicit UserPickerWindow(const NetworkContext& context);

    // Shows the window and rebuilds its list; the computers are asked off the
    // window's thread, and those that do not answer in time are left out.
    void open();

    // True while the computers are being asked.
    bool checking() const;

signals:
    // CurrentComputer names the computer to watch.
    void computerChosen();
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void choose();

    NetworkContext context_;
    ComputerPoller* poller_;
    QComboBox* entryList_;
};
