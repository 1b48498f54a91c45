/*
 * Designs one spread footing. The input frame and the result group take the same left area over a
 * drawing surface, and only one of them is shown at a time. Form_Load fills the inputs from
 * LoadSingleFooting. Compute gathers every text and choice into a SingleFootingEntry and runs
 * ComputeSingleFooting. Only when that ends Designed does the window swap to the result page and
 * draw the result that the session's SingleFooting now holds. Bar diameters, and the print names
 * on OK, go straight into the shared footing settings, so nothing outlives the window in its own
 * members.
 */
#include "footing/ui/frmFootingGN.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/ui/qtsurface.h"
#include "common/ui/tabcontrol.h"
#include "common/ui/windowutil.h"
#include "footing/drawings/spreadfigures.h"
#include "footing/drawings/spreadsketch.h"
#include "footing/sheets/footingsheets.h"
#include "footing/spread/singlefooting.h"
#include "footing/spread/spreadparams.h"
#include "footing/ui/footingcontrols.h"

namespace dorvek {

using namespace footingui;

namespace {

// Overloads that convert between std::string and Qt text. The line-edit and combo-box forms read
// what is shown, so typed combo text counts too.
QString text(const std::string& s) { return QString::fromStdString(s); }
std::string text(const QLineEdit* t) { return t->text().toStdString(); }
std::string text(const QComboBox* c) { return c->currentText().toStdString(); }

// A typed-or-picked material list.
QComboBox* materialList(QWidget* parent, const char* name, QRect place, const MaterialList& items) {
    // The list is editable, so a value that is not among the items can be typed and is read back
    // through currentText.
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setGeometry(place);
    c->setEditable(true);
    for (const std::string& item : items.items) c->addItem(text(item));
    return c;
}

// A picture of the window drawn once by `draw` on its own surface.
template <class Draw>
SurfaceCanvas* sketch(QWidget* parent, QRect place, Draw draw) {
    // The image is fitted before drawing, and `draw` runs only here, at construction. Later
    // changes to the inputs do not redraw these sketches.
    auto* canvas = new SurfaceCanvas(parent);
    canvas->setGeometry(place);
    canvas->fitImageToWidget();
    draw(canvas->surface());
    return canvas;
}

}  // namespace

frmFootingGN::frmFootingGN(Project& project, Prompt& prompt, PrintTarget& target, std::string hcdFileName,
                           QWidget* parent)
    : QDialog(parent), project_(project), prompt_(prompt), target_(target), hcdFileName_(std::move(hcdFileName)) {
    // The drawing keeps what is drawn on it; it starts empty.
    picture = detailWindow(this, "ออกแบบฐานรากวางบนดิน แบบทีละต้น", 12015, 8655);

    // Both pages must exist before Form_Load, which writes into their controls.
    buildInputPage();
    buildResultPage();
    Form_Load();
}

frmFootingGN::~frmFootingGN() = default;

void frmFootingGN::buildInputPage() {
    fmeMainF = new QFrame(this);
    fmeMainF->setObjectName(QStringLiteral("fmeMainF"));
    fmeMainF->setGeometry(twipsRect(0, 0, 6375, 8655));
    fmeMainF->setFrameShape(QFrame::StyledPanel);
    fmeMainF->setAutoFillBackground(true);

    // The four captions make pages 0 to 3, which the frames below are placed on by index.
    SSTab1 = new TabControl({q("ข้อมูลนำเข้า"), q("รูปแบบฐานราก"), q("ชนิดของเหล็กเสริม"), q("สมบัติของวัสดุ")}, fmeMainF);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setGeometry(twipsRect(120, 240, 6135, 3375));

    // Data.
    auto* fmeDataF = new QGroupBox(q("ข้อมูล"), SSTab1->page(0));
    fmeDataF->setObjectName(QStringLiteral("fmeDataF"));
    fmeDataF->setGeometry(twipsRect(120, 60, 5775, 2820));
    txtLoad = entryRow(fmeDataF, "น้ำหนักบรรทุกจากเสา", "txtLoad", 300, 2640, "T");
    txtqa = entryRow(fmeDataF, "หน่วยแรงแบกทานที่ยอมให้ของดิน", "txtqa", 700, 2640, "T/m²");
    txtDimColX = entryRow(fmeDataF, "ขนาดของเสา (a)", "txtDimColX", 1100, 2640, "m");
    txtDimColY = entryRow(fmeDataF, "ขนาดของเสา (b)", "txtDimColY", 1500, 2640, "m");
    txtCover = entryRow(fmeDataF, "ระยะหุ้มเหล็กเสริม", "txtCover", 1900, 2640, "m");
    // The colour is captured by value, so each sketch lambda holds its own copy when it runs
    // inside sketch().
    const Colour back = windowColour(this);
    sketch(fmeDataF, twipsRect(4320, 360, 1275, 1275), [back](Surface& s) {
        s.setBackground(back);
        DrawColumnSketch(s, 1275, 1275);
    });
    label(fmeDataF, " หมายเหตุ : สมมุติน้ำหนักฐานรากเบื้องต้น = 20% ของน้ำหนักบรรทุกจากเสา", 240, 2400);

    // Shape.
    auto* fmeTypeF = new QGroupBox(q("รูปแบบฐานราก"), SSTab1->page(1));
    fmeTypeF->setObjectName(QStringLiteral("fmeTypeF"));
    fmeTypeF->setGeometry(twipsRect(120, 60, 5775, 1455));
    optFootSquare = new QRadioButton(q("ฐานรากรูปสี่เหลี่ยมจัตุรัส"), fmeTypeF);
    optFootSquare->setObjectName(QStringLiteral("optFootSquare"));
    optFootSquare->setGeometry(twipsRect(480, 400, 4200, 300));
    optFootRectagle = new QRadioButton(q("ฐานรากรูปสี่เหลี่ยมผืนผ้า"), fmeTypeF);
    optFootRectagle->setObjectName(QStringLiteral("optFootRectagle"));
    optFootRectagle->setGeometry(twipsRect(480, 880, 4200, 300));

    // Bars.
    buildBarFrame(SSTab1->page(2), "เหล็กเสริมด้านขนานแกน X", 60, optFootLongRB, optFootLongDB, cboFootLongMin,
                  "Long");
    buildBarFrame(SSTab1->page(2), "เหล็กเสริมด้านขนานแกน Y", 1440, optFootShortRB, optFootShortDB, cboFootShortMin,
                  "Short");

    // Material.
    auto* fmeParamaterF = new QGroupBox(q("คอนกรีต - เหล็กเสริม"), SSTab1->page(3));
    fmeParamaterF->setObjectName(QStringLiteral("fmeParamaterF"));
    fmeParamaterF->setGeometry(twipsRect(120, 60, 5775, 2820));
    label(fmeParamaterF, "น้ำหนักของคอนกรีต (w)", 240, 330);
    cbow = materialList(fmeParamaterF, "cbow", twipsRect(3840, 300, 1095, 315), UnitWeightList());
    label(fmeParamaterF, "T/cu.m", 5040, 330);
    label(fmeParamaterF, "กำลังอัดของคอนกรีต (fc')", 240, 730);
    cbofcu = materialList(fmeParamaterF, "cbofcu", twipsRect(3840, 700, 1095, 315), ConcreteList());
    label(fmeParamaterF, "ksc", 5040, 730);
    txtfyRB = entryRow(fmeParamaterF, "กำลังครากของเหล็กเสริมเส้นกลมผิวเรียบ (fy-RB)", "txtfyRB", 1100, 3840, "ksc");
    label(fmeParamaterF, "กำลังครากของเหล็กเสริมข้ออ้อย (fy-DB)", 240, 1530);
    cbofyDB = materialList(fmeParamaterF, "cbofyDB", twipsRect(3840, 1500, 1095, 315), DeformedYieldList());
    label(fmeParamaterF, "ksc", 5040, 1530);
    label(fmeParamaterF, "ค่าตัวประกอบที่ยอมให้ของคอนกรีต", 240, 1930);
    cboCF = materialList(fmeParamaterF, "cboCF", twipsRect(3840, 1900, 1095, 315), ConcreteFactorList());
    txtSF = entryRow(fmeParamaterF, "ค่าตัวประกอบที่ยอมให้ของเหล็กเสริม", "txtSF", 2300, 3840);

    auto* rule = new QFrame(fmeMainF);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    rule->setGeometry(twipsRect(120, 3780, 6135, 60));
    cmdExitFGN = button(fmeMainF, "cmdExitFGN", "ยกเลิก", twipsRect(3840, 3960, 1095, 375));
    cmdCompute = button(fmeMainF, "cmdCompute", "คำนวณ", twipsRect(5040, 3960, 1095, 375));
    cmdCompute->setDefault(true);

    // The names on the printed sheets.
    auto* Frame3 = new QGroupBox(q(" ข้อมูลสำหรับการพิมพ์ "), fmeMainF);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Frame3->setGeometry(twipsRect(120, 4560, 4935, 2655));
    label(Frame3, "ชื่อโครงการ", 360, 480);
    txtProject = textBox(Frame3, "txtProject", twipsRect(1440, 480, 3255, 315));
    label(Frame3, "ชื่อวิศวกร", 360, 960);
    txtEngineer = textBox(Frame3, "txtEngineer", twipsRect(1440, 960, 3255, 315));
    label(Frame3, "ชื่อฐานราก", 360, 1440);
    txtLayer = textBox(Frame3, "txtLayer", twipsRect(1440, 1440, 615, 315));
    cmdOK = button(Frame3, "cmdOK", "&ตกลง", twipsRect(3720, 2040, 975, 375));

    // The axes of the drawing and the bars.
    sketch(fmeMainF, twipsRect(5160, 5400, 1095, 1455), [back](Surface& s) {
        s.setWorld(0, 0, 1095, 1455);
        s.setBackground(back);
        s.clear();
        DrawFootingAxes(s, 200, 1200, 700);
    });

    connect(cmdCompute, &QPushButton::clicked, this, &frmFootingGN::cmdCompute_Click);
    connect(cmdExitFGN, &QPushButton::clicked, this, &frmFootingGN::cmdExit_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmFootingGN::cmdOK_Click);
    connect(optFootLongRB, &QRadioButton::clicked, this, &frmFootingGN::optFootLongRB_Click);
    connect(optFootLongDB, &QRadioButton::clicked, this, &frmFootingGN::optFootLongDB_Click);
    connect(optFootShortRB, &QRadioButton::clicked, this, &frmFootingGN::optFootShortRB_Click);
    connect(optFootShortDB, &QRadioButton::clicked, this, &frmFootingGN::optFootShortDB_Click);
    // A diameter picked is shared at once.
    connect(cboFootLongMin, &QComboBox::activated, this, [this](int i) {
        project_.session().Footing.FootLongBarDia = static_cast<int16_t>(cboFootLongMin->itemData(i).toInt());
    });
    connect(cboFootShortMin, &QComboBox::activated, this, [this](int i) {
        project_.session().Footing.FootShortBarDia = static_cast<int16_t>(cboFootShortMin->itemData(i).toInt());
    });
}

// Object names are built from `prefix`. For example, "Long" gives fmeLong, optFootLongRB,
// optFootLongDB and cboFootLongMin. The c_str pointers live until barRows returns.
void frmFootingGN::buildBarFrame(QWidget* page, const char* caption, int top, QRadioButton*& rb, QRadioButton*& db,
                                 QComboBox*& list, const char* prefix) {
    auto* frame = new QGroupBox(q(caption), page);
    frame->setObjectName(QString::fromLatin1("fme") + QString::fromLatin1(prefix));
    frame->setGeometry(twipsRect(120, top, 5775, 1275));
    const std::string side = prefix;
    barRows(frame, 2640, rb, db, list, ("optFoot" + side + "RB").c_str(), ("optFoot" + side + "DB").c_str(),
            ("cboFoot" + side + "Min").c_str());
}

void frmFootingGN::buildResultPage() {
    // The result group starts hidden; ShowResultFrame shows it and hides the input frame.
    fmeResult = new QGroupBox(q("ผลลัพธ์"), this);
    fmeResult->setObjectName(QStringLiteral("fmeResult"));
    fmeResult->setGeometry(twipsRect(0, 0, 5655, 8655));
    fmeResult->setAutoFillBackground(true);
    fmeResult->hide();
    label(fmeResult, "ขนาดหน้าตัด :               ด้านสั้น", 240, 390);
    lblLy = valueLabel(fmeResult, "lblLy", twipsRect(2760, 360, 675, 285));
    label(fmeResult, "x  ด้านยาว", 3495, 390);
    lblLx = valueLabel(fmeResult, "lblLx", twipsRect(4380, 360, 675, 285));
    label(fmeResult, "m", 5115, 390);
    label(fmeResult, "ความหนา", 240, 750);
    lblT = valueLabel(fmeResult, "lblT", twipsRect(3480, 720, 1215, 285));
    label(fmeResult, "m", 4770, 750);
    // The stress rows are placed from twips 1080 downward inside the result group, with their
    // value labels named from "lblQaN".
    rows = std::make_unique<StressRows>(fmeResult, 1080, 240, 3480, "lblQaN");
    cmdExit = button(fmeResult, "cmdExit", "&ออก", twipsRect(120, 8160, 1095, 375));
    cmdBack = button(fmeResult, "cmdBack", "&ย้อนกลับ", twipsRect(3120, 8160, 1095, 375));
    cmdPrint = button(fmeResult, "cmdPrint", "พิมพ์", twipsRect(4320, 8160, 1095, 375));
    connect(cmdExit, &QPushButton::clicked, this, &frmFootingGN::cmdExit_Click);
    connect(cmdBack, &QPushButton::clicked, this, &frmFootingGN::cmdBack_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmFootingGN::cmdPrint_Click);
}

void frmFootingGN::fillDiameters(QComboBox* list, uint8_t kind, int16_t& shared) {
    // The blocker keeps clear, addItem and setCurrentIndex from emitting the list's change signals
    // while it is rebuilt.
    const QSignalBlocker quiet(list);
    list->clear();
    // Remains -1 when the default diameter is not offered for this kind. The list then shows no
    // selection, the shared setting is left as it was, and Compute reads a diameter of 0.
    int twelve = -1;
    for (int16_t d : OptionDiameters(kind)) {
        // count() before addItem is the index the new item will get.
        if (d == kFootingBarDiaDefault) twelve = list->count();
        // The diameter is stored as item data, which Compute and the activated handlers read back.
        list->addItem(QString::number(d), static_cast<int>(d));
    }
    list->setCurrentIndex(twelve);
    if (twelve >= 0) shared = kFootingBarDiaDefault;
}

void frmFootingGN::Form_Load() {
    const SingleFootingForm f = LoadSingleFooting(project_);
    cbow->setEditText(text(f.w));
    cbofcu->setEditText(text(f.fcu));
    txtfyRB->setText(text(f.fyRB));
    cbofyDB->setEditText(text(f.fyDB));
    cboCF->setEditText(text(f.CF));
    txtSF->setText(text(f.SF));
    FootingSettings& s = project_.session().Footing;
    // Both directions start with the same bar kind.
    optFootLongRB->setChecked(f.BarKind == kBarRB);
    optFootLongDB->setChecked(f.BarKind == kBarDB);
    optFootShortRB->setChecked(f.BarKind == kBarRB);
    optFootShortDB->setChecked(f.BarKind == kBarDB);
    // A kind of 0 checks no radio button and leaves both lists unfilled, so Compute would send
    // type 0 and diameter 0.
    if (f.BarKind != 0) {
        fillDiameters(cboFootLongMin, f.BarKind, s.FootLongBarDia);
        fillDiameters(cboFootShortMin, f.BarKind, s.FootShortBarDia);
    }
    // The shape always starts square, whatever was stored.
    optFootSquare->setChecked(true);
    txtLoad->setText(text(f.Load));
    txtqa->setText(text(f.Bearing));
    txtDimColX->setText(text(f.ColumnX));
    txtDimColY->setText(text(f.ColumnY));
    txtCover->setText(text(f.Cover));
    txtProject->setText(text(f.ProjectName));
    txtEngineer->setText(text(f.Engineer));
    txtLayer->setText(text(f.FootingName));
}

void frmFootingGN::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // Re-centred on every resize, through centreIfNormal.
    centreIfNormal(this);
}

// Each kind click refills the list and resets that direction's shared diameter to the default,
// discarding an earlier pick.
void frmFootingGN::optFootLongRB_Click() { fillDiameters(cboFootLongMin, kBarRB, project_.session().Footing.FootLongBarDia); }
void frmFootingGN::optFootLongDB_Click() { fillDiameters(cboFootLongMin, kBarDB, project_.session().Footing.FootLongBarDia); }
void frmFootingGN::optFootShortRB_Click() {
    fillDiameters(cboFootShortMin, kBarRB, project_.session().Footing.FootShortBarDia);
}
void frmFootingGN::optFootShortDB_Click() {
    fillDiameters(cboFootShortMin, kBarDB, project_.session().Footing.FootShortBarDia);
}

void frmFootingGN::cmdCompute_Click() {
    SingleFootingEntry e;
    e.Load = text(txtLoad);
    e.Bearing = text(txtqa);
    e.ColumnX = text(txtDimColX);
    e.ColumnY = text(txtDimColY);
    e.Cover = text(txtCover);
    e.w = text(cbow);
    e.fcu = text(cbofcu);
    e.fyRB = text(txtfyRB);
    e.fyDB = text(cbofyDB);
    e.CF = text(cboCF);
    e.SF = text(txtSF);
    e.Rectangular = optFootRectagle->isChecked();
    // 0 means neither kind is checked in that direction.
    e.LongBarType = optFootLongRB->isChecked() ? kBarRB : optFootLongDB->isChecked() ? kBarDB : 0;
    e.ShortBarType = optFootShortRB->isChecked() ? kBarRB : optFootShortDB->isChecked() ? kBarDB : 0;
    // With no selection (index -1) the diameter sent is 0 rather than the data of a missing item.
    e.LongBarDia = static_cast<int16_t>(cboFootLongMin->currentIndex() >= 0 ? cboFootLongMin->currentData().toInt() : 0);
    e.ShortBarDia =
        static_cast<int16_t>(cboFootShortMin->currentIndex() >= 0 ? cboFootShortMin->currentData().toInt() : 0);
    // ComputeSingleFooting gets the prompt for its own messages. Any other end keeps the input
    // page as it is.
    if (ComputeSingleFooting(project_, e, prompt_).End != SingleFootingEnd::Designed) return;
    ShowResultFrame();
    GraphicGN();
}

void frmFootingGN::ShowResultFrame() {
    // The texts come from the result stored in the session, not from the value
    // ComputeSingleFooting returned.
    const SingleFootingTexts t = SingleFootingResultTexts(project_.session().SingleFooting.Result);
    fmeMainF->hide();
    // The result group takes the input frame's place at the window's origin.
    fmeResult->move(0, 0);
    fmeResult->show();
    lblLy->setText(text(t.Ly));
    lblLx->setText(text(t.Lx));
    lblT->setText(text(t.T));
    rows->show(t.Rows);
}

void frmFootingGN::GraphicGN() {
    // The namespace qualifier calls the free drawing function, not this member of the same name.
    dorvek::GraphicGN(picture->surface(), project_.session().SingleFooting.Result);
    picture->update();
}

void frmFootingGN::cmdBack_Click() {
    // Going back leaves the last drawing on the surface until the next successful Compute.
    fmeResult->hide();
    fmeMainF->show();
}

// The calculation sheet and the drawing sheet, one job of two pages.
void frmFootingGN::cmdPrint_Click() {
    PrintPrintouts({&SingleFootingPrintout()}, project_, hcdFileName_, target_, prompt_);
}

void frmFootingGN::cmdOK_Click() {
    FootingSettings& s = project_.session().Footing;
    // The names are stored as typed, with no checks. Print reads them from these shared settings,
    // so OK must be pressed for new names to appear on the sheets.
    s.FootingProject = text(txtProject);
    s.FootingEngineer = text(txtEngineer);
    s.FootingName = text(txtLayer);
}

// Both exit buttons, on the input page and on the result page, close the window with Accepted.
void frmFootingGN::cmdExit_Click() { accept(); }

}  // namespace dorvek
