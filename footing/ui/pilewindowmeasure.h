#pragma once
// Wv and Hv of the printed pile-cap sheets as the pile-cap windows measure them, without
// a window: the windows' 8-point font at the screen's 96 dots an inch, 15 twips a pixel.
// Needs a running QGuiApplication (the font database).
#include "footing/sheets/pilesheets.h"

namespace dorvek {

WindowTextMeasure PileWindowTextMeasure();

}  // namespace dorvek
