/*
 * Builds the detail-figure values of a spread footing, either from the project's committed footing
 * results or from a one-footing designer result, and draws them. Each Graphic function sets twips,
 * the detail background and a clear before it calls DrawFootingDetail. The two functions differ
 * only in their source record and in the style they pass.
 */
#include "footing/drawings/spreadfigures.h"

namespace dorvek {

FootingDetail ViewerFootingDetail(const Project& p, int n) {
    // n indexes GroundFootingResults directly; the caller keeps it in range.
    const GroundFootingResult& r = p.results().SpreadFootings.GroundFootingResults[n];
    FootingDetail f;
    // A committed footing carries one side B, so the figure is always square.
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

FootingDetail SingleFootingDetail(const SingleFootingResult& r) {
    FootingDetail f;
    f.SideX = r.SideX;
    f.SideY = r.SideY;
    f.ColumnX = r.ColumnSideX;
    f.ColumnY = r.ColumnSideY;
    f.Thickness = r.Thickness;
    f.Cover = r.Cover;
    f.BarsX = r.nX;
    f.BarsY = r.nY;
    f.LongBarType = r.LongBarType;
    f.LongBarDia = r.LongBarDia;
    f.ShortBarType = r.ShortBarType;
    f.ShortBarDia = r.ShortBarDia;
    return f;
}

void GraphicGN(Surface& s, const SingleFootingResult& r) {
    s.setPageScale(PageUnit::Twips);
    s.setBackground(kFootingDetailBackground);
    s.clear();
    // The style follows r.Rectangular, while the viewer always uses ViewerDetailStyle.
    DrawFootingDetail(s, DesignerDetailStyle(r.Rectangular), SingleFootingDetail(r));
}

}  // namespace dorvek
