#pragma once
// The beam diagrams of one beam line, drawn in pixels on a surface of the window's size:
// the free-body diagram at the top, the shear-force diagram below it and the
// bending-moment diagram at the bottom, with the title and the band labels. Each diagram
// is first built from the run's tables (which may raise RunError when they do not hold
// what it reads), then drawn; drawing itself cannot fail.
#include <optional>
#include <string>

#include "common/surface.h"
#include "model/project.h"
#include "results/freebody.h"
#include "results/shearmoment.h"

namespace dorvek {

inline constexpr const char* kBeamDiagramCaption = "FBD, SFD และ BMD ของคาน";
inline constexpr const char* kBeamTitle = "คานหมายเลข ";
inline constexpr const char* kLabelFreeBody = "FBD ";
inline constexpr const char* kLabelShear = "SFD  (T)";
inline constexpr const char* kLabelMoment = "BMD  (T-m)";
inline constexpr const char* kTitleChooseBeam = "เลือกแสดงกราฟิกคาน";

// What one redraw shows of a line: its diagrams, built before anything is drawn.
struct BeamDiagrams {
    FreeBodyDiagram freeBody;
    ShearMomentDiagrams shearMoment;
};
// Raises RunError when the line's tables do not hold what the diagrams read.
BeamDiagrams BuildBeamDiagrams(const Project& p, int line, const DiagramBand& band);

// The title "คานหมายเลข  n" in 16 points centred on the left nine tenths, one text
// height above the bottom, then the three band labels in 8 points.
void DrawTitleAndLabels(Surface& s, int line, const DiagramBand& band);

// The drawing procedures of the window, each for beam line `line` on a surface of
// `width` x `height` pixels: the free-body diagram with the title and the band labels,
// the shear-force diagram, the bending-moment diagram. They raise RunError as the
// builders do.
void PlotBeamAnalysis(Surface& s, const Project& p, int line, int width, int height);
void PlotShear(Surface& s, const Project& p, int line, int width, int height);
void PlotMoment(Surface& s, const Project& p, int line, int width, int height);

// The redraw of the window on a surface of `width` x `height` pixels: clears it white,
// brings `currentBeam` into 1..BeamCount and draws that line's three diagrams, the
// title and the band labels. Without beam lines only the band labels are drawn; while
// ResultsValid is clear, or when the line's tables cannot be read, the title, the band
// labels and the line "กรุณาคำนวณก่อนครับ" instead of the diagrams. Returns the line
// shown (the clamped `currentBeam`).
int RedrawBeamDiagrams(Surface& s, const Project& p, int currentBeam, int width, int height);


}  // namespace dorvek
