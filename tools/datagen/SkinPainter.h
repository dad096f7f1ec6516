#pragma once

#include <QColor>
#include <QImage>
#include <QString>

// The largest caption type, in pixels, that keeps `caption` on one line of a
// plate `width` pixels wide, not above the plate's usual size.
int fittingCaptionSize(const QString& caption, int width, int height);

// Draws a skin button: a rounded plate with its caption, dark or lit, on the
// ground of the window it sits on. The buttons of one window share one caption
// size, so that none looks louder.
QImage paintSkinButton(const QString& caption, int width, int height, const QColor& ground, int captionSize, bool lit);
