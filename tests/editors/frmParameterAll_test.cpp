// The parameters dialog as a user drives it: what it shows when it opens, typed and
// picked values, a rejected value shown as its default, Cancel, and the slab diameters
// that follow the bar kind.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "common/scripted_prompt.h"
#include "common/ui/tabcontrol.h"
#include "editors/ui/frmParameterAll.h"
#include "model/paramfile.h"
#include "tests/support/dialogs_support.h"

namespace dorvek {
namespace {

using test::click;
using test::control;
using test::retype;
using test::showDialog;

// Returns the line edit inside a combo box of that name; a non-editable combo has none, so this
// yields null instead of trying a QLineEdit of the same name.
QLineEdit* edit(QDialog& dlg, const char* name) {
    if (auto* c = dlg.findChild<QComboBox*>(QString::fromLatin1(name))) return c->lineEdit();
    return control<QLineEdit>(dlg, name);
}
// Gives an empty string when no text entry is found, so a bad name fails the comparison instead of
// dereferencing null.
QString shown(QDialog& dlg, const char* name) {
    QLineEdit* e = edit(dlg, name);
    return e ? e->text() : QString();
}
// False both for an unchecked button and for a name that finds no radio button.
bool checked(QDialog& dlg, const char* name) {
    QRadioButton* o = control<QRadioButton>(dlg, name);
    return o && o->isChecked();
}
// Collects the combo's item texts in list order, so lists can be compared whole, order included.
QStringList items(QComboBox* c) {
    QStringList out;
    for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
    return out;
}

// Each test starts from the default parameters with results marked valid. An accepted store clears
// ResultsValid and a refused or cancelled one leaves it set, and `before` holds the stored block
// so a test can show that nothing at all was written.
class ParameterDialog : public ::testing::Test {
protected:
    void SetUp() override {
        p.change([&](Model& m) { m.Parameters = DefaultParameters(); });
        p.results().ResultsValid = true;
        before = p.model().Parameters;
    }
    Project p;
    ParameterBlock before;
    // Passed to the dialog in place of message boxes; tests read what it was asked through `asked`
    // and `messages()`.
    ScriptedPrompt prompt;
};

// SF is set to 0.4371 so the entry shows it through the "0.00" pattern as "0.44". Pressing OK at
// once then stores 0.44, the shown text, not the value the dialog opened with.
TEST_F(ParameterDialog, OpensOnTheFirstTabShowingEveryValueInItsPattern) {
    p.change([&](Model& m) { m.Parameters.SF = 0.4371f; });
    frmParameterAll dlg(p, prompt);
    showDialog(dlg);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("ค่าเริ่มต้น"));
    auto* tabs = control<TabControl>(dlg, "sstParamater");
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->Tab(), 0);
    const QStringList captions = {QStringLiteral("สมบัติของวัสดุ"), QStringLiteral("แผ่นพื้น"),
                                  QStringLiteral("คาน"), QStringLiteral("เสา")};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(tabs->tabText(i), captions[i]);

    // The text each entry shows for the default parameters, with SF as changed above.
    const struct {
        const char* name;
        const char* text;
    } rows[] = {{"cbow", "2.323"}, {"cbofcu", "173"},  {"txtfyRB", "2400"},   {"cbofyDB", "3000"},
                {"cboCF", "0.375"}, {"txtSF", "0.44"}, {"txtSFc", "0.40"},    {"cboPercent", "70"},
                {"txtCover", "0.025"}};
    for (const auto& r : rows) EXPECT_EQ(shown(dlg, r.name), QString::fromUtf8(r.text)) << r.name;

    // The combo lists are fixed and do not depend on the stored values.
    EXPECT_EQ(items(control<QComboBox>(dlg, "cbow")), QStringList({"1.450", "2.323", "2.480"}));
    EXPECT_EQ(items(control<QComboBox>(dlg, "cbofcu")), QStringList({"145", "173", "210", "240", "280", "320", "350"}));
    EXPECT_EQ(items(control<QComboBox>(dlg, "cbofyDB")), QStringList({"3000", "4000", "5000"}));
    EXPECT_EQ(items(control<QComboBox>(dlg, "cboCF")), QStringList({"0.375", "0.45"}));
    EXPECT_EQ(items(control<QComboBox>(dlg, "cboPercent")), QStringList({"50", "60", "70", "80", "90", "100"}));

    EXPECT_TRUE(checked(dlg, "optSlabMainRB"));
    EXPECT_FALSE(checked(dlg, "optSlabMainDB"));
    // The slab diameter list cannot be typed into. With round bars checked it holds the round-bar
    // sizes, and the stored default diameter 9 is selected.
    auto* dia = control<QComboBox>(dlg, "cboSlabMainMin");
    EXPECT_FALSE(dia->isEditable());
    EXPECT_EQ(items(dia), QStringList({"6", "9", "12", "15", "19", "25"}));
    EXPECT_EQ(dia->currentText(), QStringLiteral("9"));
    EXPECT_TRUE(checked(dlg, "optBeamMainDB"));
    EXPECT_TRUE(checked(dlg, "optBeamTempRB"));
    EXPECT_TRUE(checked(dlg, "optColMainDB"));
    EXPECT_TRUE(checked(dlg, "optColTempRB"));
    // Opening the dialog writes its display patterns into the session, including the dimension
    // pattern.
    EXPECT_EQ(p.session().Formats.FmtDim, "0");
    EXPECT_EQ(p.session().Formats.FmtSF, "0.00");

    // OK at once stores what is shown.
    click(dlg, "cmdOK");
    // Accepted with no prompt, SF stored as shown, and the results cleared.
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(p.model().Parameters.SF, 0.44f);
    EXPECT_FALSE(p.results().ResultsValid);
    EXPECT_TRUE(prompt.asked.empty());
}

// Only SF is invalid here; fc' 240 is valid. The first OK reports SF, replaces its text with its
// default 0.50, stays open and writes nothing, so fc' is not stored either. The second OK finds
// every entry valid and stores both 0.5 and 240.
TEST_F(ParameterDialog, ARejectedValueShowsItsDefaultAndTheNextOkStoresIt) {
    frmParameterAll dlg(p, prompt);
    showDialog(dlg);
    retype(edit(dlg, "cbofcu"), QStringLiteral("240"));
    retype(edit(dlg, "txtSF"), QStringLiteral("1.2"));
    click(dlg, "cmdOK");
    EXPECT_EQ(prompt.messages(), std::vector<std::string>{"ตัวประกอบที่ยอมให้ต้องมีค่า > 0 และ < 1"});
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(shown(dlg, "txtSF"), QStringLiteral("0.50"));
    EXPECT_EQ(p.model().Parameters, before);  // fc' 240 not stored either
    EXPECT_TRUE(p.results().ResultsValid);

    click(dlg, "cmdOK");
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(p.model().Parameters.SF, 0.5f);
    EXPECT_EQ(p.model().Parameters.fcu, 240);
    EXPECT_FALSE(p.results().ResultsValid);
}

TEST_F(ParameterDialog, CancelAfterARejectionLeavesTheParametersAsTheyWere) {
    frmParameterAll dlg(p, prompt);
    showDialog(dlg);
    retype(edit(dlg, "cbow"), QStringLiteral("2.4"));
    retype(edit(dlg, "cboPercent"), QStringLiteral("101"));
    click(dlg, "cmdOK");
    EXPECT_EQ(prompt.messages(), std::vector<std::string>{"เปอร์เซนต์การต่อเนื่องต้องมีค่า > 0 และ <= 100"});
    EXPECT_EQ(shown(dlg, "cboPercent"), QStringLiteral("70"));
    click(dlg, "cmdCancel");
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(p.model().Parameters, before);
    EXPECT_TRUE(p.results().ResultsValid);
}

TEST_F(ParameterDialog, TypedTextIsReadByItsLeadingNumberAndAPickFromTheListCounts) {
    frmParameterAll dlg(p, prompt);
    showDialog(dlg);
    retype(edit(dlg, "cbow"), QStringLiteral("2.4 T"));
    retype(edit(dlg, "cbofyDB"), QStringLiteral("99999"));  // beyond the 16-bit field
    retype(edit(dlg, "cboCF"), QStringLiteral("1"));
    click(dlg, "cmdOK");
    click(dlg, "cmdOK");
    EXPECT_EQ(prompt.messages(), (std::vector<std::string>{"กำลังครากของเหล็กเสริมต้องมีค่า >= 1 และ <= 32767",
                                                           "ตัวประกอบที่ยอมให้ต้องมีค่า > 0 และ < 1"}));
    // After both rejections the entries show their defaults, 3000 and 0.375.
    EXPECT_EQ(shown(dlg, "cbofyDB"), QStringLiteral("3000"));
    EXPECT_EQ(shown(dlg, "cboCF"), QStringLiteral("0.375"));

    // Picking from the list counts like typing: index 1 is 0.45.
    control<QComboBox>(dlg, "cboCF")->setCurrentIndex(1);  // "0.45" picked
    retype(edit(dlg, "cbofcu"), QStringLiteral("240.5"));
    click(dlg, "cmdOK");
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(p.model().Parameters.w, 2.4f);
    EXPECT_EQ(p.model().Parameters.fyDB, 3000);
    EXPECT_EQ(p.model().Parameters.CF, 0.45f);
    EXPECT_EQ(p.model().Parameters.fcu, 240);
    // Typed text never joins the combo's items; the weight list keeps its three entries.
    EXPECT_EQ(control<QComboBox>(dlg, "cbow")->count(), 3);  // typed values stay out of the list
}

// The slab page is made current before its buttons are clicked. Each switch of bar kind refills
// the diameter list and selects the first size. A size chosen under one kind is not remembered: DB
// 20, then RB, then DB again gives 10.
TEST_F(ParameterDialog, SwitchingTheSlabBarKindRefillsTheDiametersAndSelectsTheFirst) {
    frmParameterAll dlg(p, prompt);
    showDialog(dlg);
    control<TabControl>(dlg, "sstParamater")->setTab(1);
    auto* dia = control<QComboBox>(dlg, "cboSlabMainMin");
    click(dlg, "optSlabMainDB");
    EXPECT_EQ(items(dia), QStringList({"10", "12", "16", "20", "25", "28"}));
    EXPECT_EQ(dia->currentText(), QStringLiteral("10"));
    dia->setCurrentIndex(3);
    click(dlg, "optSlabMainRB");
    EXPECT_EQ(dia->currentText(), QStringLiteral("6"));
    click(dlg, "optSlabMainDB");
    EXPECT_EQ(dia->currentText(), QStringLiteral("10"));  // the 20 chosen before is not kept
    dia->setCurrentIndex(5);
    click(dlg, "cmdOK");
    EXPECT_EQ(p.model().Parameters.SlabMainType, kBarDB);
    EXPECT_EQ(p.model().Parameters.SlabMainDia, 28);
}

// 99999 does not fit fc's 16-bit field, so the range message names the field's limits and the
// entry returns to 173. The retyped 240 is then accepted by Return from the next entry, reached by
// Tab. Return triggers OK, and no second message is shown.
TEST_F(ParameterDialog, AnFcBeyondItsFieldIsToldTheFieldsRangeAndTheRetypedValueIsTakenByEnter) {
    frmParameterAll dlg(p, prompt);
    showDialog(dlg);
    QLineEdit* fc = edit(dlg, "cbofcu");
    retype(fc, QStringLiteral("99999"));
    click(dlg, "cmdOK");
    EXPECT_EQ(prompt.messages(), std::vector<std::string>{"กำลังอัดของคอนกรีตต้องมีค่า >= 1 และ <= 32767"});
    EXPECT_EQ(shown(dlg, "cbofcu"), QStringLiteral("173"));
    EXPECT_TRUE(dlg.isVisible());

    retype(fc, QStringLiteral("240"));
    test::key(fc, Qt::Key_Tab);
    EXPECT_EQ(dlg.focusWidget(), edit(dlg, "txtfyRB"));
    test::key(dlg.focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(p.model().Parameters.fcu, 240);
    EXPECT_EQ(prompt.messages().size(), 1u);
}

namespace {

// Choosing the bar kind already chosen, with a diameter picked first (list index, -1 none).
struct SameKindCase {
    // Used as the test's name, both by PrintTo and by the instantiation's name function.
    const char* name;
    // Slab kind and diameter written to the model before the dialog opens.
    uint8_t slabKind, slabDia;  // as stored
    // Diameter list index selected before the click; -1 leaves the selection as the dialog opened
    // it.
    int pick;
    // Name of the radio button that is already checked and is clicked again.
    const char* button;
    // Slab diameter expected in the model after OK.
    uint8_t storedDia;  // by OK afterwards
};
void PrintTo(const SameKindCase& c, std::ostream* os) { *os << c.name; }

// What the user sees of the bar choices: every kind button and the diameter list.
QStringList choices(QDialog& dlg) {
    QStringList out;
    for (const char* o : {"optSlabMainRB", "optSlabMainDB", "optBeamMainRB", "optBeamMainDB", "optBeamTempRB",
                          "optBeamTempDB", "optColMainRB", "optColMainDB", "optColTempRB", "optColTempDB"})
        out << QString::fromLatin1(o) + (checked(dlg, o) ? "=on" : "=off");
    auto* dia = control<QComboBox>(dlg, "cboSlabMainMin");
    out << items(dia).join(',') << QString::number(dia->currentIndex());
    return out;
}

class ChoosingTheChosenKind : public ParameterDialog, public ::testing::WithParamInterface<SameKindCase> {};

}  // namespace

// The loop makes current the tab page that contains the button before clicking it. Example,
// SlabDBKeeps12: the DB list is {10,12,16,...}, so pick 1 selects 12. Clicking DB again keeps 12,
// and OK stores 12. In the unlisted case, 10 is not a round-bar size, so nothing is selected, and
// OK stores the first round-bar size, 6.
TEST_P(ChoosingTheChosenKind, ChangesNothing) {
    const SameKindCase& c = GetParam();
    p.change([&](Model& m) {
        m.Parameters.SlabMainType = c.slabKind;
        m.Parameters.SlabMainDia = c.slabDia;
    });
    frmParameterAll dlg(p, prompt);
    showDialog(dlg);
    auto* tabs = control<TabControl>(dlg, "sstParamater");
    for (int t = 0; t < 4; ++t)
        if (tabs->page(t)->isAncestorOf(control<QRadioButton>(dlg, c.button))) tabs->setTab(t);
    if (c.pick >= 0) control<QComboBox>(dlg, "cboSlabMainMin")->setCurrentIndex(c.pick);
    const QStringList offered = choices(dlg);
    click(dlg, c.button);
    EXPECT_EQ(choices(dlg), offered);
    click(dlg, "cmdOK");
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(p.model().Parameters.SlabMainType, c.slabKind);
    EXPECT_EQ(p.model().Parameters.SlabMainDia, c.storedDia);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChoosingTheChosenKind,
    ::testing::Values(SameKindCase{"SlabRBKeeps12", kBarRB, 9, 2, "optSlabMainRB", 12},
                      SameKindCase{"SlabDBKeeps12", kBarDB, 20, 1, "optSlabMainDB", 12},
                      SameKindCase{"SlabRBWithAnUnlistedSizeKeepsNoSelection", kBarRB, 10, -1, "optSlabMainRB", 6},
                      SameKindCase{"BeamMainDB", kBarRB, 9, 2, "optBeamMainDB", 12},
                      SameKindCase{"BeamTiesRB", kBarRB, 9, 2, "optBeamTempRB", 12},
                      SameKindCase{"ColumnMainDB", kBarRB, 9, 2, "optColMainDB", 12},
                      SameKindCase{"ColumnTiesRB", kBarRB, 9, 2, "optColTempRB", 12}),
    [](const ::testing::TestParamInfo<SameKindCase>& i) { return std::string(i.param.name); });

// 10 is not in the round-bar list, so nothing is selected. Kinds 0 and 9 are neither bar kind, so
// neither of their buttons is checked. OK then stores the first round-bar size, 6, for the slab
// and the DB kind for both unknown kinds.
TEST_F(ParameterDialog, NoDiameterSelectedStoresTheFirstOfTheKindAndUnknownKindsSelectNothing) {
    p.change([&](Model& m) { m.Parameters.SlabMainDia = 10; });  // not a round-bar size
    p.change([&](Model& m) {
        m.Parameters.BeamMainType = 0;
        m.Parameters.ColTempType = 9;
    });
    frmParameterAll dlg(p, prompt);
    showDialog(dlg);
    EXPECT_EQ(control<QComboBox>(dlg, "cboSlabMainMin")->currentIndex(), -1);
    EXPECT_FALSE(checked(dlg, "optBeamMainRB"));
    EXPECT_FALSE(checked(dlg, "optBeamMainDB"));
    EXPECT_FALSE(checked(dlg, "optColTempRB"));
    EXPECT_FALSE(checked(dlg, "optColTempDB"));
    click(dlg, "cmdOK");
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(p.model().Parameters.SlabMainType, kBarRB);
    EXPECT_EQ(p.model().Parameters.SlabMainDia, 6);
    EXPECT_EQ(p.model().Parameters.BeamMainType, kBarDB);
    EXPECT_EQ(p.model().Parameters.ColTempType, kBarDB);
}

TEST_F(ParameterDialog, CentresItselfWhenResized) {
    frmParameterAll dlg(p, prompt);
    showDialog(dlg);
    test::expectCentredOnResize(dlg);
}

}  // namespace
}  // namespace dorvek
