/*
 * Defines the two static tables that the main window is built from: the menus, and the commands
 * with their menu places, toolbar keys, guards, plan views and actions. MainMenu copies the
 * command table when it is constructed, so setCommandAction changes only that copy. buildMenus
 * places each command at its index in its menu and fills gaps with separators. buildToolbar adds a
 * button for each command with a key, in table order. runCommand checks the guard, then shows the
 * command's plan view, then calls its action with the window.
 */
#include "app/commands.h"

#include "app/MainMenu.h"
#include "app/frmAboutDorvek.h"
#include "app/frmControl.h"
#include "app/frmGrid.h"
#include "app/frmHeading.h"
#include "app/frmScale.h"
#include "editors/ui/frmColumnNode.h"
#include "editors/ui/frmLoads.h"
#include "editors/ui/frmNodes.h"
#include "editors/ui/frmParaShow.h"
#include "editors/ui/frmParameterAll.h"
#include "editors/ui/frmSectionTypes.h"
#include "footing/ui/frmFootingGN.h"
#include "footing/ui/frmFootingGO.h"
#include "footing/ui/frmFootingGOall.h"
#include "footing/ui/frmFootingPO.h"
#include "footing/ui/frmFootingPOall.h"
#include "results/menu_printouts.h"
#include "results/ui/frmResColumns.h"
#include "solver/ui/frmSolve.h"

namespace dorvek {

namespace {

// A table editor of the model, shown modally on the main window's project.
template <class Editor>
void showEditor(MainMenu& m) {
    // The editor is built on the stack on the window's project, prompt and window, so every Editor
    // used here needs a constructor taking those three. It is destroyed when the function returns,
    // after the dialog has closed.
    Editor w(m.project(), m.prompt(), &m);
    // After exec returns, showModal presses the toolbar button of the current plan view and
    // redraws, so edits made in the table show on the plan.
    m.showModal(w);
}

}  // namespace

// Each entry gives a name, a caption, a parent menu and a place in that parent. With a null parent
// the menu goes straight onto the menu bar in table order. Otherwise it becomes a submenu at
// parentIndex among its parent's items.
const std::vector<MenuSpec>& MainMenus() {
    // A function-local static, built once on the first call. Every later call returns the same
    // vector, so buildMenus can walk it several times and get the same order.
    static const std::vector<MenuSpec> menus = {
        {"mnuFile", "แฟ้ม", nullptr, 0},
        {"mnuInput", "ป้อนข้อมูล", nullptr, 0},
        {"ColumnChoice", "เสา", "mnuInput", 6},
        {"BeamChoice", "คาน", "mnuInput", 7},
        {"mnuMaterial", "สมบัติของวัสดุ", nullptr, 0},
        {"mnuProcess", "ประมวลผล", nullptr, 0},
        {"mnuResult", "ผลลัพธ์", nullptr, 0},
        {"mnuGraphic", "กราฟิก", nullptr, 0},
        {"mnuFooting", "ฐานราก", nullptr, 0},
        {"mnuView", "มุมมอง", nullptr, 0},
        {"mnuPrint", "พิมพ์", nullptr, 0},
        {"InputPrint", "ข้อมูลนำเข้า", "mnuPrint", 1},
        {"ResultPrint", "ผลลัพธ์", "mnuPrint", 2},
        {"GraphicPrint", "กราฟิก", "mnuPrint", 3},
        {"mnuHelp", "ช่วยเหลือ", nullptr, 0},
    };
    // Menu names here must match the `menu` strings of the commands and the `parent` strings of
    // the submenus exactly. An item whose menu name matches no entry here is left out of every
    // menu.
    return menus;
}

// Menu indices start at 1, and any index that no command or submenu takes becomes a separator. In
// mnuFile, for example, items 1, 3, 4, 5 and 7 leave 2 and 6 as separators.
const std::vector<Command>& MainCommands() {
    using C = CommandId;
    using V = PlanViewKind;
    // Rows with a key but no menu, such as ResSlabs and GrReaction, exist only on the toolbar.
    // Rows with a menu but no key exist only in a menu. F1 to F3 are set only on the menu actions.
    // A row without an action runs only its guard and its plan view when chosen.
    static const std::vector<Command> commands = {
        // ---- File ----
        {.id = C::New, .menu = "mnuFile", .index = 1, .caption = "สร้างแฟ้ม", .key = "New", .tip = "สร้างแฟ้ม",
         .action = [](MainMenu& m) { m.New_Project(); }},
        {.id = C::Open, .menu = "mnuFile", .index = 3, .caption = "เปิดแฟ้ม", .key = "Open", .tip = "เปิดแฟ้ม",
         .action = [](MainMenu& m) { m.Open_File(); }},
        {.id = C::Save, .menu = "mnuFile", .index = 4, .caption = "บันทึกแฟ้ม", .key = "Save", .tip = "บันทึกแฟ้ม",
         .action = [](MainMenu& m) { m.Save_File(); }},
        {.id = C::CloseFile, .menu = "mnuFile", .index = 5, .caption = "ปิดแฟ้ม", .enabled = false},
        {.id = C::Exit, .menu = "mnuFile", .index = 7, .caption = "ออกจากโปรแกรม",
         .action = [](MainMenu& m) { m.EndProgram(); }},

        // ---- Input ----
        {.id = C::Heading, .menu = "mnuInput", .index = 1, .caption = "หัวกระดาษ",
         .action = [](MainMenu& m) {
             // The heading editor takes no prompt, only the project and the window as parent.
             frmHeading w(m.project(), &m);
             // Shown modally like every editor here, so the plan is redrawn once the dialog
             // closes.
             m.showModal(w);
         }},
        {.id = C::ControlData, .menu = "mnuInput", .index = 2, .caption = "ข้อมูลควบคุม", .key = "Control Data",
         .tip = "ข้อมูลควบคุม", .groupStart = true,
         .action = [](MainMenu& m) {
             // The control data dialog is also given the window's current plan view.
             frmControl w(m.project(), m.view().PlanView, m.prompt(), &m);
             // showModal presses the button of view_.PlanView after the dialog closes. This keeps
             // the exclusive toolbar group in step if the dialog chose another view.
             m.showModal(w);
         }},
        {.id = C::Nodes, .menu = "mnuInput", .index = 4, .caption = "พิกัดจุดต่อ", .key = "NodeCoor",
         .tip = "พิกัดของจุดต่อ", .action = [](MainMenu& m) { showEditor<frmNodes>(m); }},
        {.id = C::Slabs, .menu = "mnuInput", .index = 5, .caption = "แผ่นพื้น", .key = "Slabs",
         .tip = "แผ่นพื้น", .action = [](MainMenu& m) { m.ShowSlabEditor(); }},
        {.id = C::ColumnNodes, .menu = "ColumnChoice", .index = 1, .caption = "จุดต่อ", .key = "ColumnNode",
         .tip = "เสา: จุดต่อ", .action = [](MainMenu& m) { showEditor<frmColumnNode>(m); }},
        {.id = C::ColumnSections, .menu = "ColumnChoice", .index = 2, .caption = "ขนาดหน้าตัด", .key = "ColumnSect",
         .tip = "เสา: ขนาดหน้าตัด", .action = [](MainMenu& m) { showEditor<frmSecTypeCol>(m); }},
        {.id = C::BeamNodes, .menu = "BeamChoice", .index = 1, .caption = "จุดเชื่อมต่อ", .key = "BeamConnect",
         .tip = "คาน: จุดเชื่อมต่อ", .action = [](MainMenu& m) { m.ShowBeamEditor(); }},
        {.id = C::BeamSections, .menu = "BeamChoice", .index = 2, .caption = "ขนาดหน้าตัด", .key = "BeamSect",
         .tip = "คาน: ขนาดหน้าตัด", .action = [](MainMenu& m) { showEditor<frmTypeOfSection>(m); }},
        {.id = C::BeamStatus, .menu = "BeamChoice", .index = 3, .caption = "สถานะของจุดตัด", .key = "BeamStatus",
         .tip = "คาน: สถานะของจุดตัด", .action = [](MainMenu& m) { m.ShowNodeStatusEditor(); }},
        {.id = C::LineLoads, .menu = "mnuInput", .index = 9, .caption = "น้ำหนักบรรทุกตามแนวคาน", .key = "LineLoads",
         .tip = "น้ำหนักผนังตามแนวคาน", .action = [](MainMenu& m) { showEditor<frmLineLoads>(m); }},
        {.id = C::PointLoads, .menu = "mnuInput", .index = 10, .caption = "น้ำหนักกระทำที่จุดต่อ",
         .key = "PointLoads", .tip = "น้ำหนักกระทำที่จุดต่อ",
         .action = [](MainMenu& m) { showEditor<frmPointLoads>(m); }},

        // ---- Material ----
        {.id = C::Parameters, .menu = "mnuMaterial", .index = 1, .caption = "ตัวเลือก", .key = "MaterialOpt",
         .tip = "สมบัติของวัสดุ: ตัวเลือก", .groupStart = true,
         .action = [](MainMenu& m) {
             // All material parameters are edited in one modal dialog. The file commands just
             // below save the same parameters to a .dft file or read them back from one.
             frmParameterAll w(m.project(), m.prompt(), &m);
             // The parameters edited here are the ones that SaveParameterFile writes and
             // OpenParameterFile replaces.
             m.showModal(w);
         }},
        {.id = C::SaveParameterFile, .menu = "mnuMaterial", .index = 3, .caption = "เก็บข้อมูลตัวเลือกลงแฟ้ม",
         .action = [](MainMenu& m) { m.SaveParameterFile(); }},
        {.id = C::OpenParameterFile, .menu = "mnuMaterial", .index = 4, .caption = "เปิดแฟ้มข้อมูลตัวเลือก",
         .action = [](MainMenu& m) { m.OpenParameterFile(); }},

        // ---- Process ----
        {.id = C::Solve, .menu = "mnuProcess", .index = 1, .caption = "แผ่นพื้น-คาน-เสา", .key = "Solve",
         .tip = "คำนวนแผ่นพื้น-คาน-เสา", .groupStart = true,
         .action = [](MainMenu& m) {
             // The plain run, without footings, is modal. The two runs with footings below go
             // through SolveWithFootings, which keeps one modeless window and only raises it when
             // it is already open.
             frmSolve w(m.project(), m.prompt(), &m);
             // After the run window closes, the redraw shows whatever the run left in the model,
             // for example the layers of the reaction view.
             m.showModal(w);
         }},
        {.id = C::SolveWithSpreadFootings, .menu = "mnuProcess", .index = 3,
         .caption = "แผ่นพื้น-คาน-เสา-ฐานรากวางบนดิน",
         .action = [](MainMenu& m) { m.SolveWithFootings(FootingType::Spread); }},
        {.id = C::SolveWithPileCaps, .menu = "mnuProcess", .index = 5, .caption = "แผ่นพื้น-คาน-เสา-ฐานรากวางบนเสาเข็ม",
         .action = [](MainMenu& m) { m.SolveWithFootings(FootingType::PileCap); }},

        // ---- Result ----
        {.id = C::ResultParameters, .menu = "mnuResult", .index = 1, .caption = "พารามิเตอร์", .key = "Parameter",
         .tip = "ผลลัพธ์: พารามิเตอร์", .groupStart = true, .guard = Guard::Results,
         .action = [](MainMenu& m) {
             // Reached only when the guard passes, that is when project().results().ResultsValid
             // is set. Otherwise guardPasses shows the run-first message and this lambda never
             // runs.
             frmParaShow w(m.project(), &m);
             // frmParaShow takes the project and the parent but no prompt.
             m.showModal(w);
         }},
        {.id = C::ResultSlabs, .menu = "mnuResult", .index = 3, .caption = "แผ่นพื้น", .guard = Guard::Results,
         .action = [](MainMenu& m) { m.ShowSlabResults(false); }},
        {.id = C::ResultSlabsModeless, .key = "ResSlabs", .tip = "ผลลัพธ์: แผ่นพื้น", .guard = Guard::Results,
         .action = [](MainMenu& m) { m.ShowSlabResults(true); }},
        {.id = C::ResultBeams, .menu = "mnuResult", .index = 4, .caption = "คาน", .guard = Guard::Results,
         .action = [](MainMenu& m) { m.ShowBeamResults(false); }},
        {.id = C::ResultBeamsModeless, .key = "ResBeams", .tip = "ผลลัพธ์: คาน", .guard = Guard::Results,
         .action = [](MainMenu& m) { m.ShowBeamResults(true); }},
        {.id = C::ResultColumns, .menu = "mnuResult", .index = 5, .caption = "เสา", .key = "ResColumns",
         .tip = "ผลลัพธ์: เสา", .guard = Guard::Results,
         .action = [](MainMenu& m) {
             // Unlike slabs and beams, the column results have no modeless toolbar variant. Both
             // the menu item and the ResColumns button open this modal table.
             frmResColumns w(m.project(), &m);
             // Modal to the main window, followed by the usual redraw.
             m.showModal(w);
         }},
        {.id = C::ResultFootings, .menu = "mnuResult", .index = 6, .caption = "ฐานราก", .key = "ResFooting",
         .tip = "ผลลัพธ์ : ฐานราก", .guard = Guard::Footings,
         .action = [](MainMenu& m) {
             // By kind: the table of the committed footings on soil, or of the published caps.
             if (m.project().session().FootingKind == FootingType::Spread)
                 ShowSpreadFootingTable(m.project(), m.prompt(), &m, [&m](QDialog& d) { m.showModal(d); });
             else if (m.project().session().FootingKind == FootingType::PileCap)
                 ShowPileCapTable(m.project(), m.prompt(), &m, [&m](QDialog& d) { m.showModal(d); });
         }},

        // ---- Graphic ----
        {.id = C::ViewAll, .menu = "mnuGraphic", .index = 1, .caption = "ผังข้อมูลทั้งหมด", .key = "GrOverall",
         .tip = "กราฟิก: ผังข้อมูลทั้งหมด", .groupStart = true, .view = V::All},
        {.id = C::ViewNodes, .menu = "mnuGraphic", .index = 2, .caption = "ผังจุดต่อ", .key = "GrNodes",
         .tip = "กราฟิก: ผังจุดต่อ", .view = V::Nodes},
        {.id = C::ViewSlabs, .menu = "mnuGraphic", .index = 3, .caption = "ผังแผ่นพื้น", .key = "GrSlabs",
         .tip = "กราฟิก: ผังแผ่นพื้น", .view = V::Slabs},
        {.id = C::ViewBeams, .menu = "mnuGraphic", .index = 4, .caption = "ผังคาน", .key = "GrBeams",
         .tip = "กราฟิก: ผังคาน", .view = V::Beams},
        {.id = C::ViewLineLoads, .menu = "mnuGraphic", .index = 5, .caption = "ผังน้ำหนักผนังตามแนวคาน",
         .key = "GrLineLoads", .tip = "กราฟิก: ผังน้ำหนักผนังตามแนวคาน", .view = V::LineLoads},
        {.id = C::ViewPointLoads, .menu = "mnuGraphic", .index = 6, .caption = "ผังน้ำหนักกระทำที่จุดต่อ",
         .key = "GrPointLoads", .tip = "กราฟิก: ผังน้ำหนักกระทำที่จุดต่อ", .view = V::PointLoads},
        {.id = C::ViewPlan, .menu = "mnuGraphic", .index = 7, .caption = "ผังคานพร้อมมิติ", .key = "GrPlan",
         .tip = "กราฟิก: ผังคานพร้อมมิติ", .view = V::Plan},
        {.id = C::ViewReaction, .menu = "mnuGraphic", .index = 8, .caption = "ผังแรงปฏิกิริยา",
         .guard = Guard::Results, .view = V::Reaction},
        {.id = C::ViewReactionButton, .key = "GrReaction", .tip = "กราฟิก: ผังแรงปฏิกิริยา", .guard = Guard::Results,
         .refusedShowsWholePlan = true, .view = V::Reaction},
        {.id = C::ViewFooting, .menu = "mnuGraphic", .index = 9, .caption = "ผังฐานราก", .guard = Guard::Footings,
         .view = V::Footing},
        {.id = C::ViewFootingButton, .key = "GrFooting", .tip = "กราฟิก: ผังฐานราก", .guard = Guard::Footings,
         .refusedShowsWholePlan = true, .view = V::Footing},
        {.id = C::BeamDiagrams, .menu = "mnuGraphic", .index = 11, .caption = "FBD, SFD และ BMD ของคาน",
         .key = "GrSFDBMD", .tip = "FBD, SFD และ BMD ของคาน", .groupStart = true,
         .guard = Guard::Results, .action = [](MainMenu& m) { m.ShowBeamDiagrams(); }},
        {.id = C::FootingDetail, .menu = "mnuGraphic", .index = 12, .caption = "แบบรายละเอียดของฐานราก",
         .key = "DetailFooting", .tip = "แบบรายละเอียดฐานราก", .guard = Guard::Footings,
         .action = [](MainMenu& m) {
             // By kind: frmFootingGO for footings on soil, frmFootingPO for pile caps.
             if (m.project().session().FootingKind == FootingType::Spread)
                 ShowFootingDetails(m.project(), m.prompt(), m.printTarget(), m.projectFile(), &m,
                                    [&m](QDialog& d) { m.showModal(d); });
             else if (m.project().session().FootingKind == FootingType::PileCap)
                 ShowPileCapDetails(m.project(), m.prompt(), &m, [&m](QDialog& d) { m.showModal(d); });
         }},

        // ---- Footing ----
        {.id = C::DesignSpreadFooting, .menu = "mnuFooting", .index = 1, .caption = "ฐานรากวางบนดิน",
         .key = "GroundFooting", .tip = "ออกแบบฐานรากวางบนดินแบบทีละต้น", .groupStart = true,
         .action = [](MainMenu& m) {
             // printTarget() creates a QtPrintTarget on first use unless one was set.
             // projectFile() is empty until a Save or an Open. While it is empty, PDF printouts
             // are named after the project's name instead.
             frmFootingGN w(m.project(), m.prompt(), m.printTarget(), m.projectFile(), &m);
             m.showModal(w);
         }},
        {.id = C::DesignPileCap, .menu = "mnuFooting", .index = 2, .caption = "ฐานรากวางบนเสาเข็ม",
         .key = "PileFooting", .tip = "ออกแบบฐานรากวางบนเสาเข็มแบบทีละต้น",
         .action = [](MainMenu& m) { m.ShowPileCapDesigner(); }},

        // ---- View ----
        {.id = C::DisplayFrame, .menu = "mnuView", .index = 1, .caption = "กรอบการแสดงผล",
         .action = [](MainMenu& m) {
             // A reference into the window's own view state, so the fields handed to frmScale
             // belong to the window and not to a copy.
             PlanViewState& v = m.view();
             // The display frame, the current view window and the normal window of the plan are
             // passed together. NormalView and the zoom commands work on the same fields.
             frmScale w(v.DisplayFrame, v.ViewWindow, v.NormalWindow, m.prompt(), &m);
             // The redraw after the dialog uses whatever view window the dialog left.
             m.showModal(w);
         }},
        {.id = C::GridStyle, .menu = "mnuView", .index = 2, .caption = "การแสดงกริด",
         .action = [](MainMenu& m) {
             // Only the grid style of the view state is handed over. The redraw in showModal then
             // draws the grid in that style.
             frmGrid w(m.view().GridStyle, &m);
             // Modal, as all view dialogs here.
             m.showModal(w);
         }},
        {.id = C::NormalView, .menu = "mnuView", .index = 4, .caption = "ปกติ", .key = "Normal", .tip = "มุมมองปกติ",
         .groupStart = true, .shortcut = Qt::Key_F1, .action = [](MainMenu& m) { m.ShowNormalView(); }},
        {.id = C::ZoomIn, .menu = "mnuView", .index = 5, .caption = "ซูมเข้า", .key = "ZoomIn", .tip = "ซูมเข้า",
         .shortcut = Qt::Key_F2, .action = [](MainMenu& m) { m.ZoomIn(); }},
        {.id = C::ZoomOut, .menu = "mnuView", .index = 6, .caption = "ซูมออก", .key = "ZoomOut", .tip = "ซูมออก",
         .shortcut = Qt::Key_F3, .action = [](MainMenu& m) { m.ZoomOut(); }},

        // ---- Print > Input (the printouts print whatever the model holds) ----
        {.id = C::PrintNodes, .menu = "InputPrint", .index = 1, .caption = "พิกัดจุดต่อ",
         .action = [](MainMenu& m) { m.printReports({ReportId::Nodes}); }},
        {.id = C::PrintSlabs, .menu = "InputPrint", .index = 2, .caption = "แผ่นพื้น",
         .action = [](MainMenu& m) { m.printReports({ReportId::Slabs}); }},
        {.id = C::PrintColumns, .menu = "InputPrint", .index = 3, .caption = "เสา"},  // no action
        {.id = C::PrintBeams, .menu = "InputPrint", .index = 4, .caption = "คาน",
         .action = [](MainMenu& m) { m.printReports({ReportId::Beams}); }},
        {.id = C::PrintLineLoads, .menu = "InputPrint", .index = 5, .caption = "น้ำหนักผนังตามแนวคาน",
         .action = [](MainMenu& m) { m.printReports({ReportId::LineLoads}); }},
        {.id = C::PrintPointLoads, .menu = "InputPrint", .index = 6, .caption = "น้ำหนักกระทำที่จุดต่อ",
         .action = [](MainMenu& m) { m.printReports({ReportId::PointLoads}); }},
        {.id = C::PrintAllInput, .menu = "InputPrint", .index = 8, .caption = "ข้อมูลนำเข้าทั้งหมด",
         .key = "PrintInput", .tip = "พิมพ์ : ข้อมูลนำเข้าทั้งหมด", .groupStart = true},  // no action

        // ---- Print > Result (after a run; the beam lines too, though they need none) ----
        {.id = C::PrintParameters, .menu = "ResultPrint", .index = 1, .caption = "พารามิเตอร์",
         .guard = Guard::Results, .action = [](MainMenu& m) { m.printReports({ReportId::Parameters}); }},
        {.id = C::PrintResultSlabs, .menu = "ResultPrint", .index = 2, .caption = "แผ่นพื้น",
         .guard = Guard::Results, .action = [](MainMenu& m) { m.printReports({ReportId::SlabResults}); }},
        {.id = C::PrintResultBeams, .menu = "ResultPrint", .index = 3, .caption = "คาน",
         .guard = Guard::Results, .action = [](MainMenu& m) { m.printReports({ReportId::BeamResults}); }},
        {.id = C::PrintResultColumns, .menu = "ResultPrint", .index = 4, .caption = "เสา",
         .guard = Guard::Results, .action = [](MainMenu& m) { m.printReports({ReportId::ColumnResults}); }},
        {.id = C::PrintAllResults, .menu = "ResultPrint", .index = 6, .caption = "ผลลัพธ์ทั้งหมด",
         .guard = Guard::Results,
         .action = [](MainMenu& m) {
             // Four reports in one call. printReports makes each of them a print job of its own,
             // in this order, on the same print target.
             m.printReports({ReportId::Parameters, ReportId::SlabResults, ReportId::BeamResults,
                             ReportId::ColumnResults});
         }},
        {.id = C::PrintAllResultsButton, .key = "PrintResult", .tip = "พิมพ์ : ผลลัพธ์ทั้งหมด"},  // no action

        // ---- Print > Graphic (no action) ----
        {.id = C::PrintPlanAll, .menu = "GraphicPrint", .index = 1, .caption = "ผังข้อมูลทั้งหมด"},
        {.id = C::PrintPlanNodes, .menu = "GraphicPrint", .index = 2, .caption = "ผังจุดต่อ"},
        {.id = C::PrintPlanSlabs, .menu = "GraphicPrint", .index = 3, .caption = "ผังแผ่นพื้น"},
        {.id = C::PrintPlanBeams, .menu = "GraphicPrint", .index = 4, .caption = "ผังคาน"},
        {.id = C::PrintPlanLineLoads, .menu = "GraphicPrint", .index = 5, .caption = "ผังน้ำหนักบรรทุกตามแนวคาน"},
        {.id = C::PrintPlanPointLoads, .menu = "GraphicPrint", .index = 6, .caption = "ผังน้ำหนักกระทำที่จุดต่อ"},
        {.id = C::PrintPlanDimensioned, .menu = "GraphicPrint", .index = 7, .caption = "ผังคานพร้อมมิติ"},
        {.id = C::PrintPlanReaction, .menu = "GraphicPrint", .index = 8, .caption = "ผังแรงปฏิกิริยา"},
        {.id = C::PrintPlanFooting, .menu = "GraphicPrint", .index = 9, .caption = "ผังฐานราก"},
        {.id = C::PrintAllPlans, .menu = "GraphicPrint", .index = 11, .caption = "กราฟิกผังทั้งหมด",
         .key = "PrintGraphic", .tip = "พิมพ์ : กราฟิกผังทั้งหมด"},

        // ---- Help ----
        {.id = C::About, .menu = "mnuHelp", .index = 1, .caption = "&เกี่ยวกับโปรแกรม",
         .action = [](MainMenu& m) {
             // The about box gets its labels from DorvekAboutLabels and shows any messages through
             // the window's prompt.
             frmAbout w(DorvekAboutLabels(), m.prompt(), &m);
             // Shown modally, and the plan is redrawn when it closes, as after every dialog.
             m.showModal(w);
         }},
    };
    // Returns a reference to the static table. MainMenu copies it into commands_, so runCommand's
    // copy of a row and setCommandAction never touch this vector.
    return commands;
}

}  // namespace dorvek
