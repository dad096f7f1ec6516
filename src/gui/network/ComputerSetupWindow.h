#pragma once

#include "gui/network/NetworkContext.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

// Changes where one computer's program lives, or restarts the whole setup.
class ComputerSetupWindow : public QWidget {
    Q_OBJECT
public:
    explicit ComputerSetupWindow(const NetworkContext& context);

    // Shows the window with the list of the map's computers, the first chosen.
    void open();

signals:
    // One computer's folder was changed and the map rewritten.
    void mapChanged();
    void fullSetupRequested();
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    int selectedComputer() const;
    void showFolder();
    void changeComputer();

    NetworkContext context_;
    QComboBox* computerList_;
    QLabel* folderLabel_;
    QPushButton* changeButton_;
};
