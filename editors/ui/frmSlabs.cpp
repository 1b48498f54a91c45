/*
 * The slab editor dialog: the table grid, plus a wizard button beside the entry box, and a preset
 * group, corner sketch and two notes under the grid. The constructor only sets the initial
 * thickness text. The grid is built later, through event(): on the first Show, then on every
 * WindowActivate, with built_ recording the first build. The select button applies the
 * building-type preset and thickness to the project and refills the grid. The wizard starts slab
 * picking on the shared plan view state and closes the dialog.
 */
#include "editors/ui/frmSlabs.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/numtext.h"
#include "editors/sketches.h"
#include "editors/slabeditor.h"
#include "editors/ui/sketchview.h"

namespace dorvek {

namespace {
// Wraps a UTF-8 literal as a QString.
QString q(const char* utf8) { return QString::fromUtf8(utf8); }
}  // namespace

frmSlabs::frmSlabs(Project& project, PlanViewState& view, Prompt& prompt, QWidget* parent)
    : TableEditorWindow(project, prompt, SlabEditorSetup(),
                        {kCaptionSlabs, "grdSlabs", "txtSlabs", "cmdOK", true, true, 12}, parent),
      view_(view) {
    auto* cmdWizard = new QPushButton(q(kCaptionSlabWizard), this);
    cmdWizard->setObjectName(QStringLiteral("cmdWizard"));
    // Enter in the entry box must not press this button.
    cmdWizard->setAutoDefault(false);
    side()->addWidget(cmdWizard);

    auto* frame = new QGroupBox(q(kFramePreset), this);
    frame->setObjectName(QStringLiteral("fmeDefault"));
    auto* presetRow = new QHBoxLayout;
    presetRow->addWidget(new QLabel(q("ชนิดของอาคาร"), frame));
    cboLL = new QComboBox(frame);
    cboLL->setObjectName(QStringLiteral("cboLL"));
    for (const BuildingType& t : kBuildingTypes) cboLL->addItem(q(t.Name));
    // With no item chosen, currentIndex() stays -1 and is passed to ApplySlabPreset as -1 until
    // the user picks a type.
    cboLL->setCurrentIndex(-1);
    presetRow->addWidget(cboLL);
    presetRow->addSpacing(12);
    presetRow->addWidget(new QLabel(q("ความหนาเริ่มต้น"), frame));
    txtT = new QLineEdit(frame);
    txtT->setObjectName(QStringLiteral("txtT"));
    txtT->setFixedWidth(60);
    // Lets eventFilter see mouse releases on the thickness box.
    txtT->installEventFilter(this);
    presetRow->addWidget(txtT);
    presetRow->addWidget(new QLabel(q("m"), frame));
    auto* cmdSelect = new QPushButton(q("เลือก"), frame);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    cmdSelect->setAutoDefault(false);
    presetRow->addWidget(cmdSelect);
    presetRow->addStretch(1);
    frame->setLayout(presetRow);

    auto* sketch = new SketchView(DrawSlabCornerSketch, this);
    sketch->setObjectName(QStringLiteral("picCorners"));
    sketch->setFixedSize(150, 105);
    auto* notes = new QVBoxLayout;
    notes->addWidget(frame);
    notes->addWidget(noteLabel(kNoteSlabKinds, this));
    notes->addWidget(noteLabel(kNotePrecastWeight, this));
    auto* row = new QHBoxLayout;
    row->addWidget(sketch, 0, Qt::AlignTop);
    row->addLayout(notes, 1);
    below()->addLayout(row);

    wire(this, &frmSlabs::grdSlabs_Click, &frmSlabs::txtSlabs_Change, &frmSlabs::cmdOK_Click);
    connect(cmdSelect, &QPushButton::clicked, this, &frmSlabs::cmdSelect_Click);
    connect(cmdWizard, &QPushButton::clicked, this, &frmSlabs::cmdWizard_Click);
    Form_Load();
}

// Only the preset thickness is set here, with two decimals; the grid is filled in Form_Activate.
void frmSlabs::Form_Load() { txtT->setText(QString::fromStdString(formatFixed(kInitialSlabThickness, 2))); }

void frmSlabs::Form_Activate() {
    fillGrid();
    // After the first build, later Show events no longer rebuild; only activation does.
    built_ = true;
}

bool frmSlabs::event(QEvent* e) {
    // The grid is built when the window is first shown and whenever it is active again,
    // also after the window's own message boxes: a rebuild keeps the current cell, which
    // the entry box goes on editing.
    if (e->type() == QEvent::WindowActivate || (e->type() == QEvent::Show && !built_)) Form_Activate();
    return TableEditorWindow::event(e);
}

bool frmSlabs::eventFilter(QObject* watched, QEvent* e) {
    // A click in the thickness box selects all of its text, so typing replaces it.
    if (watched == txtT && e->type() == QEvent::MouseButtonRelease) txtT_Click();
    return TableEditorWindow::eventFilter(watched, e);
}

void frmSlabs::grdSlabs_Click(int row, int col) { cellClick(row, col); }
void frmSlabs::txtSlabs_Change() { entryChange(); }
void frmSlabs::txtT_Click() { txtT->selectAll(); }

void frmSlabs::cmdSelect_Click() {
    // A false result shows an error box; the grid is refreshed either way.
    if (!ApplySlabPreset(project(), cboLL->currentIndex(), txtT->text().toStdString()))
        prompt().message(kMsgBadInput, kTitleError, MsgIcon::Critical);
    Form_Activate();
}

void frmSlabs::cmdWizard_Click() {
    StartSlabPicking(project(), view_);
    // Closing with reject lets picking go on in the plan window; the dialog itself does not
    // accept.
    reject();
}

void frmSlabs::cmdOK_Click() { acceptClick(); }

}  // namespace dorvek
