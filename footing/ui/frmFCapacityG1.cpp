/*
 * Builds the spread-footing sizing window. Form_Load sizes and groups the columns into sizing_,
 * builds one grid for the grouped design and one for every footing, and selects grouped design.
 * The option buttons set the session's grouped flag. Design hands sizing_ to
 * DesignAndCommitSpreadFootings, shows its messages and closes with a result that matches the
 * outcome. Back and Exit close with their own codes.
 */
#include "footing/ui/frmFCapacityG1.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "common/ui/gridview.h"
#include "common/ui/windowutil.h"
#include "footing/ui/footingcontrols.h"
#include "footing/spread/spreaddesign.h"
#include "footing/spread/spreadgrids.h"

namespace dorvek {

namespace {

using namespace footingui;

// This makes a 5535 by 5295 group box at the given left and a grid view inset inside it. Only the
// grid is returned, and its parentWidget gives back the frame.
GridView* gridFrame(QWidget* parent, const char* caption, const char* gridName, int left) {
    auto* frame = new QGroupBox(q(caption), parent);
    frame->setGeometry(twipsRect(left, 840, 5535, 5295));
    auto* grid = new GridView(frame);
    grid->setObjectName(QString::fromLatin1(gridName));
    grid->setGeometry(twipsRect(120, 300, 5295, 4575));
    return grid;
}

}  // namespace

frmFCapacityG1::frmFCapacityG1(Project& project, Prompt& prompt, QWidget* parent)
    : QDialog(parent), project_(project), prompt_(prompt) {
    setWindowTitle(q("เลือกออกแบบฐานรากวางบนดิน ทุกต้น หรือ จัดกลุ่มออกแบบ"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(twipsToPixels(12015), twipsToPixels(6990));

    auto* choice = new QGroupBox(q("เลือกออกแบบ"), this);
    choice->setGeometry(twipsRect(240, 60, 5535, 675));
    optDesign1 = new QRadioButton(q("จัดกลุ่มฐานราก"), choice);
    optDesign1->setObjectName(QStringLiteral("optDesign1"));
    optDesign1->setGeometry(twipsRect(240, 300, 2400, 300));
    optDesign2 = new QRadioButton(q("ฐานรากทุกต้น"), choice);
    optDesign2->setObjectName(QStringLiteral("optDesign2"));
    optDesign2->setGeometry(twipsRect(2880, 300, 2400, 300));

    grdGroundGroup = gridFrame(this, " กรณีออกแบบฐานรากแบบจัดกลุ่ม ", "grdGroundGroup", 240);
    // The footnote belongs to the grouped frame and sits at 4935 twips, just under the grid, which
    // ends at 300 + 4575.
    auto* star = new QLabel(q("*  คือ น้ำหนักออกแบบของกลุ่มนั้นๆ"), grdGroundGroup->parentWidget());
    star->move(twipsToPixels(120), twipsToPixels(4935));
    star->adjustSize();
    grdGroundAll = gridFrame(this, " กรณีออกแบบฐานรากทุกต้น ", "grdGroundAll", 6240);

    cmdExit = button(this, "cmdExit", "ออก", twipsRect(240, 6360, 1095, 375));
    cmdBack = button(this, "cmdBack", "ย้อนกลับ", twipsRect(9240, 6360, 1095, 375));
    cmdDesign = button(this, "cmdDesign", "ออกแบบ", twipsRect(10680, 6360, 1095, 375));
    cmdDesign->setDefault(true);

    // Each lambda passes the index that optDesign_Click maps to grouped or every-footing design.
    connect(optDesign1, &QRadioButton::clicked, this, [this] { optDesign_Click(1); });
    connect(optDesign2, &QRadioButton::clicked, this, [this] { optDesign_Click(2); });
    connect(cmdDesign, &QPushButton::clicked, this, &frmFCapacityG1::cmdDesign_Click);
    connect(cmdBack, &QPushButton::clicked, this, &frmFCapacityG1::cmdBack_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmFCapacityG1::cmdExit_Click);
    Form_Load();
}

// A view must not outlive the grid it shows, and members go before child widgets.
frmFCapacityG1::~frmFCapacityG1() {
    delete grdGroundGroup;
    delete grdGroundAll;
}

void frmFCapacityG1::Form_Load() {
    move(twipsToPixels(1800), twipsToPixels(2000));
    // A RunError raised here leaves the constructor, so the window is never shown. The grids are
    // members because the views go on showing them.
    sizing_ = InitialDesign(project_);
    groupGrid_ = SizingGroupGrid(sizing_);
    allGrid_ = SizingAllGrid(project_, sizing_);
    grdGroundGroup->showGrid(groupGrid_);
    grdGroundAll->showGrid(allGrid_);
    optDesign1->setChecked(true);
    // setChecked does not emit clicked, so the session flag is set here to match the checked
    // button.
    project_.session().GroupedFootingDesign = true;
}

void frmFCapacityG1::optDesign_Click(int index) {
    // Any index other than 1 or 2 leaves the flag unchanged.
    if (index == 1) project_.session().GroupedFootingDesign = true;
    else if (index == 2) project_.session().GroupedFootingDesign = false;
}

void frmFCapacityG1::cmdDesign_Click() {
    const std::optional<SpreadDesignOutcome> o = DesignAndCommitSpreadFootings(project_, sizing_);
    // When there is no outcome the window stays open and no message is shown.
    if (!o) return;  // no loaded columns: nothing to design
    // The messages appear before the window closes, whatever the outcome.
    ShowSpreadDesignMessages(*o, prompt_);
    switch (o->End) {
        case SpreadDesignEnd::Designed: done(Designed); break;
        case SpreadDesignEnd::BearingFailure: done(BearingFailure); break;
        case SpreadDesignEnd::DesignError: break;  // the window stays for another choice
    }
}

void frmFCapacityG1::cmdBack_Click() { done(Back); }
void frmFCapacityG1::cmdExit_Click() { done(Exit); }

}  // namespace dorvek
