#pragma once
// The main window's command table: every menu item and toolbar button is one row, and the
// menus, the toolbar, the guards and the window tests are built from it. A coming window
// is wired by filling the action of its row.
#include <Qt>
#include <functional>
#include <vector>

#include "plan/view.h"

namespace dorvek {

class MainMenu;

enum class CommandId {
    // File
    New, Open, Save, CloseFile, Exit,
    // Input
    Heading, ControlData, Nodes, Slabs, ColumnNodes, ColumnSections, BeamNodes, BeamSections, BeamStatus,
    LineLoads, PointLoads,
    // Material
    Parameters, SaveParameterFile, OpenParameterFile,
    // Process
    Solve, SolveWithSpreadFootings, SolveWithPileCaps,
    // Result (the toolbar shows the slab and beam results without waiting for them)
    ResultParameters, ResultSlabs, ResultSlabsModeless, ResultBeams, ResultBeamsModeless, ResultColumns,
    ResultFootings,
    // Graphic (the toolbar's reaction and footing plans fall back to the whole plan)
    ViewAll, ViewNodes, ViewSlabs, ViewBeams, ViewLineLoads, ViewPointLoads, ViewPlan, ViewReaction,
    ViewReactionButton, ViewFooting, ViewFootingButton, BeamDiagrams, FootingDetail,
    // Footing
    DesignSpreadFooting, DesignPileCap,
    // View
    DisplayFrame, GridStyle, NormalView, ZoomIn, ZoomOut,
    // Print > Input
    PrintNodes, PrintSlabs, PrintColumns, PrintBeams, PrintLineLoads, PrintPointLoads, PrintAllInput,
    // Print > Result (the toolbar's button prints nothing)
    PrintParameters, PrintResultSlabs, PrintResultBeams, PrintResultColumns, PrintAllResults,
    PrintAllResultsButton,
    // Print > Graphic
    PrintPlanAll, PrintPlanNodes, PrintPlanSlabs, PrintPlanBeams, PrintPlanLineLoads, PrintPlanPointLoads,
    PrintPlanDimensioned, PrintPlanReaction, PrintPlanFooting, PrintAllPlans,
    // Help
    About,
};

// What a command checks before it acts. Refused: "กรุณาคำนวณก่อนครับ" and nothing else
// (unless the row falls back to the whole plan).
enum class Guard {
    None,
    Results,   // ResultsValid
    Footings,  // ResultsValid or FootingDoneFlag
};

// A menu of the menu bar or a submenu; its items are the rows that name it.
struct MenuSpec {
    const char* name;     // "mnuFile", "ColumnChoice", ...
    const char* caption;  // Thai, as shown
    const char* parent;   // nullptr: on the menu bar
    int parentIndex;      // the item of `parent` that opens it
};

struct Command {
    using Action = std::function<void(MainMenu&)>;

    CommandId id;
    // Menu item: the menu, its index (1..n; an index no row uses is a separator) and
    // caption. No menu: a toolbar button only.
    const char* menu = nullptr;
    int index = 0;
    const char* caption = nullptr;
    // Toolbar button: key (compared exactly) and tooltip; `groupStart` puts a separator
    // before it. No key: a menu item only.
    const char* key = nullptr;
    const char* tip = nullptr;
    bool groupStart = false;
    Qt::Key shortcut = Qt::Key(0);
    Guard guard = Guard::None;
    // A refused command shows the whole plan instead of leaving the view alone.
    bool refusedShowsWholePlan = false;
    // The plan view the command selects (its button belongs to the plan-view group).
    PlanViewKind view = PlanViewKind::None;
    bool enabled = true;
    // What it does once the guard passed (after selecting `view`, if any). Empty: the
    // command has no action yet, or none at all.
    Action action{};
};

// The menu bar, left to right, with the submenus after the item that opens them.
const std::vector<MenuSpec>& MainMenus();
// Every command of the main window, in menu-bar order; toolbar buttons come in the order
// of their rows.
const std::vector<Command>& MainCommands();

}  // namespace dorvek
