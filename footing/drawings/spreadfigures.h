#pragma once
// The spread-footing figures of the footing windows: footing n of the committed design in
// the viewer and the kept design of the one-footing designer, each the detail figure
// (footing/drawings/footingdetail.h) in its window's style, on the windows' blue.
#include "common/surface.h"
#include "footing/drawings/footingdetail.h"
#include "model/project.h"

namespace dorvek {

// The figure's values of footing n of the committed design.
FootingDetail ViewerFootingDetail(const Project& p, int n);
// The drawing of footing n on the viewer's surface (twips, the window's blue): clears it
// and draws the footing (GraphicGF).
void GraphicGF(Surface& s, const Project& p, int n);

// The figure's values of a designed footing.
FootingDetail SingleFootingDetail(const SingleFootingResult& r);
// The designer's drawing on its window's surface (twips, the window's blue): clears it and
// draws the kept design.
void GraphicGN(Surface& s, const SingleFootingResult& r);

}  // namespace dorvek
