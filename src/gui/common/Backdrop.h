#pragma once

class QPainter;
class QRect;

// The painted background of the borderless windows: a deep blue panel with a
// lighter title band, the program's own picture rather than a skin file.
namespace backdrop {

void paint(QPainter& painter, const QRect& rect, int titleBandHeight = 0);

} // namespace backdrop
