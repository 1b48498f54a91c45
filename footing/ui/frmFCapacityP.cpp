/*
 * Builds the pile-cap parameters dialog. build lays out the pile-choice frames through
 * buildPileFrames, plus cover, bar, load grid and weight-percent controls. Form_Load then fills
 * them from the session. Every show runs Form_Activate, which estimates cap weights and design
 * loads and rebuilds the grid. The pile controls switch between a catalogue row and a typed pile.
 * OK gathers all fields into a PileParamsEntry and stores them only if CheckPileParameters accepts
 * them. The window closes with accept or reject rather than its own result codes.
 */
#include "footing/ui/frmFCapacityP.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/numtext.h"
#include "common/ui/gridview.h"
#include "common/ui/windowutil.h"
#include "footing/pile/pilecatalogue.h"
#include "footing/pile/pilecount.h"
#include "footing/pile/pileparams.h"
#include "footing/shared/footinggrids.h"
#include "footing/ui/axissignview.h"
#include "footing/ui/footingcontrols.h"

namespace dorvek {

namespace {

using footingui::button;
using footingui::label;
using footingui::q;

// This overload takes std::string, such as formatted numbers. Literal text goes through
// footingui::q.
QString q(const std::string& utf8) { return QString::fromStdString(utf8); }

// A label of several lines in its own box.
QLabel* note(QWidget* parent, const char* text, int left, int top, int width, int height) {
    auto* l = new QLabel(footingui::q(text), parent);
    l->setGeometry(twipsRect(left, top, width, height));
    l->setWordWrap(true);
    return l;
}

// All five values are twips.
QLineEdit* box(QWidget* parent, const char* name, int left, int top, int width, int height) {
    return footingui::textBox(parent, name, twipsRect(left, top, width, height));
}

}  // namespace

frmFCapacityP::frmFCapacityP(Project& project, Prompt& prompt, QWidget* parent)
    : QDialog(parent), project_(project), prompt_(prompt) {
    // Form_Load fills controls, so build must run first.
    build();
    Form_Load();
}

// The view goes before the grid it shows, which the dialog's own members hold.
frmFCapacityP::~frmFCapacityP() { delete grdGroundFooting; }

void frmFCapacityP::build() {
    setWindowTitle(q("พารามิเตอร์สำหรับออกแบบฐานรากวางบนเสาเข็ม"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(twipsToPixels(11160), twipsToPixels(6645));
    useDialogFont(this);

    // The typed frame waits at the right until it takes the catalogue's place.
    const PileChoicePlaces pile = {
        .catalogueFrame = {240, 120, 4335, 2295},
        .typedFrame = {5640, 2160, 4335, 2295},
        .cboTypePD = {720, 320, 3495, 315},
        .lblSectionP = {2760, 800, 1095, 330},
        .txtCapacityP = {2760, 1250, 1095, 315},
        .catalogueNote = {240, 1560, 2415, 700},
        .cmdManual = {2640, 1750, 1575, 375},
        .txtPileType = {720, 330, 3495, 315},
        .txtSection = {2760, 790, 1095, 315},
        .txtCapacity = {2760, 1250, 1095, 315},
        .typedNote = {240, 1560, 2175, 700},
        .cmdDatabase = {2640, 1750, 1575, 375},
        .metres = {4080, 840},
        .tonnes = {4080, 1200},
    };
    // The connects and Form_Load below use controls this call sets up, such as cboTypePD,
    // cmdManual, fmePileMN and lblSectionP.
    buildPileFrames(this, pile);

    label(this, "ระยะหุ้มเหล็กเสริม", 240, 2640);
    txtCover = box(this, "txtCover", 3000, 2640, 1095, 315);
    label(this, "m", 4320, 2760);

    // One bar group serves the whole cap. Its controls carry the Long names, and cmdOK reads them.
    auto* fmeShort = new QGroupBox(q("เหล็กเสริม"), this);
    fmeShort->setGeometry(twipsRect(240, 3120, 4335, 1215));
    label(fmeShort, "ชนิด", 240, 360);
    optFootLongRB = new QRadioButton(QStringLiteral("RB"), fmeShort);
    optFootLongRB->move(twipsToPixels(2520), twipsToPixels(360));
    optFootLongDB = new QRadioButton(QStringLiteral("DB"), fmeShort);
    optFootLongDB->move(twipsToPixels(3360), twipsToPixels(360));
    label(fmeShort, "ขนาดเส้นผ่านศูนย์กลาง", 240, 720);
    cboFootLongMin = new QComboBox(fmeShort);
    cboFootLongMin->setGeometry(twipsRect(3000, 720, 855, 315));
    label(fmeShort, "mm", 3960, 840);

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::VLine);
    rule->setFrameShadow(QFrame::Sunken);
    rule->setGeometry(twipsRect(4800, 120, 60, 6375));

    grdGroundFooting = new GridView(this);
    grdGroundFooting->setGeometry(twipsRect(5040, 240, 5895, 5055));

    label(this, "น้ำหนักฐานรากประมาณค่าจาก", 5040, 5520);
    // The value starts empty; Form_Activate fills it and sizes it to its text.
    lblPerPF = label(this, "", 7320, 5520);
    lblPerPF->setStyleSheet(QStringLiteral("color: red"));
    label(this, "% ของน้ำหนักถ่ายจากเสา", 7680, 5520);
    // Two lines beside the box, as wide as the room left of it.
    note(this, "ประมาณค่านน.ฐานราก (%ของนน.ถ่ายจากเสา)", 5040, 5880, 1740, 540);
    // The box starts at 6840, just right of the 1740-twip note that begins at 5040.
    txtPerPF = box(this, "txtPerPF", 6840, 6000, 495, 285);
    cmdWofPF = button(this, "cmdWofPF", "คำนวณใหม่", twipsRect(7440, 6000, 1095, 375));
    cmdCancel = button(this, "cmdCancel", "ออก", twipsRect(240, 6000, 1095, 375));
    CmdOK = button(this, "CmdOK", "ถัดไป", twipsRect(1680, 6000, 1095, 375));
    CmdOK->setDefault(true);  // Enter goes on, as in the spread-footing windows

    // The axis sign at the lower right: arrows of 600 twips from (10200, 6360).
    placeAxisSign(this, 600, 10200, 6360);
    label(this, "X", 10860, 6240);
    label(this, "Y", 10140, 5520);

    // activated fires only on a user pick, so the setCurrentIndex in Form_Load does not run
    // cboTypePD_Click.
    connect(cboTypePD, qOverload<int>(&QComboBox::activated), this, &frmFCapacityP::cboTypePD_Click);
    connect(cmdManual, &QPushButton::clicked, this, &frmFCapacityP::cmdManual_Click);
    connect(cmdDatabase, &QPushButton::clicked, this, &frmFCapacityP::cmdDatabase_Click);
    connect(optFootLongRB, &QRadioButton::clicked, this, &frmFCapacityP::optFootLongRB_Click);
    connect(optFootLongDB, &QRadioButton::clicked, this, &frmFCapacityP::optFootLongDB_Click);
    connect(cmdWofPF, &QPushButton::clicked, this, &frmFCapacityP::cmdWofPF_Click);
    connect(CmdOK, &QPushButton::clicked, this, &frmFCapacityP::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmFCapacityP::cmdCancel_Click);
}

void frmFCapacityP::Form_Load() {
    FootingSettings& s = project_.session().Footing;
    FillPileChoiceDefaults(s);
    // The row index is one-based and the list is zero-based. An index past the last catalogue row
    // falls back to row 1, so a stored 3 selects list entry 2.
    if (s.PileTypeIndex > kPileRowCount) s.PileTypeIndex = 1;
    cboTypePD->setCurrentIndex(s.PileTypeIndex - 1);
    showCatalogueRow(s);
    // The kind of the column main bars, with 12 mm, at every opening.
    const uint8_t kind = project_.model().Parameters.ColMainType;
    optFootLongRB->setChecked(kind == kBarRB);
    optFootLongDB->setChecked(kind == kBarDB);
    FillBarDiameters(cboFootLongMin, kind);
    // The cover is shown with three decimals.
    txtCover->setText(q(formatFixed(s.PileCapCover, 3)));
    capWeightPercent_ = PercentOfFraction(s.PileCapWeightFraction);
    txtPerPF->setText(q(numberText(capWeightPercent_)));
    // Each opening shows the catalogue frame and hides the typed one.
    fmePileMN->hide();
    fmePileDB->show();
}

void frmFCapacityP::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Form_Activate();
}

void frmFCapacityP::Form_Activate() {
    move(twipsToPixels(1800), twipsToPixels(2000));
    // The cap weights and design loads are recomputed from the stored fraction before the grid is
    // built from them.
    InitialLoad();
    // loadGrid stays a member because the view goes on showing it.
    loadGrid = ColumnLoadGrid(project_.results().ColumnLoads, project_.results().ColumnCount, capWeights_, designLoads_);
    grdGroundFooting->showGrid(loadGrid);
    // The section comes from the session's catalogue row, shown with two decimals.
    lblSectionP->setText(q(formatFixed(PileRow(project_.session().Footing.PileTypeIndex).Size, 2)));
    lblPerPF->setText(q(numberText(capWeightPercent_)));
    // The label grows with the number of digits.
    lblPerPF->adjustSize();
}

void frmFCapacityP::InitialLoad() {
    EstimateCapLoads(project_.results().ColumnLoads, project_.results().ColumnCount,
                     project_.session().Footing.PileCapWeightFraction, capWeights_, designLoads_);
}

void frmFCapacityP::cboTypePD_Click(int listIndex) {
    // The loads and the section refresh only when chooseCatalogueRow reports that it took the row.
    if (chooseCatalogueRow(listIndex, project_.session().Footing)) Form_Activate();
}

void frmFCapacityP::cmdManual_Click() {
    // The typed frame is moved to the catalogue frame's place before useTypedPile switches to it.
    fmePileMN->move(twipsToPixels(240), twipsToPixels(120));
    useTypedPile(project_.session().Footing);
}

void frmFCapacityP::cmdDatabase_Click() { useCataloguePile(project_.session().Footing); }

// Only the list is refilled here. Unlike the spread window, nothing reaches the session until OK.
void frmFCapacityP::optFootLongRB_Click() { FillBarDiameters(cboFootLongMin, kBarRB); }
void frmFCapacityP::optFootLongDB_Click() { FillBarDiameters(cboFootLongMin, kBarDB); }

void frmFCapacityP::cmdWofPF_Click() {
    const std::optional<int16_t> percent = ReadWholePercent(txtPerPF->text().toStdString());
    // Unreadable text, zero and negative percents are rejected with the input-error box.
    if (!percent || *percent <= 0) {
        prompt_.message(kMsgBadInput, kTitleError, MsgIcon::Critical);
        return;
    }
    capWeightPercent_ = *percent;
    // The fraction is stored, and Form_Activate recomputes the loads and the grid from it.
    project_.session().Footing.PileCapWeightFraction = FractionOfPercent(*percent);
    Form_Activate();
}

void frmFCapacityP::cmdOK_Click() {
    PileParamsEntry e;
    // The catalogue texts and the typed texts are both sent. The Manual flag tells which pile
    // choice is in use.
    e.Manual = project_.session().Footing.PileManualEntry;
    e.Row = project_.session().Footing.PileTypeIndex;
    e.CatalogueSafe = txtCapacityP->text().toStdString();
    e.TypedName = txtPileType->text().toStdString();
    e.TypedSize = txtSection->text().toStdString();
    e.TypedSafe = txtCapacity->text().toStdString();
    e.Cover = txtCover->text().toStdString();
    e.Percent = txtPerPF->text().toStdString();
    e.BarType = optFootLongRB->isChecked() ? kBarRB : optFootLongDB->isChecked() ? kBarDB : 0;
    // The diameter is read from the leading number of the shown text. With no selection it is 0.
    e.BarDia = cboFootLongMin->currentIndex() >= 0
                   ? static_cast<int16_t>(readLeadingNumber(cboFootLongMin->currentText().toStdString()))
                   : 0;
    const std::optional<PileParamsAccepted> accepted = CheckPileParameters(e);
    if (!accepted) {
        prompt_.message(kMsgBadInput, kTitleError, MsgIcon::Critical);
        return;
    }
    // The choice reaches the session only after it passes the check. accept then closes the dialog
    // as Accepted.
    StorePileChoice(*accepted, project_.session().Footing);
    accept();
}

void frmFCapacityP::cmdCancel_Click() { reject(); }

void frmFCapacityP::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // Each resize hands the window to centreIfNormal.
    centreIfNormal(this);
}

}  // namespace dorvek
