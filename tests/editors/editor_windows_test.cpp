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
#include <memory>

#include <gtest/gtest.h>

#include "common/scripted_prompt.h"
#include "editors/beameditor.h"
#include "editors/ui/frmBeams.h"
#include "editors/ui/frmColumnNode.h"
#include "editors/ui/frmLoads.h"
#include "editors/ui/frmNodeStatus.h"
#include "editors/ui/frmNodes.h"
#include "editors/ui/frmSectionTypes.h"
#include "editors/ui/frmSlabs.h"
#include "tests/support/dialogs_support.h"
#include "tests/support/floors.h"
#include "tests/support/param_names.h"
#include "tests/support/screenshots.h"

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
    test::SaveScreenshot(*w, c.name);
}

TEST_P(EditorWindow, ClickTypeAndAcceptThroughTheDoor) {
    showDialog(*w);
    p.results().ResultsValid = true;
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
    EXPECT_EQ(std::stod(setup.Columns[lastCol].Show(p.model(), 1)), typed.toDouble());
    EXPECT_FALSE(p.results().ResultsValid);
    EXPECT_GE(told, 1);
    const int typedTold = told;
    p.results().ResultsValid = true;
    click(*w, GetParam().accept);
    EXPECT_EQ(w->result(), QDialog::Accepted) << (prompt.asked.empty() ? "" : prompt.asked.back().text);
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(p.results().ResultsValid);
    EXPECT_EQ(told, typedTold + 1);
}

// The edits are in the model, so the results of the last run no longer belong to it.
TEST_P(EditorWindow, ClosingByTheFrameKeepsTheEditsAndDropsTheResults) {
    showDialog(*w);
    p.results().ResultsValid = true;
    const int lastCol = w->editor().grid().cols() - 1;
    clickCell(*w, 2, lastCol);
    const QString typed = QString::fromLatin1(GetParam().typed);
    retype(w->entryBox(), typed);
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(p.results().ResultsValid);
    EXPECT_EQ(std::stod(w->editor().setup().Columns[lastCol].Show(p.model(), 2)), typed.toDouble());
}

// Choosing cells, by the mouse or the keyboard, stores nothing new: closed by its frame,
// the editor leaves the results of the last run.
TEST_P(EditorWindow, ChoosingCellsWithoutAChangeLeavesTheResults) {
    showDialog(*w);
    p.results().ResultsValid = true;
    int told = 0;
    p.Listeners.add([&] { ++told; });
    const int lastCol = w->editor().grid().cols() - 1;
    clickCell(*w, 1, lastCol);
    clickCell(*w, 2, lastCol);
    w->gridView()->setFocus();
    key(w->gridView(), Qt::Key_Down);
    key(w->entryBox(), Qt::Key_Return);
    w->close();
    EXPECT_TRUE(p.results().ResultsValid);
    EXPECT_EQ(told, 0);
    EXPECT_TRUE(prompt.asked.empty());
}

INSTANTIATE_TEST_SUITE_P(Windows, EditorWindow, ::testing::ValuesIn(kWindows),
                         dorvek::test::caseName);

// The entry box edits the grid's current cell however it was chosen: an arrow key in the
// grid loads the new cell into the box, Tab from the grid reaches the box with its text
// selected, and Enter in the box moves to the next cell of the column.
struct KeyboardCase {
    const char* name;
    std::function<std::unique_ptr<TableEditorWindow>(Project&, PlanViewState&, Prompt&)> make;
};
std::ostream& operator<<(std::ostream& os, const KeyboardCase& c) { return os << c.name; }

std::vector<KeyboardCase> keyboardCases() {
    std::vector<KeyboardCase> cases;
    for (const WindowCase& c : kWindows) cases.push_back({c.name, c.make});
    cases.push_back({"frmNodeStatus", maker<frmNodeStatus>()});
    return cases;
}

class EditorKeyboard : public ::testing::TestWithParam<KeyboardCase> {
protected:
    Project p = smallFloor();
    PlanViewState view = StartUpViewState();
    ScriptedPrompt prompt;
    std::unique_ptr<TableEditorWindow> w = GetParam().make(p, view, prompt);
};

TEST_P(EditorKeyboard, TheEntryBoxFollowsTheCurrentCell) {
    showDialog(*w);
    GridView* g = w->gridView();
    QLineEdit* entry = w->entryBox();
    const Grid& grid = w->editor().grid();
    const int col = grid.cols() - 1;
    auto expectCurrent = [&](int row) {
        EXPECT_EQ(grid.row(), row);
        EXPECT_EQ(grid.col(), col);
        EXPECT_EQ(g->currentIndex(), g->model()->index(row - 1, col));
        EXPECT_EQ(entry->text().toStdString(), grid.text(row, col));
    };
    clickCell(*w, 1, col);
    expectCurrent(1);
    g->setFocus();
    key(g, Qt::Key_Down);
    expectCurrent(2);
    EXPECT_TRUE(g->hasFocus());  // the arrows go on moving
    key(g, Qt::Key_Up);
    expectCurrent(1);
    key(g, Qt::Key_Tab);
    EXPECT_TRUE(entry->hasFocus());
    EXPECT_EQ(entry->selectedText(), entry->text());
    key(entry, Qt::Key_Return);
    expectCurrent(2);
    EXPECT_TRUE(entry->hasFocus());
    EXPECT_EQ(entry->selectedText(), entry->text());  // typing replaces it
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(prompt.asked.empty());
    test::SaveScreenshot(*w, std::string(GetParam().name) + "_keyboard");
}

INSTANTIATE_TEST_SUITE_P(Windows, EditorKeyboard, ::testing::ValuesIn(keyboardCases()),
                         dorvek::test::caseName);

// A rebuild of the grid (the slab editor's at every activation, also coming back from
// its own message box; the status editor's after a change of the model elsewhere) keeps
// the current cell, and the entry box shows it: a correction goes where it is seen.
struct RebuildCase {
    const char* name;
    std::function<std::unique_ptr<TableEditorWindow>(Project&, PlanViewState&, Prompt&)> make;
    int row, col;
    const char* typed;      // into the cell before the rebuild
    const char* corrected;  // the cell's text after Backspace twice and one key
    std::function<void(TableEditorWindow&, Project&)> rebuild;
    std::function<int(const Project&)> field;  // the cell's field
    std::function<int(const Project&)> last;   // the field of the cell current after a fresh fill
};
std::ostream& operator<<(std::ostream& os, const RebuildCase& c) { return os << c.name; }

const RebuildCase kRebuilds[] = {
    {"frmSlabsAfterItsMessage",
     [](Project& p, PlanViewState& v, Prompt& prompt) -> std::unique_ptr<TableEditorWindow> {
         return std::make_unique<frmSlabs>(p, v, prompt);
     },
     1, 2, "99", "2",
     [](TableEditorWindow& w, Project&) {
         click(w, "cmdOK");  // slab 1 runs to node 99: refused with a message
         QEvent activated(QEvent::WindowActivate);
         QApplication::sendEvent(&w, &activated);
     },
     [](const Project& p) { return int(p.model().Slabs[1].NodeJ); },
     [](const Project& p) { return int(p.model().Slabs[6].SlabKind); }},
    {"frmNodeStatusAfterAChangeElsewhere", maker<frmNodeStatus>(), 2, 1, "2", "0",
     [](TableEditorWindow&, Project& p) {
         p.change([&](Model& m) { m.NodeRecords[6].PointLoad = 1; });
     },
     [](const Project& p) { return int(p.model().NodeRecords[2].Status); },
     [](const Project& p) { return int(p.model().NodeRecords[14].Status); }},
};

class EditorRebuild : public ::testing::TestWithParam<RebuildCase> {};

TEST_P(EditorRebuild, KeepsTheCellTheEntryBoxEdits) {
    const RebuildCase& c = GetParam();
    Project p = smallFloor();
    PlanViewState view = StartUpViewState();
    ScriptedPrompt prompt;
    std::unique_ptr<TableEditorWindow> w = c.make(p, view, prompt);
    showDialog(*w);
    const int lastBefore = c.last(p);
    clickCell(*w, c.row, c.col);
    retype(w->entryBox(), QString::fromLatin1(c.typed));
    c.rebuild(*w, p);
    EXPECT_EQ(w->editor().grid().row(), c.row);
    EXPECT_EQ(w->editor().grid().col(), c.col);
    EXPECT_EQ(w->entryBox()->text(), QString::fromLatin1(c.typed));
    // The user clicks into the box, takes the typed text back and types the correction.
    QLineEdit* entry = w->entryBox();
    mouseClick(entry, entry->rect().center());
    entry->end(false);
    key(entry, Qt::Key_Backspace);
    key(entry, Qt::Key_Backspace);
    typeKeys(entry, QString::fromLatin1(c.corrected));
    EXPECT_EQ(c.field(p), QString::fromLatin1(c.corrected).toInt());
    EXPECT_EQ(c.last(p), lastBefore);
    EXPECT_EQ(w->editor().grid().text(c.row, c.col), c.corrected);
}

INSTANTIATE_TEST_SUITE_P(Windows, EditorRebuild, ::testing::ValuesIn(kRebuilds),
                         dorvek::test::caseName);

// The second try: a thickness beyond every number is refused and its cell shows
// the thickness it had again; the message closed, one Backspace corrects that same cell.
TEST(SlabEditorWindow, ACorrectionAfterARefusalEditsTheCellOfTheRefusal) {
    Project p = smallFloor();
    PlanViewState view = StartUpViewState();
    ScriptedPrompt prompt;
    frmSlabs w(p, view, prompt);
    showDialog(w);
    clickCell(w, 2, 7);
    retype(w.entryBox(), QStringLiteral("1e40"));
    EXPECT_EQ(prompt.messages(), std::vector<std::string>{kMsgBadInput});
    EXPECT_EQ(p.model().Slabs[2].Thickness, 0.05f);
    EXPECT_EQ(w.entryBox()->text(), QStringLiteral("0.05"));
    EXPECT_EQ(w.editor().grid().text(2, 7), "0.05");
    QEvent activated(QEvent::WindowActivate);
    QApplication::sendEvent(&w, &activated);
    w.entryBox()->end(false);
    key(w.entryBox(), Qt::Key_Backspace);
    EXPECT_EQ(p.model().Slabs[2].Thickness, 0.0f);
    EXPECT_EQ(p.model().Slabs[6].SlabKind, kSlabCastInPlace);
    click(w, "cmdOK");
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST(NodeEditorWindow, TypingBeforeAnyClickEditsTheLastNodesY) {
    Project p = smallFloor();
    ScriptedPrompt prompt;
    frmNodes w(p, prompt);
    showDialog(w);
    typeKeys(w.entryBox(), QStringLiteral("7.5"));
    EXPECT_EQ(p.model().Nodes[14].Y, 7.5f);
    // A failing accept is not possible here; a number that does not fit is refused, and
    // the cell chosen when the editor opened holds again what it held then.
    retype(w.entryBox(), QStringLiteral("1e39"));
    EXPECT_EQ(p.model().Nodes[14].Y, 2.5f);  // not the 1000 of "1e3"
    EXPECT_EQ(w.entryBox()->text(), QStringLiteral("2.50"));
    EXPECT_EQ(w.editor().grid().text(14, 2), "2.50");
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
        EXPECT_EQ(p.model().Slabs[i].LiveLoad, 0.2f);
        EXPECT_EQ(p.model().Slabs[i].Thickness, 0.12f);
    }
    EXPECT_EQ(p.model().Slabs[2].SlabKind, kSlabPrecastY);
    EXPECT_EQ(w.editor().grid().text(6, 6), "0.200");
    EXPECT_EQ(w.editor().grid().text(6, 7), "0.12");
    EXPECT_EQ(w.editor().grid().row(), 6);  // rebuilt: the last slab's kind is current
    EXPECT_EQ(w.editor().grid().col(), 8);
    // A thickness beyond every slab is refused and changes nothing.
    retype(w.txtT, QStringLiteral("1e39"));
    click(w, "cmdSelect");
    EXPECT_EQ(prompt.messages().back(), kMsgBadInput);
    EXPECT_EQ(p.model().Slabs[1].Thickness, 0.12f);
}

TEST(SlabEditorWindow, TheAssistantButtonClosesAndSwitchesPickingOn) {
    Project p = smallFloor();
    PlanViewState view = StartUpViewState();
    ScriptedPrompt prompt;
    frmSlabs w(p, view, prompt);
    showDialog(w);
    p.change([&](Model& m) { m.Slabs[1].NodeJ = 1; });  // would fail the checks: none are made
    p.results().ResultsValid = true;
    click(w, "cmdWizard");
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(view.SlabPickMode);
    EXPECT_EQ(view.SlabPickCount, 6);
    EXPECT_TRUE(p.results().ResultsValid);
    EXPECT_TRUE(prompt.asked.empty());
}

TEST(BeamEditorWindow, AssistantButtonsCloseAndNameTheirAssistant) {
    for (const auto& [button, assistant] : {std::pair{"cmdBestWizard", BeamAssistant::AllAtOnce},
                                            std::pair{"cmdWizard", BeamAssistant::OneByOne}}) {
        Project p = smallFloor();
        p.change([&](Model& m) { m.Beams[2].Node[1] = 1; });  // right to left: no check is made
        p.results().ResultsValid = true;
        ScriptedPrompt prompt;
        frmBeams w(p, prompt);
        showDialog(w);
        EXPECT_EQ(w.requestedAssistant(), BeamAssistant::None);
        click(w, button);
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(w.requestedAssistant(), assistant);
        EXPECT_TRUE(p.results().ResultsValid);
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
