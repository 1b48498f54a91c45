#pragma once
// The detail viewer of the frame's spread footings without its window: which footings it
// steps through, the texts of its result frame, the Select answer and the drawing.
#include <optional>
#include <string>

#include "common/surface.h"
#include "footing/footingdetail.h"
#include "footing/singlefooting.h"
#include "model/project.h"

namespace dorvek {

// Whether the viewer can open: a committed spread-footing design with a footing in it.
bool HasFootingDetails(const Project& p);
// The footings the viewer steps through: the committed design's groups or columns.
int ViewerFootingCount(const Project& p);

// Back stays at the first footing; Next wraps from the last to the first.
int PreviousFooting(int current);
int NextFooting(int current, int count);

// Select's input box: its prompt, title and proposed entry (the next footing, 1 after
// the last).
std::string SelectFootingPrompt(int count);
inline constexpr const char* kTitleSelectFooting = "เลือกแสดงฐานรากที่";
std::string SelectFootingDefault(int current, int count);
// Select's answer: a whole number 1..count, else nothing.
std::optional<int> ReadSelectedFooting(const std::string& answer, int count);

// The texts of the result frame of footing n (ResultGF).
struct FootingViewerTexts {
    std::string Caption;  // the footing's name
    std::string Size, T;
    FootingStressTexts Rows;
};
FootingViewerTexts ResultGF(const Project& p, int n);

// The figure's values of footing n.
FootingDetail ViewerFootingDetail(const Project& p, int n);
// The drawing of footing n on the viewer's surface (twips, the window's blue): clears it
// and draws the footing (GraphicGF).
void GraphicGF(Surface& s, const Project& p, int n);

}  // namespace dorvek
