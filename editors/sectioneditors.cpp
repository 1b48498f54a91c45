/*
 * Builds the beam-section and column-section tables from the shared column builders, with two
 * additions. Cover columns put a default in place of a cover not above 0 when the grid is filled.
 * Column-section sizes are rounded to their shown decimals as they are typed. Each row's Check
 * requires every size and cover above 0, and each cover below both sides.
 */
#include "editors/sectioneditors.h"

#include "common/checked.h"
#include "common/numtext.h"

namespace dorvek {

namespace {

// A cover column: a cover not above 0 becomes `fallback` in the model when its cell is
// filled.
EditorColumn coverColumn(std::string header, int width, SingleField field, float fallback) {
    EditorColumn c = SingleColumn(std::move(header), width, 3, field);
    // The hook writes the model and returns true only when it replaced the cover; a NaN or
    // negative cover is replaced too, since only cover > 0 keeps it.
    c.Fill = [write = field.Write, fallback](Model& m, int i) {
        float& cover = write(m, i);
        if (cover > 0) return false;
        cover = fallback;
        return true;
    };
    return c;
}

// A column of the column sections: the typed number rounded to the shown decimals.
EditorColumn roundedColumn(EditorColumn c, int decimals) {
    c.Entry = [decimals](std::string_view t) {
        // The typed number is written as fixed text at the column's decimals and read back, then
        // narrowed to 32 bits. The stored value is therefore what that text reads, and toSingle
        // raises on a value that does not fit.
        return static_cast<double>(toSingle(EntryNumber(formatFixed(EntryNumber(t), decimals))));
    };
    return c;
}

}  // namespace

TableEditorSetup BeamSectionEditorSetup() {
    TableEditorSetup s;
    s.Count = [](const Project& p) { return p.model().Heading.BeamSecTypeCount; };
    s.Columns = {
        NumberColumn("หน้าตัดที่", 900),
        SingleColumn("ความกว้าง (m)", 1350, 2, [](auto& m, int i) -> auto& { return m.BeamSectionTypes[i].Width; }),
        SingleColumn("ความลึก (m)", 1350, 2, [](auto& m, int i) -> auto& { return m.BeamSectionTypes[i].Depth; }),
        coverColumn("ระยะหุ้มเหล็กเสริมบน (m)", 2000,
                    [](auto& m, int i) -> auto& { return m.BeamSectionTypes[i].TopCover; }, kDefaultBeamCover),
        coverColumn("ระยะหุ้มเหล็กเสริมล่าง (m)", 2000,
                    [](auto& m, int i) -> auto& { return m.BeamSectionTypes[i].BottomCover; }, kDefaultBeamCover),
    };
    s.Check = [](const Project& p, int i) -> std::optional<std::string> {
        const BeamSectionType& t = p.model().BeamSectionTypes[i];
        // The negated test also refuses a NaN in any of the four fields.
        if (!(t.Width > 0 && t.Depth > 0 && t.TopCover > 0 && t.BottomCover > 0)) return kMsgBeamSectionSizes;
        // Each cover is checked against both width and depth: width 0.20, depth 0.50 with a top
        // cover of 0.20 is refused.
        if (t.TopCover >= t.Width || t.TopCover >= t.Depth || t.BottomCover >= t.Width || t.BottomCover >= t.Depth)
            return kMsgBeamSectionCover;
        return std::nullopt;
    };
    return s;
}

TableEditorSetup ColumnSectionEditorSetup() {
    TableEditorSetup s;
    s.FillByRow = true;
    s.Count = [](const Project& p) { return p.model().Heading.ColSecTypeCount; };
    const SingleField a = [](auto& m, int i) -> auto& { return m.ColumnSectionTypes[i].SideA; };
    const SingleField b = [](auto& m, int i) -> auto& { return m.ColumnSectionTypes[i].SideB; };
    const SingleField cover = [](auto& m, int i) -> auto& { return m.ColumnSectionTypes[i].Cover; };
    s.Columns = {
        NumberColumn("หน้าตัดที่", 1200),
        roundedColumn(SingleColumn("ระยะ a (m)", 1200, 2, a), 2),
        roundedColumn(SingleColumn("ระยะ b (m)", 1200, 2, b), 2),
        roundedColumn(coverColumn("ระยะหุ้มเหล็กเสริม (m)", 1950, cover, kDefaultColumnCover), 3),
    };
    s.Check = [](const Project& p, int i) -> std::optional<std::string> {
        const ColumnSectionType& t = p.model().ColumnSectionTypes[i];
        if (!(t.SideA > 0 && t.SideB > 0 && t.Cover > 0)) return kMsgColumnSectionSizes;
        if (t.Cover >= t.SideA || t.Cover >= t.SideB) return kMsgColumnSectionCover;
        return std::nullopt;
    };
    return s;
}

}  // namespace dorvek
