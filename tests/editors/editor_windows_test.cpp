// The editor windows: their controls and captions, the pattern driven by mouse and keys,
// accept against closing by the frame, and the windows' own buttons.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "common/scripted_prompt.h"
#include "editors/beameditor.h"
#include "editors/ui/frmBeams.h"
#include "editors/ui/frmColumnNode.h"
#include "editors/ui/frmLoads.h"
#include "editors/ui/frmNodes.h"
#include "editors/ui/frmSectionTypes.h"
#include "editors/ui/frmSlabs.h"
#include "tests/app/dialogs_support.h"
#include "tests/support/floors.h"

using namespace dorvek;
using namespace dorvek::test;

namespace {

Project smallFloor() { return test::SmallFloor(); }

// A click on a grid cell as the user makes it.
void clickCell(TableEditorWindow& w, int row, int col) {
    GridView* g = w.gridView();
    if (row == 0)
        mouseClick(g->horizontalHeader()->viewport(), g->cellRect(row, col).center());
    else
        mouseClick(g->viewport(), g->cellRect(row, col).center());
}

struct WindowCase {
    const char* name;
    std::function<std::unique_ptr<TableEditorWindow>(Project&, PlanViewState&, Prompt&)> make;
    const char* caption;
    const char* grid;
    const char* entry;
    const char* accept;
    bool sizable;
    bool centres;
    int rows;           // records of the small floor shown
    const char* typed;  // into the last column of record 1, keeping the table acceptable
};

std::ostream& operator<<(std::ostream& os, const WindowCase& c) { return os << c.name; }

template <class W>
auto maker() {
    return [](Project& p, PlanViewState&, Prompt& prompt) -> std::unique_ptr<TableEditorWindow> {
        return std::make_unique<W>(p, prompt);
    };
}

const WindowCase kWindows[] = {
    {"frmNodes", maker<frmNodes>(), "พิกัดของจุดต่อ", "grdNodes", "txtNodes", "cmdExit", false, false, 14, "1"},
    {"frmSlabs",
     [](Project& p, PlanViewState& v, Prompt& prompt) -> std::unique_ptr<TableEditorWindow> {
         return std::make_unique<frmSlabs>(p, v, prompt);
     },
     "แผ่นพื้น", "grdSlabs", "txtSlabs", "cmdOK", true, true, 6, "1"},
    {"frmBeams", maker<frmBeams>(), "จุดเชื่อมต่อคาน", "grdBeams", "txtBeams", "cmdOK", false, true, 8, "5"},
    {"frmTypeOfSection", maker<frmTypeOfSection>(), "ขนาดหน้าตัดคาน", "grdSecType", "TxtSecType", "cmdOK", false,
     true, 2, "0.05"},
    {"frmSecTypeCol", maker<frmSecTypeCol>(), "ขนาดหน้าตัดเสา", "grdSecTypeCol", "txtSecTypeCol", "cmdOK", true,
     true, 2, "0.05"},
    {"frmLineLoads", maker<frmLineLoads>(), "น้ำหนักบรรทุกตามแนวคาน", "grdLineloads", "txtLineloads", "cmdOK",
     false, true, 7, "1"},
    {"frmPointLoads", maker<frmPointLoads>(), "น้ำหนักกระทำที่จุดต่อ", "grdPointloads", "txtPointloads", "cmdOK",
     false, true, 14, "1"},
    {"frmColumnNode", maker<frmColumnNode>(), "จุดต่อเสา", "grdColumnNode", "txtColumnNode", "cmdExit", true, false,
     14, "2"},
};

class EditorWindow : public ::testing::TestWithParam<WindowCase> {
protected:
    Project p = smallFloor();
    PlanViewState view = StartUpViewState();
    ScriptedPrompt prompt;
    std::unique_ptr<TableEditorWindow> w = GetParam().make(p, view, prompt);
};

}  // namespace

TEST_P(EditorWindow, CarriesThePatternsControlsAndTexts) {
    const WindowCase& c = GetParam();
    showDialog(*w);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
    EXPECT_EQ(w->gridView()->objectName(), c.grid);
    EXPECT_EQ(w->entryBox()->objectName(), c.entry);
    EXPECT_EQ(w->acceptButton()->objectName(), c.accept);
    EXPECT_EQ(w->acceptButton()->text(), QStringLiteral("&ตกลง"));
    EXPECT_EQ(control<QLabel>(*w, "lblEntry")->text(), QStringLiteral("ป้อนข้อมูล"));
    EXPECT_EQ(control<QLabel>(*w, "lblHint")->text(), QStringLiteral("คลิ๊กที่ช่องตัวเลข ใส่ค่าที่ช่องป้อนข้อมูล"));
    EXPECT_EQ(w->gridView()->model()->rowCount(), c.rows);
    // A fixed dialog cannot be resized by the user.
    EXPECT_EQ(w->minimumSize() == w->maximumSize(), !c.sizable);
    if (c.centres) {
        expectCentredOnResize(*w);
    } else {
        // It stays where it was put.
        w->move(3, 4);
        QResizeEvent resized(w->size(), w->size());
        QApplication::sendEvent(w.get(), &resized);
        EXPECT_EQ(w->pos(), QPoint(3, 4));
    }
    screenshot(*w, c.name);
}

TEST_P(EditorWindow, ClickTypeAndAcceptThroughTheDoor) {
    showDialog(*w);
    p.ResultsValid = true;
    int told = 0;
    p.Listeners.add([&] { ++told; });
    const int lastCol = w->editor().grid().cols() - 1;
    clickCell(*w, 1, lastCol);
    QLineEdit* entry = w->entryBox();
    EXPECT_EQ(entry->text().toStdString(), w->editor().grid().text(1, lastCol));
    EXPECT_TRUE(entry->hasFocus());
    EXPECT_EQ(entry->selectedText(), entry->text());  // typing replaces it
    const TableEditorSetup& setup = w->editor().setup();
    const QString typed = QString::fromLatin1(GetParam().typed);
    typeKeys(entry, typed);
    EXPECT_EQ(w->gridView()->model()->data(w->gridView()->model()->index(0, lastCol)).toString(), typed);
    // The model holds the typed number at once, and every entry goes through the door.
    EXPECT_EQ(std::stod(setup.Columns[lastCol].Show(p, 1)), typed.toDouble());
    EXPECT_FALSE(p.ResultsValid);
    EXPECT_GE(told, 1);
    const int typedTold = told;
    p.ResultsValid = true;
    click(*w, GetParam().accept);
    EXPECT_EQ(w->result(), QDialog::Accepted) << (prompt.asked.empty() ? "" : prompt.asked.back().text);
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(p.ResultsValid);
    EXPECT_EQ(told, typedTold + 1);
}

// The edits are in the model, so the results of the last run no longer belong to it.
TEST_P(EditorWindow, ClosingByTheFrameKeepsTheEditsAndDropsTheResults) {
    showDialog(*w);
    p.ResultsValid = true;
    const int lastCol = w->editor().grid().cols() - 1;
    clickCell(*w, 2, lastCol);
    retype(w->entryBox(), QStringLiteral("2"));
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(p.ResultsValid);
    EXPECT_EQ(std::stod(w->editor().setup().Columns[lastCol].Show(p, 2)), 2.0);
}

INSTANTIATE_TEST_SUITE_P(Windows, EditorWindow, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NodeEditorWindow, TypingBeforeAnyClickEditsTheLastNodesY) {
    Project p = smallFloor();
    ScriptedPrompt prompt;
    frmNodes w(p, prompt);
    showDialog(w);
    typeKeys(w.entryBox(), QStringLiteral("7.5"));
    EXPECT_EQ(p.Nodes[14].Y, 7.5f);
    // A failing accept is not possible here; a number that does not fit is refused.
    retype(w.entryBox(), QStringLiteral("1e39"));
    EXPECT_EQ(p.Nodes[14].Y, 1000.0f);  // "1" and "1e3" went through, "1e39" did not
    EXPECT_EQ(prompt.messages().back(), kMsgBadInput);
}

TEST(SlabEditorWindow, PresetFillsEverySlabAndTheGridAtOnce) {
    Project p = smallFloor();
    PlanViewState view = StartUpViewState();
    ScriptedPrompt prompt;
    frmSlabs w(p, view, prompt);
    showDialog(w);
    EXPECT_EQ(w.txtT->text(), QStringLiteral("0.10"));
    EXPECT_EQ(w.cboLL->currentIndex(), -1);
    EXPECT_EQ(w.cboLL->count(), 4);
    EXPECT_EQ(w.cboLL->itemText(2), QStringLiteral("อาคารพาณิชย์"));
    EXPECT_EQ(control<QGroupBox>(w, "fmeDefault")->title(),
              QStringLiteral(" ตัวช่วย : ข้อมูลเริ่มต้น (ใช้สำหรับการป้อนข้อมูลครั้งแรก) "));
    EXPECT_EQ(control<QPushButton>(w, "cmdWizard")->text(), QStringLiteral("ตัวช่วย: พิกัดแผ่นพื้น"));
    w.cboLL->setCurrentIndex(1);
    retype(w.txtT, QStringLiteral("0.12"));
    click(w, "cmdSelect");
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(p.Slabs[i].LiveLoad, 0.2f);
        EXPECT_EQ(p.Slabs[i].Thickness, 0.12f);
    }
    EXPECT_EQ(p.Slabs[2].SlabKind, kSlabPrecastY);
    EXPECT_EQ(w.editor().grid().text(6, 6), "0.200");
    EXPECT_EQ(w.editor().grid().text(6, 7), "0.12");
    EXPECT_EQ(w.editor().grid().row(), 6);  // rebuilt: the last slab's kind is current
    EXPECT_EQ(w.editor().grid().col(), 8);
    // A thickness beyond every slab is refused and changes nothing.
    retype(w.txtT, QStringLiteral("1e39"));
    click(w, "cmdSelect");
    EXPECT_EQ(prompt.messages().back(), kMsgBadInput);
    EXPECT_EQ(p.Slabs[1].Thickness, 0.12f);
}

TEST(SlabEditorWindow, TheAssistantButtonClosesAndSwitchesPickingOn) {
    Project p = smallFloor();
    p.ResultsValid = true;
    PlanViewState view = StartUpViewState();
    ScriptedPrompt prompt;
    frmSlabs w(p, view, prompt);
    showDialog(w);
    p.Slabs[1].NodeJ = 1;  // would fail the checks: none are made
    click(w, "cmdWizard");
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(view.SlabPickMode);
    EXPECT_EQ(view.SlabPickCount, 6);
    EXPECT_TRUE(p.ResultsValid);
    EXPECT_TRUE(prompt.asked.empty());
}

TEST(BeamEditorWindow, AssistantButtonsCloseAndNameTheirAssistant) {
    for (const auto& [button, assistant] : {std::pair{"cmdBestWizard", BeamAssistant::AllAtOnce},
                                            std::pair{"cmdWizard", BeamAssistant::OneByOne}}) {
        Project p = smallFloor();
        p.ResultsValid = true;
        p.Beams[2].Node[1] = 1;  // right to left: no check is made
        ScriptedPrompt prompt;
        frmBeams w(p, prompt);
        showDialog(w);
        EXPECT_EQ(w.requestedAssistant(), BeamAssistant::None);
        click(w, button);
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(w.requestedAssistant(), assistant);
        EXPECT_TRUE(p.ResultsValid);
        EXPECT_TRUE(prompt.asked.empty());
    }
    Project p = smallFloor();
    ScriptedPrompt prompt;
    frmBeams w(p, prompt);
    EXPECT_EQ(control<QGroupBox>(w, "fmeWizard")->title(), QStringLiteral(" ตัวช่วย : กำหนดจุดเชื่อมต่อคาน (แนะนำ) "));
    EXPECT_EQ(control<QPushButton>(w, "cmdBestWizard")->text(), QStringLiteral("กำหนดครั้งดียวทั้งระบบ"));
    EXPECT_EQ(control<QPushButton>(w, "cmdWizard")->text(), QStringLiteral("กำหนดทีละคาน"));
}

TEST(BeamEditorWindow, AFailedAcceptStaysOpenWithTheRowsMessage) {
    Project p = smallFloor();
    ScriptedPrompt prompt;
    frmBeams w(p, prompt);
    showDialog(w);
    clickCell(w, 3, 4);
    retype(w.entryBox(), QStringLiteral("2"));  // line 3 from node 1 to node 2: along x, fine
    clickCell(w, 5, 2);
    retype(w.entryBox(), QStringLiteral("11"));  // line 5 from 11 to 11
    click(w, "cmdOK");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(prompt.messages(), std::vector<std::string>{std::string(kMsgBeamHorizontal) + "5"});
}
