#pragma once

#include <QString>

#include <climits>

// The zoom rule of the picture viewer, in twips: the picture at a percentage
// of its own size, the window fitted around it, two buttons below it. The
// window never grows past the room it is given (the screen's), so zooming in
// stops at the largest step that still fits.
class PictureZoom {
public:
    static constexpr int kStartPercent = 50;
    static constexpr int kFloorPercent = 30;

    PictureZoom(int naturalWidth, int naturalHeight);

    int percent() const { return percent_; }
    bool canZoomOut() const { return zoomOutEnabled_; }
    bool canZoomIn() const { return zoomInEnabled_ && fits(percent_ + 10, true); }

    // The largest window (without its frame) there is room for. A window
    // already larger comes down to the largest step that fits, never below
    // the floor.
    void fitWithin(int clientWidth, int clientHeight);

    void zoomOut();
    void zoomIn();
    void toggle(); // double click: 100 (or the largest step that fits) <-> 30

    struct Layout {
        int pictureWidth;
        int pictureHeight;
        int clientWidth; // the window without its frame
        int clientHeight;
        int buttonTop;
        int buttonWidth;
        int buttonHeight;
        int zoomInLeft;
        QString zoomOutCaption;
        QString zoomInCaption;
    };
    Layout layout() const { return layoutAt(percent_, stepped_); }

private:
    Layout layoutAt(int percent, bool stepped) const;
    bool fits(int percent, bool stepped) const;
    // The largest step from the floor up to `ceiling` that fits, or the floor.
    int largestFitting(int ceiling) const;

    int naturalWidth_;
    int naturalHeight_;
    int roomWidth_ = INT_MAX;
    int roomHeight_ = INT_MAX;
    int percent_ = kStartPercent;
    bool zoomOutEnabled_ = true;
    bool zoomInEnabled_ = true;
    bool stepped_ = false; // any zoom step since opening: the window grows by a margin
};

// The caption moves one character to the left per step, round and round.
QString scrollCaption(const QString& caption);

QString pictureCaptionText();
