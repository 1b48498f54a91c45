// The beam-shape dialog: how it opens, how the schematic follows the type and count,
// and what OK and Cancel store.
#include <gtest/gtest.h>

#include <QApplication>

#include "beamcalc/ui/frmBeam.h"
#include "common/scripted_prompt.h"
#include "tests/beamcalc/beam_builder.h"
#include "tests/support/dialogs_support.h"

using namespace dorvek;
using namespace dorvek::beam;
using namespace dorvek::test;

namespace {

// The shown length boxes, by span, with their texts.
std::vector<std::pair<int, QString>> shownBoxes(const frmBeam& d) {
    // Gathers the (index, text) pairs of visible boxes in index order, so whole layouts can be
    // compared with one equality.
    std::vector<std::pair<int, QString>> out;
    for (int k = 0; k <= kLastSpanIndex; ++k)
        if (!d.txtL[k]->isHidden()) out.emplace_back(k, d.txtL[k]->text());
    return out;
}

using Boxes = std::vector<std::pair<int, QString>>;

const QSize kScreen(1024, 768);

}  // namespace

// Before any beam exists, the dialog shows no overhang and five spans of 4.000, and offers counts
// 1..20 and four beam types.
TEST(frmBeam, OpensWithFiveSpansBeforeAnyBeam) {
    Varibles v;
    ScriptedPrompt prompt;
    frmBeam d(v, prompt, kScreen);
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8(" ป้อนข้อมูลรูปทรงของคานและความยาวของแต่ละช่วง"));
    EXPECT_EQ(d.cboTypeB->currentText(), QString::fromUtf8("ไม่มีปลายยื่น"));
    EXPECT_EQ(d.cboSpan->currentText(), "5");
    EXPECT_EQ(d.cboSpan->count(), 20);
    EXPECT_EQ(d.cboTypeB->count(), 4);
    EXPECT_EQ(shownBoxes(d), (Boxes{{1, "4.000"}, {2, "4.000"}, {3, "4.000"}, {4, "4.000"}, {5, "4.000"}}));
    // Hidden boxes keep the text they started with.
    EXPECT_EQ(d.txtL[0]->text(), "L0");
}

TEST(frmBeam, Captions) {
    Varibles v;
    ScriptedPrompt prompt;
    frmBeam d(v, prompt, kScreen);
    EXPECT_EQ(d.Label3->text(), QString::fromUtf8("รูปแบบของคาน"));
    EXPECT_EQ(d.Label1->text(), QString::fromUtf8("จำนวนช่วงคาน (ไม่รวมปลายยื่น)"));
    EXPECT_EQ(d.Label2->text(),
              QString::fromUtf8(" เลือกรูปแบบของคาน จำนวนช่วงคาน  (สูงสุดไม่เกิน 20 ช่วง ไม่รวมปลายยื่น) และป้อนข้อมูลความยาวช่วง "
                                "(หน่วย m) โดยการคลิกเมาส์หรือกดปุ่ม Tab แล้วใส่ตัวเลข"));
    const char* types[] = {"ไม่มีปลายยื่น", "ปลายยื่นด้านซ้าย", "ปลายยื่นด้านขวา", "ปลายยื่นทั้ง 2 ด้าน"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(d.cboTypeB->itemText(i), QString::fromUtf8(types[i]));
    EXPECT_EQ(d.cmdNext->text(), QString::fromUtf8("&ตกลง"));
    EXPECT_EQ(d.cmdCancel->text(), QString::fromUtf8("&ยกเลิก"));
}

// Type and count come from the stored beam, but the boxes show the defaults (2.000 for an
// overhang, 4.000 for a span), not the stored 1.25, 6, 7 and 8.
TEST(frmBeam, OpensWithTheStoredShapeButDefaultLengths) {
    Varibles v = MakeBeam({6, 7, 8}, 1.25f);
    ScriptedPrompt prompt;
    frmBeam d(v, prompt, kScreen);
    EXPECT_EQ(d.cboTypeB->currentText(), QString::fromUtf8("ปลายยื่นด้านซ้าย"));
    EXPECT_EQ(d.cboSpan->currentText(), "3");
    EXPECT_EQ(shownBoxes(d), (Boxes{{0, "2.000"}, {1, "4.000"}, {2, "4.000"}, {3, "4.000"}}));
}

TEST(frmBeam, ChangingTypeOrCountRelaysTheSchematicWithDefaults) {
    Varibles v;
    ScriptedPrompt prompt;
    frmBeam d(v, prompt, kScreen);
    // This typed length is lost once the layout is redone below.
    d.txtL[2]->setText("7.5");
    d.cboTypeB->setCurrentIndex(3);
    // setCurrentIndex alone does not relay the boxes here; the click handler is called by hand to
    // redo the schematic.
    d.cboTypeB_Click();
    EXPECT_EQ(shownBoxes(d), (Boxes{{0, "2.000"}, {1, "4.000"}, {2, "4.000"}, {3, "4.000"}, {4, "4.000"},
                                    {5, "4.000"}, {6, "2.000"}}));
    // Index 1 is a count of two spans, so the right overhang's box moves to index 3.
    d.cboSpan->setCurrentIndex(1);
    d.cboSpan_Click();
    EXPECT_EQ(shownBoxes(d), (Boxes{{0, "2.000"}, {1, "4.000"}, {2, "4.000"}, {3, "2.000"}}));
    // Boxes stand centred under their spans, left to right.
    for (int k = 1; k <= 3; ++k) EXPECT_GT(d.txtL[k]->x(), d.txtL[k - 1]->x());
}

TEST(frmBeam, OkStoresTheBeamAndSetsTheFrame) {
    Varibles v = MakeBeam({4, 4, 4, 4, 4, 4, 4, 4, 4, 4});
    AddPoint(v, 8, 3, 1);
    ScriptedPrompt prompt;
    frmBeam d(v, prompt, kScreen);
    // Index 2 means three spans; with both overhangs this makes boxes 0..4.
    d.cboSpan->setCurrentIndex(2);
    d.cboSpan_Click();
    d.cboTypeB->setCurrentIndex(3);
    d.cboTypeB_Click();
    d.txtL[0]->setText("1.5");
    // Read as 6 by ReadSpanLength, which takes the leading number and skips spaces.
    d.txtL[2]->setText(" 6 m");
    d.txtL[4]->setText("30");
    d.cmdNext_Click();
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(v.BeamDefined);
    EXPECT_EQ(v.NumSpan, 3);
    EXPECT_EQ(v.BeamType, kBothOverhangs);
    // Boxes 1 and 3 keep their default 4.000; box 4 is the right overhang.
    const float lengths[] = {1.5f, 4, 6, 4, 30};
    for (int k = 0; k <= 4; ++k) EXPECT_EQ(v.Span[k].L, lengths[k]) << k;
    // The old point load on span 8 is cleared along with the old ten-span shape.
    EXPECT_EQ(v.NumPload[8], 0);
    // The frame of a 45.5 m beam on a 4:3 screen.
    EXPECT_EQ(v.FirstSpan, 0);
    EXPECT_EQ(v.LastSpan, 4);
    EXPECT_EQ(v.TotalLength, 45.5f);
    // OK also runs the frame setting, so the span range and total 1.5+4+6+4+30 = 45.5 are already
    // set.
    EXPECT_EQ(v.DrawXR, 60.5f);
}

TEST(frmBeam, OkWithALengthOfNoughtShowsMessage4AndStaysOpen) {
    Varibles v = MakeBeam({4});
    ScriptedPrompt prompt;
    frmBeam d(v, prompt, kScreen);
    d.cboTypeB->setCurrentIndex(1);
    d.cboTypeB_Click();
    d.txtL[0]->setText("0");
    // Box 3 lies outside the shape now in use, since a left overhang with one span shows boxes 0
    // and 1, so only box 0 is reported.
    d.txtL[3]->setText("-2");
    d.cmdNext_Click();
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, "ขอโทษครับ ความยาวคานช่วงที่ 0 ต้องมีค่าเป็นบวกนะครับ");
    EXPECT_EQ(prompt.asked[0].title, "ข้อผิดพลาดหมายเลข 4");
    // The dialog stays open, with the bad text left in its box and the stored beam untouched.
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.txtL[0]->text(), "0");
    EXPECT_EQ(v.BeamType, kNoOverhang);
    EXPECT_EQ(v.NumSpan, 1);
}

TEST(frmBeam, CancelChangesNothing) {
    Varibles v = MakeBeam({4, 5});
    AddPoint(v, 1, 2, 1);
    ScriptedPrompt prompt;
    frmBeam d(v, prompt, kScreen);
    // The count is changed in the dialog, but Cancel must not carry it into v.
    d.cboSpan->setCurrentIndex(0);
    d.cboSpan_Click();
    d.cmdCancel_Click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(v.NumSpan, 2);
    EXPECT_EQ(v.Span[2].L, 5);
    EXPECT_EQ(v.NumPload[1], 1);
}

TEST(frmBeam, CentresItselfOnResize) {
    Varibles v;
    ScriptedPrompt prompt;
    frmBeam d(v, prompt, kScreen);
    dorvek::test::showDialog(d);
    dorvek::test::expectCentredOnResize(d);
}
