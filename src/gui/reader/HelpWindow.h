#pragma once

#include "gui/reader/ReaderContext.h"

#include <QWidget>

class CourseBrowser;
class SkinButton;

// The help window: one document in a browser and a return button. Which
// document depends on who opened it; where closing it leads is the
// opener's business.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    enum class Document {
        ProgramHelp,    // from the main menu
        NetworkHelp,    // from the network console
        ResultsHistory, // the viewing copy the results report made of the history
    };

    HelpWindow(const ReaderContext& context, Document document);

signals:
    void closed();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void layOut(bool atLoad);

    ReaderContext context_;
    CourseBrowser* browser_;
    SkinButton* returnButton_;
};
