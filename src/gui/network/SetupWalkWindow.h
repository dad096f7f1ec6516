#pragma once

#include "gui/network/NetworkContext.h"

#include <QWidget>

class QLabel;

// The wizard's second step: a walk over computers 1..count asking where each
// one's program lives. Nothing is written until the walk is over.
class SetupWalkWindow : public QWidget {
    Q_OBJECT
public:
    explicit SetupWalkWindow(const NetworkContext& context);

    // Shows the window with the walk at computer 1.
    void startWalk();

signals:
    // The map was written with every computer's folder.
    void walkFinished();
    // Closed by its close box: the walk is abandoned, nothing written.
    void abandoned();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void locate();
    void skip();
    void advance();
    void askAbout(int computer);

    NetworkContext context_;
    QLabel* questionLabel_;
    int computer_ = 1;
};
