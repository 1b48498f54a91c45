/*
 * Shows, in a fixed-size dialog, the two pile-count grids built from the project's column loads
 * and the count tables passed in. It also asks for the choice between grouped and per-column
 * design. Each radio click writes GroupedFootingDesign into the session straight away. Design runs
 * RunPileCapDesign with that flag and the stored footing settings, and only on success does it
 * record Designed and accept. Back and Exit both reject, so callers must read outcome() rather
 * than the exec result to tell them apart; a title-bar close leaves the initial Exit.
 */
#include "footing/ui/frmFCapacityP1.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "common/ui/gridview.h"
#include "common/ui/windowutil.h"
#include "footing/pile/pilegrids.h"
#include "footing/pile/pilerun.h"
#include "footing/ui/footingcontrols.h"

namespace dorvek {

using footingui::button;
using footingui::q;

// counts_ is kept by reference and read again by Design, so the tables must outlive the dialog.
frmFCapacityP1::frmFCapacityP1(Project& project, Prompt& prompt, const PileCountTables& counts, QWidget* parent)
    : QDialog(parent), project_(project), prompt_(prompt), counts_(counts) {
    build();
    // Opening: the tables, and grouped design preselected every time.
    move(twipsToPixels(1800), twipsToPixels(2000));
    const int columns = project_.results().ColumnCount;
    allGrid = PileAllGrid(project_.results().ColumnLoads, columns, counts_);
    groupGrid = PileGroupGrid(columns, counts_);
    grdPileAll->showGrid(allGrid);
    grdPileGroup->showGrid(groupGrid);
    // setChecked does not emit clicked, so the handler is called directly to write the grouped
    // flag into the session.
    optDesign1->setChecked(true);
    optDesign_Click(1);
    // With no columns there is nothing to design, so Design stays disabled.
    cmdDesign->setEnabled(columns > 0);
}

// The views go before the grids they show, which the dialog's own members hold.
frmFCapacityP1::~frmFCapacityP1() {
    delete grdPileAll;
    delete grdPileGroup;
}

void frmFCapacityP1::build() {
    setWindowTitle(q("เลือกออกแบบฐานรากวางบนเสาเข็ม ทุกต้น หรือ จัดกลุ่มออกแบบ"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(twipsToPixels(11145), twipsToPixels(6645));
    useDialogFont(this);

    auto* all = new QGroupBox(q(" กรณีออกแบบฐานรากทุกต้น "), this);
    all->setGeometry(twipsRect(240, 240, 5175, 5055));
    grdPileAll = new GridView(all);
    grdPileAll->setGeometry(twipsRect(120, 360, 4935, 4575));
    auto* grouped = new QGroupBox(q(" กรณีออกแบบฐานรากแบบจัดกลุ่ม "), this);
    grouped->setGeometry(twipsRect(5760, 240, 5175, 5055));
    grdPileGroup = new GridView(grouped);
    grdPileGroup->setGeometry(twipsRect(120, 360, 4935, 4575));

    auto* choice = new QGroupBox(q("เลือกออกแบบ"), this);
    choice->setGeometry(twipsRect(240, 5400, 3375, 975));
    optDesign1 = new QRadioButton(q("จัดกลุ่มฐานราก"), choice);
    optDesign1->setGeometry(twipsRect(240, 360, 1455, 495));
    optDesign2 = new QRadioButton(q("ฐานรากทุกต้น"), choice);
    optDesign2->setGeometry(twipsRect(1920, 360, 1335, 495));

    auto* label1 = footingui::label(this, "*  คือ น้ำหนักออกแบบของกลุ่มนั้นๆ", 5760, 5520);
    label1->setStyleSheet(QStringLiteral("color: blue"));

    cmdExit = button(this, "cmdExit", "ออก", twipsRect(6840, 6000, 1095, 375));
    cmdBack = button(this, "cmdBack", "ย้อนกลับ", twipsRect(8400, 6000, 1095, 375));
    cmdDesign = button(this, "cmdDesign", "ออกแบบ", twipsRect(9840, 6000, 1095, 375));
    cmdDesign->setDefault(true);

    // Each button passes its own index, so optDesign_Click can tell the two choices apart without
    // reading the buttons.
    connect(optDesign1, &QRadioButton::clicked, this, [this] { optDesign_Click(1); });
    connect(optDesign2, &QRadioButton::clicked, this, [this] { optDesign_Click(2); });
    connect(cmdDesign, &QPushButton::clicked, this, &frmFCapacityP1::cmdDesign_Click);
    connect(cmdBack, &QPushButton::clicked, this, &frmFCapacityP1::cmdBack_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmFCapacityP1::cmdExit_Click);
}

void frmFCapacityP1::optDesign_Click(int index) {
    // An index other than 1 or 2 leaves the session flag as it was.
    if (index == 1) project_.session().GroupedFootingDesign = true;
    if (index == 2) project_.session().GroupedFootingDesign = false;
}

void frmFCapacityP1::cmdDesign_Click() {
    // On failure outcome_ keeps its earlier value and the dialog stays open for another try.
    if (!RunPileCapDesign(project_, counts_, project_.session().GroupedFootingDesign, PileCapSettingsOf(project_.session().Footing),
                          prompt_))
        return;  // the message is shown; the window stays open
    outcome_ = PileCapWindows::CountOutcome::Designed;
    accept();
}

void frmFCapacityP1::cmdBack_Click() {
    // Back and Exit both reject; only outcome_ tells the caller which one was pressed.
    outcome_ = PileCapWindows::CountOutcome::Back;
    reject();
}

void frmFCapacityP1::cmdExit_Click() {
    outcome_ = PileCapWindows::CountOutcome::Exit;
    reject();
}

}  // namespace dorvek
