#pragma once

#include <QTextBrowser>

// The embedded browser of the reader, help and about windows. Pages are
// decoded by decodePage (Qt's own detection would garble them); names below
// the page's folder match regardless of letter case, like the rest of the
// data folder. A missing page shows a plain message instead of an empty view.
class CourseBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit CourseBrowser(QWidget* parent = nullptr);

    // An HTML page, or a plain text file (".txt") shown as it is.
    void showFile(const QString& path);
    void showMessage(const QString& text);

    QVariant loadResource(int type, const QUrl& name) override;
};

// The text shown in place of a page that does not exist.
QString missingPageText(const QString& path);
