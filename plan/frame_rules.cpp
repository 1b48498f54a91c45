/*
 * Builds and checks the display frame typed into the dialog. The three edges are read as leading
 * numbers and the top comes from the 4:3 rule. The frame is rejected when a read fails or when its
 * plan window, one metre taller below and above, passes kMaxPlanEdge. EdgeText turns an edge back
 * into short text.
 */
#include "plan/frame_rules.h"

#include <charconv>
#include <cmath>

#include "common/checked.h"
#include "common/numtext.h"
#include "common/runerror.h"

namespace dorvek {

double FourThreeTop(double left, double right, double bottom) {
    // Measured from the bottom edge, so the rule holds wherever the window lies.
    return bottom + 0.75 * (right - left);
}

WindowEdges PlanWindowOf(const WindowEdges& frame) {
    WindowEdges w = frame;
    // The widening is done in double and brought back through toSingle, so the window edges stay
    // float.
    w.YB = toSingle(static_cast<double>(frame.YB) - 1.0);
    w.YT = toSingle(static_cast<double>(frame.YT) + 1.0);
    return w;
}

std::optional<WindowEdges> DisplayFrameFromText(std::string_view left, std::string_view right,
                                                std::string_view bottom) {
    WindowEdges f;
    try {
        f.XL = toSingle(readLeadingNumber(left));
        f.XR = toSingle(readLeadingNumber(right));
        f.YB = toSingle(readLeadingNumber(bottom));
        // The negated comparison also rejects a NaN edge, and an equal pair would give a frame of
        // zero height.
        if (!(f.XR > f.XL)) return std::nullopt;
        f.YT = toSingle(FourThreeTop(f.XL, f.XR, f.YB));
        const WindowEdges w = PlanWindowOf(f);
        // Example: XL 0, XR 40 and YB 0 give YT 30 and a window from -1 to 31 in y, so all four
        // edges pass the 32767 limit.
        for (float e : {w.XL, w.XR, w.YB, w.YT})
            if (std::fabs(e) > kMaxPlanEdge) return std::nullopt;
    } catch (const RunError&) {
        return std::nullopt;
    }
    return f;
}

std::string EdgeText(float value) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    std::string s(buf, r.ptr);
    // std::to_chars writes negative zero as "-0", and that is shown as "0".
    if (s == "-0") s = "0";
    return s;
}

}  // namespace dorvek
