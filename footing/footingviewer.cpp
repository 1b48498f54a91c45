/*
 * Supplies the spread-footing viewer's data without its window: whether it can open, how many
 * footings it steps through, the result-frame texts of footing n, and the footing's drawing.
 * ResultGF and ViewerFootingDetail both read GroundFootingResults[n] directly, so callers keep n
 * inside ViewerFootingCount. GraphicGF clears the surface before drawing, so each call replaces
 * the previous figure.
 */
#include "footing/footingviewer.h"

#include "common/numtext.h"

namespace dorvek {

// exists() is tested first, so footingCount() is only asked of a committed design.
bool HasFootingDetails(const Project& p) { return p.SpreadFootings.exists() && ViewerFootingCount(p) > 0; }

int ViewerFootingCount(const Project& p) { return p.SpreadFootings.footingCount(); }

FootingViewerTexts ResultGF(const Project& p, int n) {
    const GroundFootingResult& r = p.SpreadFootings.GroundFootingResults[n];
    FootingViewerTexts t;
    t.Caption = r.Name;
    // Both sides print B, since a committed footing is square.
    t.Size = formatFixed(r.B, 2) + " x " + formatFixed(r.B, 2);
    t.T = formatFixed(r.T, 3);
    // The stress rows are built from the footing's allowable bearing, its pressure Q and its two
    // allowable shear stresses.
    t.Rows = StressResultTexts(r, r.AllowableBearing, r.Q, r.vcb, r.vcp);
    return t;
}

FootingDetail ViewerFootingDetail(const Project& p, int n) {
    const GroundFootingResult& r = p.SpreadFootings.GroundFootingResults[n];
    FootingDetail f;
    f.SideX = f.SideY = r.B;
    f.ColumnX = r.C1;
    f.ColumnY = r.C2;
    f.Thickness = r.T;
    f.Cover = r.Cover;
    f.BarsX = r.nX;
    f.BarsY = r.nY;
    f.LongBarType = r.LongBarType;
    f.LongBarDia = r.LongBarDia;
    f.ShortBarType = r.ShortBarType;
    f.ShortBarDia = r.ShortBarDia;
    return f;
}

void GraphicGF(Surface& s, const Project& p, int n) {
    const FootingDetail f = ViewerFootingDetail(p, n);
    s.setPageScale(PageUnit::Twips);
    s.setBackground(kFootingDetailBackground);
    s.clear();
    DrawFootingDetail(s, ViewerDetailStyle(), f);
}

}  // namespace dorvek
