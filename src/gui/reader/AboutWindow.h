#pragma once

#include "gui/reader/ReaderContext.h"

#include <QWidget>

class CourseBrowser;
class QTimer;
class SkinButton;

// About the program and its makers: two fixed pages, and a tune that starts
// a few seconds after the window opens and repeats until it closes.
class AboutWindow : public QWidget {
    Q_OBJECT
public:
    explicit AboutWindow(const ReaderContext& context);

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void startTune();

    ReaderContext context_;
    CourseBrowser* upperPage_;
    CourseBrowser* lowerPage_;
    SkinButton* returnButton_;
    QTimer* tuneDelay_;
};
