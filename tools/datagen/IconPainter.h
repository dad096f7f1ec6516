#pragma once

#include <QImage>

// Draws the program's icon, a three-lamp light signal on its mast showing the
// green proceed light, at `size` × `size` pixels on a transparent ground.
QImage paintProgramIcon(int size);

// The course editor's icon: the same signal with a pencil across its foot.
QImage paintEditorIcon(int size);
