#pragma once

#include <QTextBrowser>

// The embedded browser of the reader, help and about windows. Pages are
// decoded by decodePage (Qt's own detection would garble them); names below
// the page's folder match regardless of letter case, like the rest of the
// data folder. A missing or unreadable page shows a plain message naming it
// instead of an empty view.
class CourseBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit CourseBrowser(QWidget* parent = nullptr);

    // An HTML page, or a plain text file (".txt") shown as it is.
    void showFile(const QString& path);
    void showMessage(const QString& text);

    QVariant loadResource(int type, const QUrl& name) override;
};
