#pragma once
// The pointing-hand cursor of slab-corner picking and of the beam check view's edit mode,
// drawn for this program.
#include <QCursor>
#include <QPixmap>

namespace dorvek {

// A 32 x 32 hand pointing up; the hot spot is the tip of the index finger.
QPixmap HandCursorPixmap();
QCursor HandCursor();

}  // namespace dorvek
