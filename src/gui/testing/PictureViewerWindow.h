#pragma once

#include "core/testing/PictureZoom.h"
#include "gui/testing/TestingContext.h"

#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;
class QTimer;

// The picture of a test question in a small window of its own, zoomable in
// steps of ten percent, with a caption that runs round.
class PictureViewerWindow : public QWidget {
    Q_OBJECT
public:
    explicit PictureViewerWindow(const TestingContext& context);
    ~PictureViewerWindow() override;

    // Loads the picture named by the run's pictureName and shows the window
    // beside `owner`, inside the screen.
    void open(QWidget* owner);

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

    TestingContext context_;
    QLabel* picture_;
    QPushButton* zoomOutButton_;
    QPushButton* zoomInButton_;
    QTimer* captionTimer_;
    QString pictureName_;
    std::unique_ptr<PictureZoom> zoom_;
    QString captionText_;
};
