#pragma once
// The beam-line assistants: every column of nodes (equal X) and every row (equal Y) of
// at least two nodes becomes one beam line from end to end. One writes them all at once,
// the other proposes them one at a time on the plan.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/prompt.h"
#include "common/surface.h"
#include "model/project.h"

namespace dorvek {

inline constexpr const char* kAskBeamLine = "เลือกพิกัด คลิก Yes, แก้ไขพิกัด คลิก No, ยกเลิกตัวช่วย คลิก Cancel";
inline constexpr const char* kTitleBeamLine = "จุดเชื่อมต่อของคานที่ ";
inline constexpr const char* kTitleBeamLineEdit = "แก้ไขจุดต่อของคานที่ ";
inline constexpr const char* kPromptBeamFirst = "จุดต่อแรก = ";
inline constexpr const char* kPromptBeamEnd = "จุดต่อปลาย = ";

struct BeamCandidate {
    int16_t First = 0;
    int16_t End = 0;
    bool operator==(const BeamCandidate&) const = default;
};

// The lines the node grid offers, in order: the columns in ascending X, each from its
// lowest to its highest node, then the rows in ascending Y, each from its leftmost to
// its rightmost node. Coordinates are compared exactly; an end point where several nodes
// stand takes the highest number. A node without a position (not a number) is on no line.
std::vector<BeamCandidate> BeamLineCandidates(const Project& p);

// The plain message when the plan offers more lines than the table holds.
std::string TooFewBeamLinesMessage(int needed);

// Writes the first and end node of beam lines 1, 2, ... from the candidates; the lines
// after them, the beam count and the section types stay. When the plan offers more lines
// than BeamCount it says how many are needed and writes nothing (returns false).
bool CheckBeamConnectContinue(Project& p, Prompt& prompt);

// Proposes the candidates one at a time: a light-red band over the plan and a question.
// Yes takes the line; No asks for its first and end node; Cancel, or cancelling a node's
// box (that line keeps its old nodes), ends the assistant. `redraw` is the main window's
// full redraw of the plan on `s`. Writes nothing beyond the table: with more candidates
// than beam lines it says how many are needed instead.
void CheckBeamConnect(Project& p, Prompt& prompt, Surface& s, const std::function<void()>& redraw);

}  // namespace dorvek
