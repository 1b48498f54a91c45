#pragma once
// The detail viewer of the frame's spread footings without its window: which footings it
// steps through and the texts of its result frame. It steps and selects as the pile-cap
// viewer does (footing/shared/viewerstepping.h); its drawing is GraphicGF
// (footing/drawings/spreadfigures.h).
#include <string>

#include "footing/spread/singlefooting.h"
#include "model/project.h"

namespace dorvek {

// Whether the viewer can open: a committed spread-footing design with a footing in it.
bool HasFootingDetails(const Project& p);
// The footings the viewer steps through: the committed design's groups or columns.
int ViewerFootingCount(const Project& p);

// The texts of the result frame of footing n (ResultGF).
struct FootingViewerTexts {
    std::string Caption;  // the footing's name
    std::string Size, T;
    FootingStressTexts Rows;
};
FootingViewerTexts ResultGF(const Project& p, int n);

}  // namespace dorvek
