#pragma once

#include "gui/reader/ReaderContext.h"
#include "gui/reader/ReaderFaces.h"

#include <QHash>
#include <QWidget>

class CourseBrowser;
class QPushButton;
class QStatusBar;

// The reader: one course page at a time, stepping through the paragraphs in
// the order of the contents, with the student's bookmark. A new reader opens
// on the reader state's current page each time it is shown.
class ReaderWindow : public QWidget {
    Q_OBJECT
public:
    explicit ReaderWindow(const ReaderContext& context);

signals:
    // The student wants another page from the contents; the reader stays
    // open until someone closes it.
    void contentsRequested();
    void closed();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* addButton(const char* name, int leftTwips, int widthTwips, readerfaces::Face face,
        const QString& toolTip, const QString& hint);
    void layOut(bool atLoad);
    void showCurrentPage();
    void step(bool forward);
    void bookmarkThisPage();
    void goToBookmark();

    ReaderContext context_;
    QHash<QObject*, QString> hints_;

    QPushButton* previousButton_;
    QPushButton* nextButton_;
    QPushButton* layBookmarkButton_;
    QPushButton* goToBookmarkButton_;
    QPushButton* contentsButton_;
    QPushButton* exitButton_;
    CourseBrowser* browser_;
    QStatusBar* statusBar_;
};
