/*
 * Reads the committed spread-footing results for the viewer: whether any footing exists, how many
 * there are, and footing n's name, sizes, thickness and stress rows as text.
 */
#include "footing/spread/footingviewer.h"

#include "common/numtext.h"

namespace dorvek {

bool HasFootingDetails(const Project& p) { return p.results().SpreadFootings.exists() && ViewerFootingCount(p) > 0; }

int ViewerFootingCount(const Project& p) { return p.results().SpreadFootings.footingCount(); }

FootingViewerTexts ResultGF(const Project& p, int n) {
    const GroundFootingResult& r = p.results().SpreadFootings.GroundFootingResults[n];
    FootingViewerTexts t;
    t.Caption = r.Name;
    t.Size = formatFixed(r.B, 2) + " x " + formatFixed(r.B, 2);
    t.T = formatFixed(r.T, 3);
    t.Rows = StressResultTexts(r, r.AllowableBearing, r.Q, r.vcb, r.vcp);
    return t;
}

}  // namespace dorvek
