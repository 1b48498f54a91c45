// The printed pile-cap sheets through the printer surface, written as PDF files of one
// page each, with the windows' text measures of this machine. DORVEK_SCREENSHOTS=<folder>
// keeps the files there for a person to look at.
#include <gtest/gtest.h>

#include "common/codepage.h"
#include "common/ui/qtprint.h"
#include "footing/sheets/pilesheetprint.h"
#include "footing/ui/pilewindowmeasure.h"
#include "tests/footing/sheets/pilesheet_fixture.h"
#include "tests/support/pdf_file.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screenshots.h"

namespace dorvek {
namespace {

// Cap k on k piles (cap 1 with 8 bars, cap 6 with 16), columns of three shapes.
Project SmallCaps() {
    const float sides[][2] = {{0.3f, 0.3f}, {0.3f, 0.4f}, {0.4f, 0.3f}, {0.3f, 0.3f}, {0.3f, 0.4f}, {0.4f, 0.3f}};
    std::vector<PileFootingResult> caps;
    for (int k = 1; k <= 6; ++k) {
        caps.push_back(test::SheetCap(k == 6 ? 1 : k, sides[k - 1][0], sides[k - 1][1]));
        caps.back().Name = "F" + std::to_string(k);
    }
    caps[5].Bars = 16;
    Project p = test::ProjectWithCaps(caps, 6);
    p.change([&](Model& m) {
        m.Heading.ProjectName = fixedText("อาคารพักอาศัย 2 ชั้น", kProjectNameLength);
        m.Heading.EngineerName = fixedText("สมชาย ใจดี", kEngineerNameLength);
    });
    return p;
}

void PrintToPdf(const test::ScratchDir& dir, const std::string& name, const Project& p, int k,
                PileSheetStatus (*print)(PrintTarget&, const Project&, int, const PileSheetEnv&)) {
    QtPrintTarget target(true);
    const std::string file = dir / (name + ".pdf");
    target.setPdfPath(file);
    EXPECT_EQ(print(target, p, k, {"05-03-2024", PileWindowTextMeasure()}), PileSheetStatus::Printed) << name;
    EXPECT_EQ(test::pdfPages(test::fileText(file)), 1) << name;
    test::KeepPrinted(file);
}

TEST(PileSheetsAsPdf, EachSheetOnOnePage) {
    const Project p = SmallCaps();
    test::ScratchDir dir;
    for (int k = 1; k <= 6; ++k) PrintToPdf(dir, "pile-sheet-" + std::to_string(k), p, k, PrintPileSheet);
    for (const int k : {1, 6}) PrintToPdf(dir, "pile-one-sheet-" + std::to_string(k), p, k, NewGraphicPOPrn);
    for (const int k : {3, 4}) PrintToPdf(dir, "pile-heading-sheet-" + std::to_string(k), p, k, GraphicPOPrn);
}

}  // namespace
}  // namespace dorvek
