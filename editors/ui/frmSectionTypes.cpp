/*
 * Two editor dialogs built on TableEditorWindow: one for beam sections and one for column
 * sections. Each constructor passes its editor setup and control names to the base, wires the grid
 * click, entry change and accept button to its own handlers, and fills the grid once. Each handler
 * only forwards to the base's matching step. The column window also puts a section sketch in the
 * side area, above the accept button.
 */
#include "editors/ui/frmSectionTypes.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include "editors/sectioneditors.h"
#include "editors/sketches.h"
#include "editors/ui/sketchview.h"

namespace dorvek {

frmTypeOfSection::frmTypeOfSection(Project& project, Prompt& prompt, QWidget* parent)
    : TableEditorWindow(project, prompt, BeamSectionEditorSetup(),
                        {kCaptionBeamSections, "grdSecType", "TxtSecType", "cmdOK", false, true, 10}, parent) {
    wire(this, &frmTypeOfSection::grdSecType_Click, &frmTypeOfSection::TxtSecType_Change,
         &frmTypeOfSection::cmdOK_Click);
    // The grid is filled only here, once, after wiring; this window does not refill on activation.
    Form_Load();
}

void frmTypeOfSection::Form_Load() { fillGrid(); }
void frmTypeOfSection::grdSecType_Click(int row, int col) { cellClick(row, col); }
void frmTypeOfSection::TxtSecType_Change() { entryChange(); }
void frmTypeOfSection::cmdOK_Click() { acceptClick(); }

frmSecTypeCol::frmSecTypeCol(Project& project, Prompt& prompt, QWidget* parent)
    : TableEditorWindow(project, prompt, ColumnSectionEditorSetup(),
                        {kCaptionColumnSections, "grdSecTypeCol", "txtSecTypeCol", "cmdOK", true, true, 10},
                        parent) {
    auto* frame = new QGroupBox(QString::fromUtf8(kFrameColumnSection), this);
    frame->setObjectName(QStringLiteral("fmeSection"));
    auto* sketch = new SketchView(DrawColumnSectionSketch, frame);
    sketch->setObjectName(QStringLiteral("picSection"));
    // The fixed size still sends SketchView a resize event, which makes it draw its picture.
    sketch->setFixedSize(150, 105);
    auto* column = new QVBoxLayout(frame);
    column->addWidget(sketch);
    // side() is non-null here because placed is left false, so the base's layOut created it.
    side()->addWidget(frame);
    wire(this, &frmSecTypeCol::grdSecTypeCol_Click, &frmSecTypeCol::txtSecTypeCol_Change, &frmSecTypeCol::cmdOK_Click);
    Form_Load();
}

void frmSecTypeCol::Form_Load() { fillGrid(); }
void frmSecTypeCol::grdSecTypeCol_Click(int row, int col) { cellClick(row, col); }
void frmSecTypeCol::txtSecTypeCol_Change() { entryChange(); }
void frmSecTypeCol::cmdOK_Click() { acceptClick(); }

}  // namespace dorvek
