// The main window's commands, row by row of the command table: each row's menu item and
// toolbar button show its texts, and its guard decides whether it acts, whichever way it
// is reached. Beside them, the menus, the toolbar and the guards as the program has them,
// written out independently of the table.
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <string>

#include "app/commands.h"
#include "tests/app/mainwindow_fixture.h"

using namespace dorvek;

namespace {

// Turns a UTF-8 literal into a QString, so the Thai captions in the command table and in the
// expected lists below compare as text rather than as bytes.
QString q(const char* utf8) { return QString::fromUtf8(utf8); }

// All tests in this file use the window, project and scripted prompt that MainWindowTest sets up;
// this fixture adds nothing to it.
class MainWindowCommands : public test::MainWindowTest {};

// Where a command sits: a menu item, or a toolbar button by its key.
struct Place {
    // Null for a place reached only by a toolbar button.
    const char* menu;
    // 1-based position in the menu, counting separators too: in mnuInput, item 6 is the column
    // submenu because the separator after the second item takes position 3.
    int index;
    // Defaulted to null, so a brace list such as {"mnuResult", 1} names a menu place and {nullptr,
    // 0, "Parameter"} names a button.
    const char* key = nullptr;
};

// One expected row of the guard table: the guard the row must carry, and whether a refusal must
// switch the plan to the whole-plan view.
struct GuardedPlace {
    Place place;
    Guard guard;
    bool fallsBackToWholePlan;
};

// Linear search of MainCommands; the first row whose menu name and index both match, or whose key
// matches, wins, and null means no row sits there. Names are compared through std::string because
// comparing the char pointers would compare addresses.
const Command* rowAt(const Place& p) {
    for (const Command& c : MainCommands()) {
        if (p.menu && c.menu && std::string(p.menu) == c.menu && p.index == c.index) return &c;
        if (p.key && c.key && std::string(p.key) == c.key) return &c;
    }
    return nullptr;
}


// A row is named by its menu place ("mnuResult3") or, for a toolbar button alone, its key.
std::string rowName(const Command& c) {
    // Menu rows join name and index, e.g. "mnuResult" and 3 give "mnuResult3"; a button-only row
    // uses its key with spaces removed ("Control Data" becomes "ControlData"), since gtest test
    // names accept only letters, digits and underscores.
    if (c.menu) return std::string(c.menu) + std::to_string(c.index);
    std::string key = c.key;
    std::erase(key, ' ');
    return key;
}

// One test instance per row of MainCommands; GetParam() is that row's index.
class EveryCommand : public MainWindowCommands, public ::testing::WithParamInterface<size_t> {
protected:
    const Command& row() const { return MainCommands()[GetParam()]; }

    // The ways the row can be reached: its menu item and its toolbar button.
    std::vector<QAction*> entries() const {
        // Menu item first, then button; an entry the window cannot find comes back null, and
        // GuardDecidesWhetherItActs asserts against that before triggering.
        std::vector<QAction*> out;
        if (row().menu) out.push_back(window.menuItem(q(row().menu), row().index));
        if (row().key) out.push_back(window.button(q(row().key)));
        return out;
    }
};

// Supplies the readable instance name for INSTANTIATE_TEST_SUITE_P below.
std::string rowTestName(const ::testing::TestParamInfo<size_t>& i) { return rowName(MainCommands()[i.param]); }

}  // namespace

TEST_P(EveryCommand, MenuItemAndButtonShowTheRow) {
    const Command& c = row();
    // A row with neither a menu place nor a key could never be reached, so the row checks below
    // would pass without testing anything.
    ASSERT_TRUE(c.menu || c.key);
    if (c.menu) {
        QAction* item = window.menuItem(q(c.menu), c.index);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(), q(c.caption));
        EXPECT_EQ(item->isEnabled(), c.enabled);
        // A row without a shortcut must show an empty key sequence, not a leftover one.
        EXPECT_EQ(item->shortcut(), c.shortcut ? QKeySequence(c.shortcut) : QKeySequence());
    }
    if (c.key) {
        QAction* button = window.button(q(c.key));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->toolTip(), q(c.tip));
        EXPECT_FALSE(button->icon().isNull());
        // Only plan-view rows get checkable buttons, and those buttons, and no others, belong to
        // planViewGroup.
        const bool planView = c.view != PlanViewKind::None;
        EXPECT_EQ(button->isCheckable(), planView);
        EXPECT_EQ(window.planViewGroup->actions().contains(button), planView);
    }
}

namespace {

struct RunState {
    bool resultsValid;
    bool footingsDone;
};

// Restates each guard independently of the program: Footings also passes after a footing run
// without valid results, so {false, true} passes Footings but refuses Results. The final return
// covers a value outside the three enumerators.
bool passes(Guard g, RunState s) {
    switch (g) {
        case Guard::None: return true;
        case Guard::Results: return s.resultsValid;
        case Guard::Footings: return s.resultsValid || s.footingsDone;
    }
    return false;
}

}  // namespace

TEST_P(EveryCommand, GuardDecidesWhetherItActs) {
    const Command& c = row();
    // Both flags true is not tried; each of the three states is applied anew before every trigger.
    for (RunState state : {RunState{false, false}, RunState{false, true}, RunState{true, false}}) {
        for (QAction* entry : entries()) {
            ASSERT_NE(entry, nullptr);
            // Each trigger starts from the same place: the state's flags, the slab plan shown and
            // no messages, so a change of view or a new message can only come from this trigger.
            project.results().ResultsValid = state.resultsValid;
            project.results().FootingDoneFlag = state.footingsDone;
            window.ShowPlanView(PlanViewKind::Slabs);
            prompt.asked.clear();
            int acted = 0;
            // The row's real action is swapped for a counter, so the test sees only whether the
            // guard lets the command through, not what the command does.
            window.setCommandAction(c.id, [&acted](MainMenu&) { ++acted; });
            const int redraws = window.redrawCount();
            // Used only to label failure messages with the way the command was reached.
            const bool fromButton = entry == window.button(q(c.key ? c.key : ""));
            const std::string how = std::string(fromButton ? "button" : "menu") + " results " +
                                    std::to_string(state.resultsValid) + " footings " +
                                    std::to_string(state.footingsDone);

            entry->trigger();

            // Triggering a disabled QAction does not activate it, so a disabled row neither acts
            // nor asks, whatever the guard says.
            if (!c.enabled) {
                EXPECT_EQ(acted, 0) << how;
                EXPECT_TRUE(prompt.asked.empty()) << how;
                continue;
            }
            const bool pass = passes(c.guard, state);
            EXPECT_EQ(acted, pass ? 1 : 0) << how;
            if (pass) {
                EXPECT_TRUE(prompt.asked.empty()) << how;
                if (c.view != PlanViewKind::None) {
                    EXPECT_EQ(window.view().PlanView, c.view) << how;
                    QAction* pressed = window.planViewGroup->checkedAction();
                    ASSERT_NE(pressed, nullptr) << how;
                    // The pressed button's objectName is its key; looking it up as a button-only
                    // place checks that the pressed button belongs to a row showing the same view.
                    // The qPrintable pointer lives only until the end of this statement, and rowAt
                    // uses it only during the call.
                    const Command* pressedRow = rowAt({nullptr, 0, qPrintable(pressed->objectName())});
                    ASSERT_NE(pressedRow, nullptr) << how;
                    EXPECT_EQ(pressedRow->view, c.view) << how;
                    // Exactly one redraw: the change of view, and no second repaint.
                    EXPECT_EQ(redraws + 1, window.redrawCount()) << how;
                }
                continue;
            }
            // A refused command asks exactly once, with the critical "run first" box and a single
            // OK button.
            ASSERT_EQ(prompt.asked.size(), 1u) << how;
            EXPECT_TRUE(messageWas(0, kMsgRunFirst, kTitleError, MsgIcon::Critical, MsgButtons::OK)) << how;
            // Only rows flagged this way (GrReaction and GrFooting in the guard table) fall back
            // to the whole plan with one redraw; every other refusal leaves the slab plan pressed
            // and redraws nothing.
            if (c.refusedShowsWholePlan) {
                EXPECT_EQ(window.view().PlanView, PlanViewKind::All) << how;
                EXPECT_EQ(window.planViewGroup->checkedAction(), window.button("GrOverall")) << how;
                EXPECT_EQ(window.redrawCount(), redraws + 1) << how;
            } else {
                EXPECT_EQ(window.view().PlanView, PlanViewKind::Slabs) << how;
                EXPECT_EQ(window.planViewGroup->checkedAction(), window.button("GrSlabs")) << how;
                EXPECT_EQ(window.redrawCount(), redraws) << how;
            }
        }
    }
}

// Range is half-open, so the instances cover indices 0 to size-1, one per row.
INSTANTIATE_TEST_SUITE_P(Rows, EveryCommand, ::testing::Range<size_t>(0, MainCommands().size()), rowTestName);

namespace {

// The items of a menu as shown, "-" for a separator.
QStringList itemsOf(const MainMenu& w, const char* name) {
    // Menus are found by objectName; a missing menu yields an empty list, so the comparison fails
    // and shows both lists instead of crashing.
    const QMenu* menu = w.findChild<QMenu*>(q(name));
    QStringList out;
    if (!menu) return out;
    for (QAction* a : menu->actions()) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

// Expected contents of one menu, written as a single string so the whole list reads in one line.
struct MenuItems {
    const char* menu;
    const char* items;  // separated by "|"
};

}  // namespace

TEST_F(MainWindowCommands, MenusHoldEveryItemInItsPlace) {
    QStringList titles;
    for (QAction* a : window.menuBar()->actions()) titles << a->text();
    EXPECT_EQ(titles, q("แฟ้ม|ป้อนข้อมูล|สมบัติของวัสดุ|ประมวลผล|ผลลัพธ์|กราฟิก|ฐานราก|มุมมอง|พิมพ์|ช่วยเหลือ").split('|'));
    const MenuItems expected[] = {
        {"mnuFile", "สร้างแฟ้ม|-|เปิดแฟ้ม|บันทึกแฟ้ม|ปิดแฟ้ม|-|ออกจากโปรแกรม"},
        {"mnuInput",
         "หัวกระดาษ|ข้อมูลควบคุม|-|พิกัดจุดต่อ|แผ่นพื้น|เสา|คาน|-|น้ำหนักบรรทุกตามแนวคาน|น้ำหนักกระทำที่จุดต่อ"},
        {"ColumnChoice", "จุดต่อ|ขนาดหน้าตัด"},
        {"BeamChoice", "จุดเชื่อมต่อ|ขนาดหน้าตัด|สถานะของจุดตัด"},
        {"mnuMaterial", "ตัวเลือก|-|เก็บข้อมูลตัวเลือกลงแฟ้ม|เปิดแฟ้มข้อมูลตัวเลือก"},
        {"mnuProcess", "แผ่นพื้น-คาน-เสา|-|แผ่นพื้น-คาน-เสา-ฐานรากวางบนดิน|-|แผ่นพื้น-คาน-เสา-ฐานรากวางบนเสาเข็ม"},
        {"mnuResult", "พารามิเตอร์|-|แผ่นพื้น|คาน|เสา|ฐานราก"},
        {"mnuGraphic",
         "ผังข้อมูลทั้งหมด|ผังจุดต่อ|ผังแผ่นพื้น|ผังคาน|ผังน้ำหนักผนังตามแนวคาน|ผังน้ำหนักกระทำที่จุดต่อ|"
         "ผังคานพร้อมมิติ|ผังแรงปฏิกิริยา|ผังฐานราก|-|FBD, SFD และ BMD ของคาน|แบบรายละเอียดของฐานราก"},
        {"mnuFooting", "ฐานรากวางบนดิน|ฐานรากวางบนเสาเข็ม"},
        {"mnuView", "กรอบการแสดงผล|การแสดงกริด|-|ปกติ|ซูมเข้า|ซูมออก"},
        {"mnuPrint", "ข้อมูลนำเข้า|ผลลัพธ์|กราฟิก"},
        {"InputPrint",
         "พิกัดจุดต่อ|แผ่นพื้น|เสา|คาน|น้ำหนักผนังตามแนวคาน|น้ำหนักกระทำที่จุดต่อ|-|ข้อมูลนำเข้าทั้งหมด"},
        {"ResultPrint", "พารามิเตอร์|แผ่นพื้น|คาน|เสา|-|ผลลัพธ์ทั้งหมด"},
        {"GraphicPrint",
         "ผังข้อมูลทั้งหมด|ผังจุดต่อ|ผังแผ่นพื้น|ผังคาน|ผังน้ำหนักบรรทุกตามแนวคาน|ผังน้ำหนักกระทำที่จุดต่อ|"
         "ผังคานพร้อมมิติ|ผังแรงปฏิกิริยา|ผังฐานราก|-|กราฟิกผังทั้งหมด"},
        {"mnuHelp", "&เกี่ยวกับโปรแกรม"},
    };
    // Streaming the menu name labels which menu's list differed.
    for (const MenuItems& m : expected) EXPECT_EQ(itemsOf(window, m.menu), q(m.items).split('|')) << m.menu;
    EXPECT_EQ(window.menuItem("mnuInput", 6)->menu()->objectName(), "ColumnChoice");
    EXPECT_EQ(window.menuItem("mnuInput", 7)->menu()->objectName(), "BeamChoice");
    // Item 2 of mnuFile is the separator after the first item, and a separator has no item to
    // return.
    EXPECT_EQ(window.menuItem("mnuFile", 2), nullptr);  // a separator
    EXPECT_FALSE(window.menuItem("mnuFile", 5)->isEnabled());
    // Items 4 to 6 of mnuView are the three zoom entries after the separator, on F1, F2 and F3.
    EXPECT_EQ(window.menuItem("mnuView", 4)->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(window.menuItem("mnuView", 5)->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(window.menuItem("mnuView", 6)->shortcut(), QKeySequence(Qt::Key_F3));
}

// toolbarLayout lists buttons by key in toolbar order, with "|" for each separator.
TEST_F(MainWindowCommands, ToolbarHoldsEveryButtonInItsGroup) {
    EXPECT_EQ(window.toolbarLayout().join(','),
              "New,Open,Save,|,Control Data,NodeCoor,Slabs,ColumnNode,ColumnSect,BeamConnect,BeamSect,BeamStatus,"
              "LineLoads,PointLoads,|,MaterialOpt,|,Solve,|,Parameter,ResSlabs,ResBeams,ResColumns,ResFooting,|,"
              "GrOverall,GrNodes,GrSlabs,GrBeams,GrLineLoads,GrPointLoads,GrPlan,GrReaction,GrFooting,|,GrSFDBMD,"
              "DetailFooting,|,GroundFooting,PileFooting,|,Normal,ZoomIn,ZoomOut,|,PrintInput,PrintResult,"
              "PrintGraphic");
    EXPECT_EQ(window.button("ResFooting")->toolTip(), q("ผลลัพธ์ : ฐานราก"));
    EXPECT_EQ(window.button("Solve")->toolTip(), q("คำนวนแผ่นพื้น-คาน-เสา"));
    QStringList group;
    for (QAction* a : window.planViewGroup->actions()) group << a->objectName();
    EXPECT_EQ(group.join(','), "GrOverall,GrNodes,GrSlabs,GrBeams,GrLineLoads,GrPointLoads,GrPlan,GrReaction,GrFooting");
    EXPECT_TRUE(window.planViewGroup->isExclusive());
    // A key differing only in case finds nothing.
    EXPECT_EQ(window.button("grOverall"), nullptr);  // keys are compared exactly
}


// The guards as the program has them; every command not listed acts unguarded.
TEST(CommandTable, GuardsOfTheResultAndFootingCommands) {
    // Only GrReaction and GrFooting fall back to the whole plan when refused.
    const GuardedPlace guarded[] = {
        {{"mnuResult", 1}, Guard::Results, false},
        {{"mnuResult", 3}, Guard::Results, false},
        {{"mnuResult", 4}, Guard::Results, false},
        {{"mnuResult", 5}, Guard::Results, false},
        {{"mnuResult", 6}, Guard::Footings, false},
        {{"mnuGraphic", 8}, Guard::Results, false},
        {{"mnuGraphic", 9}, Guard::Footings, false},
        {{"mnuGraphic", 11}, Guard::Results, false},
        {{"mnuGraphic", 12}, Guard::Footings, false},
        {{"ResultPrint", 1}, Guard::Results, false},
        {{"ResultPrint", 2}, Guard::Results, false},
        {{"ResultPrint", 3}, Guard::Results, false},
        {{"ResultPrint", 4}, Guard::Results, false},
        {{"ResultPrint", 6}, Guard::Results, false},
        {{nullptr, 0, "Parameter"}, Guard::Results, false},
        {{nullptr, 0, "ResSlabs"}, Guard::Results, false},
        {{nullptr, 0, "ResBeams"}, Guard::Results, false},
        {{nullptr, 0, "ResColumns"}, Guard::Results, false},
        {{nullptr, 0, "ResFooting"}, Guard::Footings, false},
        {{nullptr, 0, "GrReaction"}, Guard::Results, true},
        {{nullptr, 0, "GrFooting"}, Guard::Footings, true},
        {{nullptr, 0, "GrSFDBMD"}, Guard::Results, false},
        {{nullptr, 0, "DetailFooting"}, Guard::Footings, false},
    };
    // Rows met in the table, so the loop below can check that every other row is unguarded.
    std::vector<const Command*> listed;
    for (const GuardedPlace& g : guarded) {
        const Command* c = rowAt(g.place);
        // A place with no row fails here with its name, before dereferencing null.
        ASSERT_NE(c, nullptr) << (g.place.menu ? g.place.menu : g.place.key) << g.place.index;
        EXPECT_EQ(c->guard, g.guard) << rowName(*c);
        EXPECT_EQ(c->refusedShowsWholePlan, g.fallsBackToWholePlan) << rowName(*c);
        listed.push_back(c);
    }
    for (const Command& c : MainCommands()) {
        // Rows are matched by address, so each row counts once even when it has both a menu place
        // and a key.
        if (std::find(listed.begin(), listed.end(), &c) != listed.end()) continue;
        EXPECT_EQ(c.guard, Guard::None) << rowName(c);
        EXPECT_FALSE(c.refusedShowsWholePlan) << rowName(c);
    }
}

// Every pair of rows is compared once: ids must all differ, and two rows may share neither a menu
// place nor a key.
TEST(CommandTable, EachPlaceAndIdHasOneRow) {
    const auto& rows = MainCommands();
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = i + 1; j < rows.size(); ++j) {
            EXPECT_NE(rows[i].id, rows[j].id) << rowName(rows[i]);
            if (rows[i].menu && rows[j].menu) {
                EXPECT_FALSE(std::string(rows[i].menu) == rows[j].menu && rows[i].index == rows[j].index)
                    << rowName(rows[i]);
            }
            if (rows[i].key && rows[j].key) {
                EXPECT_NE(std::string(rows[i].key), rows[j].key);
            }
        }
}

// Commands that have no action (and those whose windows come later) change
// nothing and ask nothing, even with valid results.
TEST_F(MainWindowCommands, CommandsWithoutAnActionDoNothing) {
    // With valid results no guard refuses, so any message or change would come from the command
    // itself.
    project.results().ResultsValid = true;
    // A copy of the project, to compare the heading and nodes after all the triggers.
    const Project before = project;
    const Place none[] = {{"mnuFile", 5},      {"InputPrint", 3},   {"InputPrint", 8},   {"GraphicPrint", 1},
                          {"GraphicPrint", 9}, {"GraphicPrint", 11}, {nullptr, 0, "PrintInput"},
                          {nullptr, 0, "PrintResult"}, {nullptr, 0, "PrintGraphic"}};
    for (const Place& p : none) {
        QAction* a = p.menu ? window.menuItem(p.menu, p.index) : window.button(p.key);
        ASSERT_NE(a, nullptr);
        a->setEnabled(true);  // the unavailable item too: its command does nothing either
        a->trigger();
    }
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_EQ(project.model().Heading, before.model().Heading);
    EXPECT_EQ(project.model().Nodes, before.model().Nodes);
    // The window has not redrawn at all since the fixture built it.
    EXPECT_EQ(window.redrawCount(), 0);
}

// Items 3 and 5 count the separators: spread footings at 3, pile caps at 5. Choosing a kind runs
// nothing, so ResultsValid stays false.
TEST_F(MainWindowCommands, ProcessItemsSetTheFootingKindEvenWithoutARun) {
    window.menuItem("mnuProcess", 3)->trigger();
    EXPECT_EQ(project.session().FootingKind, FootingType::Spread);
    window.menuItem("mnuProcess", 5)->trigger();
    EXPECT_EQ(project.session().FootingKind, FootingType::PileCap);
    EXPECT_FALSE(project.results().ResultsValid);
}

TEST_F(MainWindowCommands, MenuPlanViewItemsPressTheirButtons) {
    const char* keys[] = {"GrOverall", "GrNodes", "GrSlabs", "GrBeams", "GrLineLoads", "GrPointLoads", "GrPlan"};
    // The first seven views are unguarded; view v presses keys[v - 1] because v starts at 1.
    for (int v = 1; v <= 7; ++v) {
        window.menuItem("mnuGraphic", v)->trigger();
        EXPECT_EQ(static_cast<int>(window.view().PlanView), v);
        EXPECT_EQ(window.planViewGroup->checkedAction(), window.button(keys[v - 1]));
    }
    // Valid results let both the Results-guarded reaction plan and the Footings-guarded footing
    // plan through.
    project.results().ResultsValid = true;
    window.menuItem("mnuGraphic", 8)->trigger();
    EXPECT_EQ(window.planViewGroup->checkedAction(), window.button("GrReaction"));
    window.menuItem("mnuGraphic", 9)->trigger();
    EXPECT_EQ(window.planViewGroup->checkedAction(), window.button("GrFooting"));
    // planViewGroup is exclusive, so after all nine views exactly one button stays pressed.
    int checked = 0;
    for (QAction* a : window.planViewGroup->actions()) checked += a->isChecked();
    EXPECT_EQ(checked, 1);
}

TEST_F(MainWindowCommands, ACommandThatThrowsEndsInAMessageAndTheWindowGoesOn) {
    // The throwing action replaces the heading command, reached through item 1 of mnuInput.
    window.setCommandAction(CommandId::Heading, [](MainMenu&) { throw std::bad_alloc(); });
    window.menuItem("mnuInput", 1)->trigger();
    EXPECT_EQ(prompt.messages(), std::vector<std::string>{kMsgRunFailed});
    // A later command still runs normally after the caught exception, so the failure left the
    // window working.
    window.menuItem("mnuView", 5)->trigger();  // zoom in still works
    EXPECT_EQ(window.view().ViewWindow.XL, -5);
}
