/*
 * Builds the spread-footing parameters dialog and keeps its values in the project session. The
 * constructor lays out controls in twips and connects them, then Form_Load fills them from the
 * model and session and computes the first loads. Every show runs Form_Activate, which rebuilds
 * the load grid. The recalculate button stores a new weight percent and recomputes the loads. Each
 * diameter list writes its pick into the session as soon as it changes. Next gathers every field
 * and closes only if AcceptSpreadParameters takes them.
 */
#include "footing/ui/frmFCapacityG.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/numtext.h"
#include "common/ui/gridview.h"
#include "common/ui/qtsurface.h"
#include "common/ui/windowutil.h"
#include "footing/drawings/spreadsketch.h"
#include "footing/spread/spreadgrids.h"
#include "footing/spread/spreadparams.h"
#include "footing/ui/footingcontrols.h"

namespace dorvek {

using namespace footingui;

frmFCapacityG::frmFCapacityG(Project& project, Prompt& prompt, QWidget* parent)
    : QDialog(parent), project_(project), prompt_(prompt) {
    setWindowTitle(q("พารามิเตอร์สำหรับออกแบบฐานรากวางบนดิน"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The size is fixed; all positions below assume this 11160 by 6645 twip window.
    setFixedSize(twipsToPixels(11160), twipsToPixels(6645));

    label(this, "หน่วยแรงแบกทานที่ยอมให้ของดิน", 240, 300);
    txtqa = textBox(this, "txtqa", twipsRect(3000, 240, 1095, 315));
    label(this, "ระยะหุ้มเหล็กเสริม", 240, 720);
    txtCover = textBox(this, "txtCover", twipsRect(3000, 660, 1095, 315));
    label(this, "m", 4200, 720);

    fmeLong = new QGroupBox(q("เหล็กเสริมด้านขนานแกน X"), this);
    fmeLong->setObjectName(QStringLiteral("fmeLong"));
    fmeLong->setGeometry(twipsRect(240, 1080, 4335, 1215));
    barRows(fmeLong, 2520, optFootLongRB, optFootLongDB, cboFootLongMin, "optFootLongRB", "optFootLongDB",
            "cboFootLongMin");
    fmeShort = new QGroupBox(q("เหล็กเสริมด้านขนานแกน Y"), this);
    fmeShort->setObjectName(QStringLiteral("fmeShort"));
    fmeShort->setGeometry(twipsRect(240, 2400, 4335, 1215));
    barRows(fmeShort, 2520, optFootShortRB, optFootShortDB, cboFootShortMin, "optFootShortRB", "optFootShortDB",
            "cboFootShortMin");

    sketch_ = new SurfaceCanvas(this);
    sketch_->setGeometry(twipsRect(240, 3720, kFootingSketchWidth, kFootingSketchHeight));

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::VLine);
    rule->setFrameShadow(QFrame::Sunken);
    rule->setGeometry(twipsRect(4800, 120, 60, 6375));

    grdGroundFooting = new GridView(this);
    grdGroundFooting->setObjectName(QStringLiteral("grdGroundFooting"));
    grdGroundFooting->setGeometry(twipsRect(5040, 240, 5895, 5055));
    // The percentage in use between its two labels; the typed one after its label.
    QLabel* from = label(this, "น้ำหนักฐานรากประมาณค่าจาก", 5040, 5460);
    // The label is created at 0 and then placed 4 pixels right of the caption, because the
    // caption's pixel width is known only after the caption exists.
    lblPerGF = label(this, "", 0, 5460);
    lblPerGF->setObjectName(QStringLiteral("lblPerGF"));
    lblPerGF->setStyleSheet(QStringLiteral("color: red"));
    lblPerGF->setAlignment(Qt::AlignCenter);
    lblPerGF->setGeometry(from->geometry().right() + 4, from->y(), twipsToPixels(480), from->height());
    // The trailing caption is moved to follow the red percentage in the same way.
    label(this, "% ของน้ำหนักถ่ายจากเสา", 0, 5460)->move(lblPerGF->geometry().right() + 4, from->y());
    QLabel* typed = label(this, "ประมาณค่านน.ฐานราก (%ของนน.ถ่ายจากเสา)", 5040, 6060);
    // The label's right edge in pixels, plus an 8-pixel gap, is turned back into twips because
    // twipsRect takes twips.
    const int typedRight = (typed->geometry().right() + 8) * kTwipsPerPixel;
    txtPerGF = textBox(this, "txtPerGF", twipsRect(typedRight, 6000, 615, 315));
    // The button starts 735 twips after the box, which is the 615-twip box plus a 120 gap.
    cmdWofGF = button(this, "cmdWofGF", "คำนวณใหม่", twipsRect(typedRight + 735, 5970, 1095, 375));

    cmdExit = button(this, "cmdExit", "ออก", twipsRect(240, 6000, 1095, 375));
    cmdOK = button(this, "cmdOK", "ถัดไป", twipsRect(3480, 6000, 1095, 375));
    // Enter presses Next.
    cmdOK->setDefault(true);

    connect(cmdWofGF, &QPushButton::clicked, this, &frmFCapacityG::cmdWofGF_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmFCapacityG::cmdOK_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmFCapacityG::cmdExit_Click);
    connect(optFootLongRB, &QRadioButton::clicked, this, &frmFCapacityG::optFootLongRB_Click);
    connect(optFootLongDB, &QRadioButton::clicked, this, &frmFCapacityG::optFootLongDB_Click);
    connect(optFootShortRB, &QRadioButton::clicked, this, &frmFCapacityG::optFootShortRB_Click);
    connect(optFootShortDB, &QRadioButton::clicked, this, &frmFCapacityG::optFootShortDB_Click);
    // A diameter picked by the user or by the window is shared at once.
    connect(cboFootLongMin, &QComboBox::currentIndexChanged, this, [this](int i) {
        // The guard skips index -1, which clearing the list produces. The item data, not the text,
        // holds the diameter.
        if (i >= 0) project_.session().Footing.FootLongBarDia = static_cast<int16_t>(cboFootLongMin->itemData(i).toInt());
    });
    connect(cboFootShortMin, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) project_.session().Footing.FootShortBarDia = static_cast<int16_t>(cboFootShortMin->itemData(i).toInt());
    });
    Form_Load();
}

// A view must not outlive the grid it shows, and members go before child widgets.
frmFCapacityG::~frmFCapacityG() {
    delete grdGroundFooting;
}

void frmFCapacityG::fillDiameters(QComboBox* list, const std::vector<int16_t>& diameters, int select) {
    {
        // Clearing and refilling the list run with signals blocked so they write nothing to the
        // session.
        const QSignalBlocker quiet(list);
        list->clear();
        for (int16_t d : diameters) list->addItem(QString::number(d), static_cast<int>(d));
        // Resetting to -1 makes sure the selection below is a real change and emits
        // currentIndexChanged. Without it, adding the first item would already make index 0
        // current, and selecting 0 would store nothing.
        list->setCurrentIndex(-1);
    }
    // If select is past the end, no entry is selected and the session keeps its previous diameter.
    // For example, select 2 on a two-entry list leaves index -1.
    if (select < static_cast<int>(diameters.size())) list->setCurrentIndex(select);
}

void frmFCapacityG::Form_Load() {
    move(twipsToPixels(1800), twipsToPixels(2000));
    // Bar kinds and lists from the column main bars; 12 mm selected.
    const uint8_t kind = project_.model().Parameters.ColMainType;
    // If the column bar kind is neither RB nor DB, no option is checked, and Next then sends kind
    // 0.
    optFootLongRB->setChecked(kind == kBarRB);
    optFootLongDB->setChecked(kind == kBarDB);
    optFootShortRB->setChecked(kind == kBarRB);
    optFootShortDB->setChecked(kind == kBarDB);
    fillDiameters(cboFootLongMin, LoadedDiameters(kind), 1);
    fillDiameters(cboFootShortMin, LoadedDiameters(kind), 1);

    FootingSettings& s = project_.session().Footing;
    // Defaults go into the settings before their text is read.
    ApplySpreadParameterDefaults(s);
    txtqa->setText(QString::fromStdString(BearingText(s)));
    txtCover->setText(QString::fromStdString(CoverText(s)));
    WeightPercent = WeightPercentOf(s.FootingWeightFraction);
    txtPerGF->setText(QString::number(WeightPercent));
    // The loads must exist before the first show, because Form_Activate builds the grid from them.
    InitialLoad();
    sketch_->fitImageToWidget();
    DrawFootingSketch(sketch_->surface());
}

// The dorvek:: prefix calls the free function rather than this member. The loads come from the
// fraction stored in the session.
void frmFCapacityG::InitialLoad() { loads_ = dorvek::InitialLoad(project_, project_.session().Footing.FootingWeightFraction); }

void frmFCapacityG::Form_Activate() {
    // grid_ is a member because the view keeps showing it after this call.
    grid_ = ColumnLoadGrid(project_, loads_);
    grdGroundFooting->showGrid(grid_);
    // The red label shows the percent in use, which can differ from the typed box until the
    // recalculate button is pressed.
    lblPerGF->setText(QString::number(WeightPercent));
}

// This runs on every show, including the first exec.
void frmFCapacityG::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Form_Activate();
}

void frmFCapacityG::cmdWofGF_Click() {
    int16_t percent = 0;
    // Unreadable text leaves the percent, the fraction and the loads unchanged.
    if (!ReadWeightPercent(txtPerGF->text().toStdString(), percent)) {
        prompt_.message(kMsgBadInput, kTitleError, MsgIcon::Critical);
        return;
    }
    WeightPercent = percent;
    // The whole percent and the session's fraction are updated together, then the loads and the
    // grid are rebuilt from the fraction.
    project_.session().Footing.FootingWeightFraction = WeightFractionOf(percent);
    InitialLoad();
    Form_Activate();
}

void frmFCapacityG::cmdOK_Click() {
    SpreadParameterEntry e;
    e.bearing = txtqa->text().toStdString();
    e.cover = txtCover->text().toStdString();
    e.percent = txtPerGF->text().toStdString();
    // If neither option is checked the kind is 0, and AcceptSpreadParameters judges that value.
    e.longType = optFootLongRB->isChecked() ? kBarRB : optFootLongDB->isChecked() ? kBarDB : 0;
    e.shortType = optFootShortRB->isChecked() ? kBarRB : optFootShortDB->isChecked() ? kBarDB : 0;
    // With no selection the diameter is 0.
    e.longDia = static_cast<int16_t>(cboFootLongMin->currentIndex() >= 0 ? cboFootLongMin->currentData().toInt() : 0);
    e.shortDia = static_cast<int16_t>(cboFootShortMin->currentIndex() >= 0 ? cboFootShortMin->currentData().toInt() : 0);
    // On rejection the message shows and the window stays open with its entries.
    if (!AcceptSpreadParameters(project_, e)) {
        prompt_.message(kMsgBadInput, kTitleError, MsgIcon::Critical);
        return;
    }
    // exec returns Next, which RunSpreadFootingStep waits for.
    done(Next);
}

void frmFCapacityG::cmdExit_Click() { done(Exit); }

// The option buttons refill their list; only Next takes the kind.
void frmFCapacityG::optFootLongRB_Click() { fillDiameters(cboFootLongMin, OptionDiameters(kBarRB), 2); }
// RB lists select their third entry and DB lists their second. That selection emits the change, so
// the session diameter updates at once.
void frmFCapacityG::optFootLongDB_Click() { fillDiameters(cboFootLongMin, OptionDiameters(kBarDB), 1); }
void frmFCapacityG::optFootShortRB_Click() { fillDiameters(cboFootShortMin, OptionDiameters(kBarRB), 2); }
void frmFCapacityG::optFootShortDB_Click() { fillDiameters(cboFootShortMin, OptionDiameters(kBarDB), 1); }

}  // namespace dorvek
