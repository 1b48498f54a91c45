/*
 * Computes and draws the beam check view for one beam line of the results. FindBeamFrame derives
 * the line's direction, length and world window, and PositionAlong maps each node position to a
 * distance along the beam. PlotBeam draws the beam, node numbers and arrows onto a Surface and
 * counts the supports. NodeAtPointer turns a pointer position into a node position on the drawn
 * beam. AskSupportAt asks about a carrying node, updates the line, redraws, and then commits the
 * node record through the project's change call. Node positions run from 1 to NodeCount, the
 * line's two ends.
 */
#include "editors/beamcheck.h"

#include <cmath>
#include <optional>
#include <utility>

#include "common/checked.h"
#include "common/numtext.h"
#include "common/recordchoice.h"
#include "common/runerror.h"
#include "solver/takedown.h"

namespace dorvek {

namespace {

constexpr Colour kBeamColour = Palette::Cyan;
constexpr Colour kArrowColour = Palette::Black;
constexpr Colour kPointedArrowColour = Palette::LightRed;
constexpr double kBeamDepth = 0.1;   // drawn depth of the beam, m
constexpr double kNumberDrop = 0.15;  // node numbers hang this far below the top edge, m
constexpr double kArrowLength = 1;    // m
constexpr double kArrowHead = 0.1;    // m

// An arrow up at the beam's underside: a support.
void supportArrow(Surface& s, double x, double top) {
    const double tip = top - kBeamDepth;
    s.line(x, tip, x, tip - kArrowLength, kArrowColour);
    s.line(x - kArrowHead, tip - kArrowHead, x, tip, kArrowColour);
    s.line(x + kArrowHead, tip - kArrowHead, x, tip, kArrowColour);
}

// An arrow down at the beam's top: a crossing line resting on this one.
void restingArrow(Surface& s, double x, double top, Colour c) {
    s.line(x, top, x, top + kArrowLength, c);
    s.line(x - kArrowHead, top + kArrowHead, x, top, c);
    s.line(x + kArrowHead, top + kArrowHead, x, top, c);
}

}  // namespace

BeamCheckFrame FindBeamFrame(const Project& p, int line) {
    const BeamLine& l = p.results().BeamLines[line];
    BeamCheckFrame f;
    const NodeCoord F = p.model().Nodes[l.NodeNo[1]], G = p.model().Nodes[l.NodeNo[l.NodeCount]];
    // The direction comes from the model coordinates of the first and end node numbers; the length
    // comes from the line's own stored coordinates.
    f.Vertical = F.X == G.X && F.Y != G.Y;
    const NodeCoord a = l.Coords[1], b = l.Coords[l.NodeCount];
    f.Length = std::fabs(f.Vertical ? b.Y - a.Y : b.X - a.X);
    const float L = f.Length;
    // A line of no length (or of no number) gets the smallest window, never none.
    f.WidthTwips = L > 30 ? 12000 : L > 20 ? 10000 : L > 10 ? 8000 : 6000;
    f.Left = -1;
    f.Right = L + 1;
    f.Bottom = 0;
    // For L = 25 m the window is 10000 twips wide, x runs from -1 to 26 and y from 0 to 27 * 3 / 4
    // = 20.25, so the beam's top edge sits at 10.125 m.
    f.Top = (L + 2) * 3 / 4;
    return f;
}

float PositionAlong(const BeamLine& l, const BeamCheckFrame& f, int pos) {
    // The ends are pinned to exactly 0 and L so they meet the ends of the drawn box; interior
    // nodes take a signed difference from the first node's coordinate.
    if (pos == 1) return 0;
    if (pos == l.NodeCount) return f.Length;
    const NodeCoord first = l.Coords[1], c = l.Coords[pos];
    return f.Vertical ? c.Y - first.Y : c.X - first.X;
}

BeamCheckPlot PlotBeam(const Project& p, Surface& s, int line) {
    const BeamLine& l = p.results().BeamLines[line];
    const BeamCheckFrame f = FindBeamFrame(p, line);
    const double top = f.BeamTopY();
    s.clear();
    // The beam box spans 0..L along x and hangs 0.1 m below the top edge.
    s.filledBox(0, top, f.Length, top - kBeamDepth, kBeamColour);
    s.setTextColour(Palette::Black);
    auto number = [&](int pos, double x) { s.textAt(x, top - kNumberDrop, numberText(l.NodeNo[pos])); };
    BeamCheckPlot plot;
    auto symbol = [&](int pos, double x) {
        const int16_t status = l.NodeStatus[pos];
        // A support gets an upward arrow and is counted; a node carrying a crossing line gets a
        // downward arrow; any other status draws no arrow.
        if (IsSupport(status)) {
            supportArrow(s, x, top);
            ++plot.SupportCount;
        } else if (status == kStatusCarries) {
            restingArrow(s, x, top, kArrowColour);
        }
    };
    number(1, 0);
    s.setDrawWidth(2);
    symbol(1, 0);
    // Interior positions 2..NodeCount-1 are placed by PositionAlong; the two ends are drawn
    // separately at 0 and L.
    for (int pos = 2; pos <= l.NodeCount - 1; ++pos) {
        const double x = PositionAlong(l, f, pos);
        number(pos, x);
        symbol(pos, x);
    }
    number(l.NodeCount, f.Length);
    symbol(l.NodeCount, f.Length);
    s.setDrawWidth(1);

    // Two supports is the least that passes. One support gives the too-few hint in red; two or
    // more give the enough hint in blue.
    const bool enough = plot.SupportCount >= 2;
    plot.HintText = kHintSupportCount + numberText(plot.SupportCount) +
                    (enough ? kHintSupportsEnough : kHintSupportsTooFew);
    plot.HintColour = enough ? Rgb{0, 0, 255} : Rgb{255, 0, 0};
    return plot;
}

std::string BeamCheckCaption(const Project& p, int line) {
    std::string caption = kCaptionBeamCheck + numberText(line) + kCaptionBeamCheckSection;
    // The size part is appended only when the section lookup succeeds; a RunError leaves the
    // caption without it.
    try {
        const BeamSectionType& t = BeamLineSection(p, line);
        caption += formatFixed(t.Width, 2) + " x " + formatFixed(t.Depth, 2) + " m";
    } catch (const RunError&) {
        // No such section: nothing to show of it.
    }
    return caption;
}

int NodeAtPointer(const Project& p, int line, double x, double y, double tolerance) {
    const BeamLine& l = p.results().BeamLines[line];
    const BeamCheckFrame f = FindBeamFrame(p, line);
    // The negated comparison also rejects a NaN distance. A pointer more than `tolerance` from the
    // top edge hits nothing, whatever its x.
    if (!(std::fabs(y - f.BeamTopY()) <= tolerance)) return 0;
    auto on = [&](int pos) { return std::fabs(x - PositionAlong(l, f, pos)) <= tolerance; };
    // Positions are tested in order along the line and the first one within tolerance wins, so
    // where two nodes' tolerances overlap the lower position is returned.
    if (on(1)) return 1;
    for (int pos = 2; pos <= l.NodeCount - 1; ++pos)
        if (on(pos)) return pos;
    return on(l.NodeCount) ? l.NodeCount : 0;
}

BeamCheckPlot AskSupportAt(Project& p, Prompt& prompt, Surface& s, int line, int pos) {
    BeamLine& l = p.results().BeamLines[line];
    const BeamCheckFrame f = FindBeamFrame(p, line);
    s.setDrawWidth(2);
    // Only a node carrying a crossing line is highlighted; the redraw by PlotBeam afterwards
    // replaces the red arrow.
    if (l.NodeStatus[pos] == kStatusCarries)
        restingArrow(s, PositionAlong(l, f, pos), f.BeamTopY(), kPointedArrowColour);
    const MsgResult answer = prompt.message(kAskMakeSupport, "B" + numberText(line), MsgIcon::None, MsgButtons::YesNo);
    // The crossing line now carries this one there: the node's new status, stored once the
    // beam is drawn again, so that the listeners are told last.
    std::optional<std::pair<int, uint8_t>> rests;
    // A No answer, or Yes at a node that carries nothing, only redraws. On Yes, the model node
    // status flips between kNodeCrossing and kNodeCrossingRests and any other status is kept as
    // read. The line's status at pos becomes kStatusRests at once, so the redraw shows it.
    if (answer == MsgResult::Yes && l.NodeStatus[pos] == kStatusCarries) {
        const int node = l.NodeNo[pos];
        uint8_t status = p.model().NodeRecords[node].Status;
        if (status == kNodeCrossing)
            status = kNodeCrossingRests;
        else if (status == kNodeCrossingRests)
            status = kNodeCrossing;
        l.NodeStatus[pos] = kStatusRests;
        rests = {node, status};
    }
    const BeamCheckPlot plot = PlotBeam(p, s, line);
    s.setDrawWidth(1);
    if (rests) p.change([&](Model& m) { m.NodeRecords[rests->first].Status = rests->second; });
    return plot;
}

int16_t NextBeamLine(int line, int beamCount) { return FollowingRecord(line, beamCount); }

int16_t SelectedBeamLine(const std::optional<std::string>& answer, int beamCount) {
    const std::optional<int16_t> line = ClampedRecord(answer, beamCount);
    // Cancel or a non-number yields no value and raises a BadConversion RunError instead of
    // returning.
    if (!line) raiseRunError(RunErrorKind::BadConversion, "the answer names no beam line");
    return *line;
}

}  // namespace dorvek
