#pragma once

#include "gui/network/NetworkContext.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// The wizard's first step: how many student computers the classroom has.
class ComputerCountWindow : public QWidget {
    Q_OBJECT
public:
    explicit ComputerCountWindow(const NetworkContext& context);

signals:
    // A count was accepted; the walk over that many computers follows.
    void countAccepted(int computerCount);
    // Closed by its cancel button or its close box (not when merely hidden).
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void acceptCount();
    void cancel();

    NetworkContext context_;
    QLineEdit* countBox_;
    QLabel* messageLabel_;
};
