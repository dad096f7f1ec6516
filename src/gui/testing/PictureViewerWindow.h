#pragma once

#include "core/testing/PictureZoom.h"

#include <QWidget>

#include <memory>

class AppContext;
class QLabel;
class QPushButton;
class QTimer;

// The picture of a test question in a small window of its own, zoomable in
// steps of ten percent up to what the screen holds, with a caption that runs
// round.
class PictureViewerWindow : public QWidget {
    Q_OBJECT
public:
    explicit PictureViewerWindow(AppContext& context);
    ~PictureViewerWindow() override;

    // Loads the question picture `pictureName` (from the data's jpg folder,
    // without ".jpg") and shows the window beside `owner`, inside the screen
    // and above `owner`, whose keyboard it leaves alone.
    void open(const QString& pictureName, QWidget* owner);

    int zoomPercent() const { return zoom_ ? zoom_->percent() : 0; }

public slots:
    // One step of the running caption; the timer's handler, which tests call.
    void scrollCaption();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPixmap loadPicture() const;
    void layOut();
    void zoomOut();
    void zoomIn();
    void toggleZoom();

    AppContext& context_;
    QLabel* picture_;
    QPushButton* zoomOutButton_;
    QPushButton* zoomInButton_;
    QTimer* captionTimer_;
    QString pictureName_;
    std::unique_ptr<PictureZoom> zoom_;
    QString captionText_;
};
