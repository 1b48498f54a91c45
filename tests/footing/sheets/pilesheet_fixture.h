#pragma once
// Caps and text measures of the printed pile-cap sheets' tests, as the goldens of
// tests/data/pilesheets were worked with: on the printer a code-page character is 0.7
// pixel a point wide and a line as many pixels high as the font has points (10 pt: 105
// twips a character, H = 150); on the window Wv is 80 twips a character and Hv 195.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "common/codepage.h"
#include "model/project.h"
#include "common/recording_surface.h"
#include "footing/sheets/pilesheets.h"
#include "tests/support/drawing_golden.h"

namespace dorvek::test {

inline TextExtent SheetPrinterMetrics(const std::string& utf8, const FontSpec& font) {
    return TextExtent{0.7 * font.points * cp874Length(utf8), font.points, 0.8 * font.points};
}

inline WindowTextMeasure SheetWindowMeasure() {
    return {[](const std::string& t) { return 80.0 * cp874Length(t); }, [](const std::string&) { return 195.0; }};
}

// An A4 page at 96 dpi with the printer measures above.
inline RecordingSurface SheetPage() {
    RecordingSurface s(794, 1123);
    s.setTextMetrics(SheetPrinterMetrics);
    return s;
}

inline PileFootingResult SheetCap(int piles, float colA, float colB) {
    PileFootingResult r;
    r.Name = "F3";
    r.PileCount = static_cast<int16_t>(piles);
    r.Bars = 8;
    r.ColA = colA;
    r.ColB = colB;
    r.PileType = "I-18 (0.18 x 0.18 x 12.00 m)";
    r.PileSafeLoad = 7.5f;
    r.PileSize = 0.18f;
    r.EdgeDist = 0.20f;
    r.TieText = "2ป-RB 6 mm @ 0.10 m";
    r.Status = PileCapStatus::Designed;
    return r;
}

// A project whose published pile-cap run holds `caps` as caps 1.., its tables sized for
// `columns` columns, and the names of a heading and of the footing sheets.
inline Project ProjectWithCaps(const std::vector<PileFootingResult>& caps, int columns) {
    Project p;
    p.change([&](Model& m) {
        m.Heading.ProjectName = fixedText("อาคาร A", kProjectNameLength);
        m.Heading.EngineerName = fixedText("Somchai", kEngineerNameLength);
    });
    p.session().Footing.FootingProject = "Project01";
    p.session().Footing.FootingEngineer = "Noname";
    p.session().Footing.FootingName = "F1";
    PileCapRun& run = p.results().PileCaps;
    run.ColumnCount = static_cast<int16_t>(columns);
    run.PileFootingColumns.reset(columns);
    run.PileFootingResults.reset(columns);
    for (std::size_t k = 0; k < caps.size(); ++k) run.PileFootingResults[static_cast<long long>(k) + 1] = caps[k];
    return p;
}

// A recorded drawing against its golden, primitive by primitive in any order: each
// primitive carries its own colour and pen width, so the order adds nothing to check.
inline std::string SortedLines(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    std::sort(lines.begin(), lines.end());
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

inline void ExpectSheetGolden(const std::string& name, const std::vector<Primitive>& prims) {
    const std::string path = std::string(DORVEK_TEST_DATA) + "/pilesheets/" + name;
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "missing golden " << path;
    std::stringstream want;
    want << in.rdbuf();
    const std::string got = SortedLines(test::describeDrawing(prims)), expected = SortedLines(want.str());
    if (got == expected) return;
    // The first primitive drawn but not in the golden, and the first of the golden not drawn.
    std::vector<std::string> g, w, onlyDrawn, onlyGolden;
    std::istringstream gs(got), ws(expected);
    for (std::string l; std::getline(gs, l);) g.push_back(l);
    for (std::string l; std::getline(ws, l);) w.push_back(l);
    std::set_difference(g.begin(), g.end(), w.begin(), w.end(), std::back_inserter(onlyDrawn));
    std::set_difference(w.begin(), w.end(), g.begin(), g.end(), std::back_inserter(onlyGolden));
    ADD_FAILURE() << path << ": " << onlyDrawn.size() << " drawn not in the golden"
                  << (onlyDrawn.empty() ? "" : ", first: " + onlyDrawn.front()) << "; " << onlyGolden.size()
                  << " in the golden not drawn" << (onlyGolden.empty() ? "" : ", first: " + onlyGolden.front());
}

}  // namespace dorvek::test
