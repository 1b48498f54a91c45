/*
 * Lays out and runs the single pile-cap designer. build creates a drawing canvas that covers the
 * whole window, the four-tab input frame, and a hidden result panel above the canvas. Each show
 * that is not spontaneous reloads defaults through Form_Load. On compute, the boxes go as raw text
 * into a PileAloneEntry, which ComputePileCap checks against the kept designer_ and the session's
 * footing settings. Only a designed outcome swaps the input frame for the panel and draws the
 * figure, and Back swaps them back. Bar and catalogue choices write to the session as soon as they
 * are clicked, while the print names wait for OK.
 */
#include "footing/ui/frmFootingPN.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <cmath>
#include <limits>

#include "common/checked.h"
#include "common/numtext.h"
#include "common/runerror.h"
#include "common/ui/qtsurface.h"
#include "common/ui/tabcontrol.h"
#include "common/ui/windowutil.h"
#include "editors/parameters.h"
#include "footing/pile/pileparams.h"
#include "footing/pile/pileviewer.h"
#include "footing/ui/footingcontrols.h"
#include "footing/ui/pileresultpanel.h"

namespace dorvek {

namespace {

using footingui::button;
using footingui::label;
using footingui::q;
using footingui::redNote;

QString text(const std::string& s) { return QString::fromStdString(s); }

// Every position in this window is given in twips and is converted to pixels only here and in
// twipsRect.
QLineEdit* box(QWidget* parent, const char* name, int left, int top, int width, int height) {
    return footingui::textBox(parent, name, twipsRect(left, top, width, height));
}

// An editable list of the parameters dialog's suggestions: a value can be picked or typed.
QComboBox* materialList(QWidget* parent, const char* name, ParameterInput input, QRect place) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(true);
    // NoInsert keeps typed values out of the list, so the suggestions stay fixed, while material()
    // still reads a typed value through currentText.
    c->setInsertPolicy(QComboBox::NoInsert);
    // With no completer, text being typed is never replaced by a matching suggestion.
    c->setCompleter(nullptr);
    for (const std::string& item : ParameterSuggestions(input)) c->addItem(text(item));
    c->setGeometry(place);
    return c;
}

// A material box's number by the leading-number rule; NaN, which no check lets through,
// beyond the range of a 32-bit real.
float BoxValue(const QString& t) {
    // A RunError from reading or narrowing the number becomes NaN, so material() never throws for
    // text it cannot read.
    try {
        return toSingle(readLeadingNumber(t.toStdString()));
    } catch (const RunError&) {
        return std::numeric_limits<float>::quiet_NaN();
    }
}

// The sketch of the column section on the data tab: a rectangle with "a" under it and "b"
// at its right.
class ColumnSketch : public QWidget {
public:
    explicit ColumnSketch(QWidget* parent) : QWidget(parent) {}

protected:
    // Draws only the outline; the letters "a" and "b" are separate labels placed by
    // buildInputPage.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        // The rectangle is shrunk by one pixel on the right and bottom so that the outline's last
        // row and column fall inside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

}  // namespace

// Only the controls are built here; the values they show are set by Form_Load on each opening.
frmFootingPN::frmFootingPN(Project& project, Prompt& prompt, QWidget* parent)
    : QDialog(parent), project_(project), prompt_(prompt) {
    build();
}

// The canvas is created first, so the input frame and the result panel, created later, stack above
// it.
void frmFootingPN::build() {
    setWindowTitle(q("ออกแบบฐานรากวางบนเสาเข็ม"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(twipsToPixels(12495), twipsToPixels(8280));
    useDialogFont(this);

    picture = new SurfaceCanvas(this);
    picture->setObjectName(QStringLiteral("picture"));
    // rect() already has the fixed size set above, so the canvas covers the full window under both
    // pages.
    picture->setGeometry(rect());
    buildInputPage();

    fmeResult = new PilePanel(this, 2160);
    // The result buttons are children of the panel's rows widget, so they hide and show together
    // with the panel.
    QWidget* rows = fmeResult->rows;
    cmdExit = button(rows, "cmdExit", "&ออก", twipsRect(240, 7800, 855, 375));
    cmdBack = button(rows, "cmdBack", "&ย้อนกลับ", twipsRect(2400, 7800, 1095, 375));
    cmdPrint = button(rows, "cmdPrint", "&พิมพ์", twipsRect(4560, 7800, 855, 375));
    cmdPrint->setEnabled(false);  // no printout of the designer's cap exists
    connect(cmdExit, &QPushButton::clicked, this, &frmFootingPN::cmdExit_Click);
    connect(cmdBack, &QPushButton::clicked, this, &frmFootingPN::cmdBack_Click);
    // The window opens on the input page; the panel appears only after a compute that produced a
    // design.
    fmeResult->hide();
}

void frmFootingPN::buildInputPage() {
    fmeMainF = new QFrame(this);
    fmeMainF->setObjectName(QStringLiteral("fmeMainF"));
    fmeMainF->setGeometry(twipsRect(0, 0, 6375, 8415));
    // Filling the background keeps the canvas beneath from showing through the input page.
    fmeMainF->setAutoFillBackground(true);
    SSTab1 = new TabControl({q("ข้อมูลนำเข้า"), q("ชนิดของเสาเข็ม"), q("ชนิดของเหล็กเสริม"), q("สมบัติของวัสดุ")}, fmeMainF);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setGeometry(twipsRect(120, 240, 6135, 3135));
    // The pages start below the tabs; the frames keep their places in the pages.
    constexpr int kTabs = 360;

    // ---- the column ----
    // The rows a little closer than on the original page, so that the note's two lines fit.
    auto* fmeDataF = new QGroupBox(q("ข้อมูล"), SSTab1->page(0));
    fmeDataF->setGeometry(twipsRect(120, 60, 5655, 2175));
    label(fmeDataF, "น้ำหนักบรรทุกจากเสา", 240, 330);
    txtLoad = box(fmeDataF, "txtLoad", 3600, 300, 1095, 315);
    label(fmeDataF, "T", 4800, 330);
    label(fmeDataF, "ขนาดของเสา (a)", 240, 670);
    txtDimColX = box(fmeDataF, "txtDimColX", 3600, 640, 1095, 315);
    label(fmeDataF, "m", 4800, 670);
    label(fmeDataF, "ขนาดของเสา (b)", 240, 1010);
    txtDimColY = box(fmeDataF, "txtDimColY", 3600, 980, 1095, 315);
    label(fmeDataF, "m", 4800, 1010);
    label(fmeDataF, "ระยะหุ้มเหล็กเสริม", 240, 1350);
    txtCover = box(fmeDataF, "txtCover", 3600, 1320, 1095, 315);
    label(fmeDataF, "m", 4800, 1350);
    auto* sketch = new ColumnSketch(fmeDataF);
    sketch->setGeometry(twipsRect(2400, 675, 615, 375));
    label(fmeDataF, "a", 2640, 1050);
    label(fmeDataF, "b", 3060, 750);
    redNote(fmeDataF, " หมายเหตุ : สมมุติน้ำหนักฐานรากเบื้องต้น = 20% ของน้ำหนักบรรทุกจากเสา",
            twipsRect(120, 1680, 5415, 450));

    // ---- the pile: the catalogue, or one typed in its place, one over the other ----
    const PileChoicePlaces pile = {
        .catalogueFrame = {120, 480 - kTabs, 5655, 2415},
        .typedFrame = {120, 480 - kTabs, 5655, 2415},
        .cboTypePD = {1920, 330, 3495, 315},
        .lblSectionP = {4080, 800, 1095, 330},
        .txtCapacityP = {4080, 1290, 1095, 315},
        .catalogueNote = {240, 1620, 3495, 615},
        .cmdManual = {3840, 1920, 1575, 375},
        .txtPileType = {1920, 330, 3495, 315},
        .txtSection = {4080, 790, 1095, 315},
        .txtCapacity = {4080, 1250, 1095, 315},
        .typedNote = {240, 1620, 3495, 615},
        .cmdDatabase = {3840, 1920, 1575, 375},
        .metres = {5280, 840},
        .tonnes = {5280, 1320},
    };
    // The catalogue and typed frames share one rectangle, and only one of them is visible at a
    // time. cboTypePD, cmdManual, cmdDatabase and the pile boxes read later all come from this
    // call.
    buildPileFrames(SSTab1->page(1), pile);

    // ---- the bars ----
    auto* fmeLong = new QGroupBox(q("เหล็กเสริม"), SSTab1->page(2));
    // 480 − kTabs puts the frame 120 twips below the top of the page, level with the pile frames.
    fmeLong->setGeometry(twipsRect(120, 480 - kTabs, 5655, 1215));
    label(fmeLong, "ชนิดของเหล็กเสริม", 240, 360);
    optFootLongRB = new QRadioButton(QStringLiteral("RB"), fmeLong);
    optFootLongRB->setObjectName(QStringLiteral("optFootLongRB"));
    optFootLongRB->move(twipsToPixels(3600), twipsToPixels(330));
    optFootLongDB = new QRadioButton(QStringLiteral("DB"), fmeLong);
    optFootLongDB->setObjectName(QStringLiteral("optFootLongDB"));
    optFootLongDB->move(twipsToPixels(4320), twipsToPixels(330));
    label(fmeLong, "เส้นผ่านศูนย์กลางน้อยที่สุดของเหล็กเสริม", 240, 750);
    cboFootLongMin = new QComboBox(fmeLong);
    cboFootLongMin->setObjectName(QStringLiteral("cboFootLongMin"));
    cboFootLongMin->setGeometry(twipsRect(3600, 720, 1095, 330));
    label(fmeLong, "mm", 4800, 750);

    // ---- the material ----
    auto* fmeParamaterF = new QGroupBox(q("คอนกรีต - เหล็กเสริม"), SSTab1->page(3));
    // 360 − 360 + 120 also comes to 120 twips, matching the frames on the other tabs.
    fmeParamaterF->setGeometry(twipsRect(120, 360 - kTabs + 120, 5655, 2535));
    using I = ParameterInput;
    label(fmeParamaterF, "น้ำหนักของคอนกรีต (w)", 240, 390);
    cbow = materialList(fmeParamaterF, "cbow", I::W, twipsRect(3840, 360, 1095, 330));
    label(fmeParamaterF, "T/cu.m", 5040, 390);
    label(fmeParamaterF, "กำลังอัดของคอนกรีต (fc')", 240, 750);
    cbofcu = materialList(fmeParamaterF, "cbofcu", I::Fcu, twipsRect(3840, 720, 1095, 330));
    label(fmeParamaterF, "ksc", 5040, 750);
    label(fmeParamaterF, "กำลังครากของเหล็กเสริมเส้นกลมผิวเรียบ (fy-RB)", 240, 1110);
    txtfyRB = box(fmeParamaterF, "txtfyRB", 3840, 1080, 1095, 315);
    label(fmeParamaterF, "ksc", 5040, 1110);
    label(fmeParamaterF, "กำลังครากของเหล็กเสริมข้ออ้อย (fy-DB)", 240, 1470);
    cbofyDB = materialList(fmeParamaterF, "cbofyDB", I::FyDB, twipsRect(3840, 1440, 1095, 330));
    label(fmeParamaterF, "ksc", 5040, 1470);
    label(fmeParamaterF, "ค่าตัวประกอบที่ยอมให้ของคอนกรีต", 240, 1830);
    cboCF = materialList(fmeParamaterF, "cboCF", I::CF, twipsRect(3840, 1800, 1095, 330));
    label(fmeParamaterF, "ค่าตัวประกอบที่ยอมให้ของเหล็กเสริม", 240, 2190);
    txtSF = box(fmeParamaterF, "txtSF", 3840, 2160, 1095, 315);

    auto* fmeLine1 = new QFrame(fmeMainF);
    fmeLine1->setFrameShape(QFrame::HLine);
    fmeLine1->setFrameShadow(QFrame::Sunken);
    fmeLine1->setGeometry(twipsRect(240, 3480, 3255, 135));
    cmdExitFPN = button(fmeMainF, "cmdExitFPN", "ยกเลิก", twipsRect(3720, 3480, 1095, 375));
    cmdCompute = button(fmeMainF, "cmdCompute", "คำนวณ", twipsRect(5040, 3480, 1095, 375));

    auto* print = new QGroupBox(q(" ข้อมูลสำหรับการพิมพ์ "), fmeMainF);
    print->setGeometry(twipsRect(240, 4080, 4935, 2655));
    label(print, "ชื่อโครงการ", 360, 510);
    txtProject = box(print, "txtProject", 1440, 480, 3255, 315);
    label(print, "ชื่อวิศวกร", 360, 990);
    txtEngineer = box(print, "txtEngineer", 1440, 960, 3255, 315);
    label(print, "ชื่อฐานราก", 360, 1470);
    txtLayer = box(print, "txtLayer", 1440, 1440, 615, 315);
    cmdOK = button(print, "cmdOK", "&ตกลง", twipsRect(3720, 2040, 975, 375));

    // activated fires only when the user picks an entry, so the setCurrentIndex calls in Form_Load
    // do not run these handlers. These connections must follow buildPileFrames, which creates
    // cboTypePD and the two pile buttons.
    connect(cboTypePD, qOverload<int>(&QComboBox::activated), this, &frmFootingPN::cboTypePD_Click);
    connect(cmdManual, &QPushButton::clicked, this, &frmFootingPN::cmdManual_Click);
    connect(cmdDatabase, &QPushButton::clicked, this, &frmFootingPN::cmdDatabase_Click);
    // clicked is emitted only on a user click, never by setChecked, which is why Form_Load calls
    // the DB handler itself.
    connect(optFootLongRB, &QRadioButton::clicked, this, &frmFootingPN::optFootLongRB_Click);
    connect(optFootLongDB, &QRadioButton::clicked, this, &frmFootingPN::optFootLongDB_Click);
    connect(cboFootLongMin, qOverload<int>(&QComboBox::activated), this, &frmFootingPN::cboFootLongMin_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmFootingPN::cmdOK_Click);
    connect(cmdExitFPN, &QPushButton::clicked, this, &frmFootingPN::cmdExitFPN_Click);
    connect(cmdCompute, &QPushButton::clicked, this, &frmFootingPN::cmdCompute_Click);
}

void frmFootingPN::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Every opening loads the window again; a restore from the task bar does not.
    if (!e->spontaneous()) Form_Load();
}

// The window first returns to the input tab and clears the figure, so a reopened window never
// shows the previous result.
void frmFootingPN::Form_Load() {
    move(twipsToPixels(1800), twipsToPixels(2000));
    FootingSettings& s = project_.session().Footing;
    fmeResult->hide();
    fmeMainF->show();
    SSTab1->setTab(0);
    clearDrawing();

    // On every opening, the material lists go back to fixed positions and the typed boxes go back
    // to fixed text; values typed during the last opening are dropped.
    cbow->setCurrentIndex(1);
    cbofcu->setCurrentIndex(1);
    txtfyRB->setText(QStringLiteral("2400"));
    cbofyDB->setCurrentIndex(0);
    cboCF->setCurrentIndex(0);
    txtSF->setText(QStringLiteral("0.5"));

    // Deformed bars of 12 mm at every opening.
    optFootLongDB->setChecked(true);
    // Refills the diameter list for deformed bars and resets the session's diameter to the
    // default.
    optFootLongDB_Click();

    // designer_ is refreshed from the session before the column boxes are filled, because those
    // boxes show its load and sides.
    LoadPileCapDesigner(designer_, s);
    // PileTypeIndex counts from 1 and the list counts from 0: a stored 3 selects the third entry,
    // index 2.
    cboTypePD->setCurrentIndex(s.PileTypeIndex - 1);
    // Shows the section and capacity of the catalogue row just selected.
    showCatalogueRow(s);
    // The catalogue frame is the one visible when the window opens.
    fmePileMN->hide();
    fmePileDB->show();

    // Load and sides use two decimals and cover uses three: a load of 12.5 shows as "12.50", and a
    // cover of 0.075 shows as "0.075".
    txtLoad->setText(text(formatFixed(designer_.CapColumnLoad, 2)));
    txtDimColX->setText(text(formatFixed(designer_.ColumnSideA, 2)));
    txtDimColY->setText(text(formatFixed(designer_.ColumnSideB, 2)));
    txtCover->setText(text(formatFixed(s.FootingCover, 3)));
    txtProject->setText(text(s.FootingProject));
    txtEngineer->setText(text(s.FootingEngineer));
    txtLayer->setText(text(s.FootingName));
}

// The zero-based list index goes straight to the shared helper, which updates the session's
// footing settings.
void frmFootingPN::cboTypePD_Click(int listIndex) { chooseCatalogueRow(listIndex, project_.session().Footing); }

void frmFootingPN::cmdManual_Click() {
    // The typed pile takes the catalogue's place on the pile tab.
    useTypedPile(project_.session().Footing);
    // The pile tab stays in front so the typed boxes are seen at once.
    SSTab1->setTab(1);
}

void frmFootingPN::cmdDatabase_Click() { useCataloguePile(project_.session().Footing); }

// Refilling the list also resets the session's diameter to kPileDefaultBarDia, so a new bar type
// never keeps a diameter taken from the other type's list.
void frmFootingPN::fillDiameters(uint8_t barType) {
    FillBarDiameters(cboFootLongMin, barType);
    project_.session().Footing.FootLongBarDia = kPileDefaultBarDia;
}

void frmFootingPN::optFootLongRB_Click() { fillDiameters(kBarRB); }
void frmFootingPN::optFootLongDB_Click() { fillDiameters(kBarDB); }

void frmFootingPN::cboFootLongMin_Click(int listIndex) {
    // The index is looked up in the same list that FillBarDiameters filled for the checked type.
    // With neither option checked, the type is 0.
    const std::vector<int16_t>& list =
        PileBarDiameters(optFootLongRB->isChecked() ? kBarRB : optFootLongDB->isChecked() ? kBarDB : 0);
    // An index outside the list, including -1 for no selection, is ignored and the stored diameter
    // stays.
    if (listIndex < 0 || listIndex >= static_cast<int>(list.size())) return;
    project_.session().Footing.FootLongBarDia = list[static_cast<std::size_t>(listIndex)];
}

// Only this button saves the print names. Leaving without it keeps the session's earlier names,
// which Form_Load puts back into the boxes at the next opening.
void frmFootingPN::cmdOK_Click() {
    FootingSettings& s = project_.session().Footing;
    s.FootingProject = txtProject->text().toStdString();
    s.FootingEngineer = txtEngineer->text().toStdString();
    s.FootingName = txtLayer->text().toStdString();
}

void frmFootingPN::cmdExitFPN_Click() { reject(); }

// Most boxes are passed as text, leaving ComputePileCap to parse them and report bad input through
// prompt_. Only the material is read here as numbers, with NaN for text that cannot be read.
void frmFootingPN::cmdCompute_Click() {
    const FootingSettings& s = project_.session().Footing;
    PileAloneEntry e;
    e.Load = txtLoad->text().toStdString();
    e.SideA = txtDimColX->text().toStdString();
    e.SideB = txtDimColY->text().toStdString();
    e.Cover = txtCover->text().toStdString();
    // Both pile sources are sent each time; Manual and Row come from the session, not from which
    // frame is visible.
    e.Manual = s.PileManualEntry;
    e.Row = s.PileTypeIndex;
    e.CatalogueSafe = txtCapacityP->text().toStdString();
    e.TypedName = txtPileType->text().toStdString();
    e.TypedSize = txtSection->text().toStdString();
    e.TypedSafe = txtCapacity->text().toStdString();
    e.BarType = optFootLongRB->isChecked() ? kBarRB : optFootLongDB->isChecked() ? kBarDB : 0;
    // An empty diameter list sends 0 instead of the session's stored diameter.
    e.BarDia = cboFootLongMin->currentIndex() >= 0 ? s.FootLongBarDia : 0;
    e.Material = material();
    // LastCompute is replaced even when the design fails, so it always holds the outcome of the
    // latest press.
    LastCompute = ComputePileCap(e, designer_, project_.session().Footing, prompt_);
    if (!LastCompute.Designed) return;  // the input page stays, its message shown
    ResultPF();
    GraphicPF();
}

// A typed value and a picked one alike: the list's text is what it holds.
PileCapMaterial frmFootingPN::material() const {
    return {BoxValue(cbow->currentText()), BoxValue(cbofcu->currentText()), BoxValue(txtfyRB->text()),
            BoxValue(cbofyDB->currentText()), BoxValue(cboCF->currentText()), BoxValue(txtSF->text())};
}

// The panel is moved to the window's top-left corner, which is where the input frame sits, and the
// two swap in place.
void frmFootingPN::ResultPF() {
    fmeMainF->hide();
    fmeResult->move(0, 0);
    fmeResult->show();
    // The dorvek:: qualifier calls the free function of the same name instead of this member.
    fmeResult->fill(dorvek::ResultPF(designer_.PileCapResult));
}

// The image is refitted to the widget before drawing. The figure that was drawn is then passed
// with the session's Formats to LeaveFigureFormats.
void frmFootingPN::GraphicPF() {
    picture->fitImageToWidget();
    Figure = dorvek::GraphicPF(designer_.PileCapResult, picture->surface());
    LeaveFigureFormats(Figure, project_.session().Formats);
    picture->update();
}

// Resetting Figure to None keeps it in step with the blank canvas.
void frmFootingPN::clearDrawing() {
    picture->fitImageToWidget();
    ClearPileCapArea(picture->surface());
    picture->update();
    Figure = PileFigure::None;
}

// Every input box keeps its value, so a changed value can be computed again at once.
void frmFootingPN::cmdBack_Click() {
    clearDrawing();
    fmeMainF->show();
    fmeResult->hide();
}

// The result page's exit closes the window as "ยกเลิก" does.
void frmFootingPN::cmdExit_Click() { reject(); }

}  // namespace dorvek
