#pragma once
// What the DORVEK-RC About box shows, and the program's icon.
#include <QPixmap>

#include "common/ui/frmAbout.h"

namespace dorvek {

AboutLabels DorvekAboutLabels();

// The program icon, drawn here: a concrete frame (slab, beam, two columns on footings)
// on a blue tile; `size` in pixels.
QPixmap DorvekIcon(int size);

}  // namespace dorvek
