#pragma once

#include "core/common/Result.h"
#include "core/reader/ContentsFile.h"
#include "gui/reader/ReaderContext.h"

#include <QWidget>

class QLabel;
class QTreeWidget;
class SkinButton;
class SkinSet;
class SkinnedFrame;

// The course's table of contents as a tree: the course, its sections and
// their chapters and paragraphs. The student chooses a page or the bookmark,
// which becomes the reader's current page. Hidden, the window keeps the tree
// as the student left it; closed, it is gone.
class ContentsWindow : public QWidget {
    Q_OBJECT
public:
    explicit ContentsWindow(const ReaderContext& context);

    // Reads the contents file and builds the tree. Lines the table has no
    // room for are reported and left out.
    Status load();

signals:
    // The reader's current page is now the chosen one.
    void pageChosen();
    void cancelled();
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    SkinButton* addButton(const char* name, const QString& bitmap, const QString& caption, const QString& hint);
    void buildTree();
    void openSelected();
    void openBookmark();
    void cancel();

    ReaderContext context_;
    SkinnedFrame* frame_;
    SkinSet* skins_;
    ContentsFile contents_;

    QLabel* titlePicture_;
    QTreeWidget* tree_;
    SkinButton* openButton_;
    SkinButton* bookmarkButton_;
    SkinButton* cancelButton_;
    QLabel* hintLine_;
};
