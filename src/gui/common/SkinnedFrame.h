#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QSize>

class AppContext;
class PictureButton;
class QWidget;

// The frame every skinned window shares, composed into the window (a plain
// widget or a dialog alike): no title bar, the painted backdrop with its title
// band, dragging by the background and the areas the window names, centring on
// the screen's available area, and the minimise and close pictures.
class SkinnedFrame : public QObject {
    Q_OBJECT
public:
    SkinnedFrame(QWidget* window, AppContext& context, int titleBandHeight = 0);

    // Areas besides the bare background that move the window when dragged.
    void addDragAreas(const QList<QWidget*>& areas);

    // Adds btnSVER and btnUNLOAD in the top right corner: the first plays the
    // click and minimises, the second emits closeClicked.
    void addCornerButtons();
    PictureButton* minimiseButton() const { return minimise_; }
    PictureButton* closeButton() const { return close_; }

    void centreOnScreen() { centreOnScreen(window_); }
    // The same rule for a window that keeps its title bar and takes no frame.
    static void centreOnScreen(QWidget* window);

    // Shows the window again the way a user expects after it was hidden:
    // never minimised, in front, and active.
    static void present(QWidget* window);

    // Moves `window` to `wanted` when it fits on the screen there, otherwise
    // the nearest place inside the screen's available area.
    static void placeInsideScreen(QWidget* window, QPoint wanted);
    // The largest size `window` can take, its frame aside, and still fit in
    // the screen's available area.
    static QSize roomInsideScreen(const QWidget* window);

signals:
    void closeClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    AppContext& context_;
    int titleBand_;
    class WindowDrag* drag_;
    PictureButton* minimise_ = nullptr;
    PictureButton* close_ = nullptr;
    // Minimised by its picture since its native window was made.
    bool hintsAskIconic_ = false;
};
