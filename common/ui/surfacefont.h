#pragma once
// The faces the drawings name, as this system draws them: a named face that is not
// installed here is drawn in an installed one of the same kind, scaled to the room the
// layouts were made for. The screen, the printer and the windows' own texts all take
// their fonts from here.
#include <QFont>

#include "common/surface.h"

namespace dorvek {

// The font a face name and size stand for on this system. A face the program names that
// is not installed here is replaced by an installed one of the same kind, scaled so that
// it takes the room the layouts were made for.
QFont surfaceFont(const FontSpec& wanted);

}  // namespace dorvek
