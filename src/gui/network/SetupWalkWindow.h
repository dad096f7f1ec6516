#pragma once

#include "gui/network/NetworkContext.h"

#include <QWidget>

class QLabel;

// The wizard's second step: a walk over computers 1..count asking where each
// one's program lives. The answers go into a draft of the map; the file and
// the map in memory take it together when the walk is over, and neither
// changes when it is abandoned or the file cannot be written.
class SetupWalkWindow : public QWidget {
    Q_OBJECT
public:
    explicit SetupWalkWindow(const NetworkContext& context);

    // Shows the window with a walk over `computerCount` computers at computer 1.
    void startWalk(int computerCount);

signals:
    // The map was written with every computer's folder.
    void walkFinished();
    // Closed by its close box: the walk is abandoned, nothing changed.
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
    NetworkMap draft_;
    int computer_ = 1;
};
