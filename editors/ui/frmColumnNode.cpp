/*
 * Builds the column-node editor on TableEditorWindow with the column-node setup and a note label
 * under the grid. Each handler forwards to the base class's cellClick, entryChange or acceptClick,
 * so the editing behaviour comes from the base and the setup. The grid is filled once, at the end
 * of construction.
 */
#include "editors/ui/frmColumnNode.h"

#include <QLabel>
#include <QVBoxLayout>

#include "editors/columnnodeeditor.h"

namespace dorvek {

frmColumnNode::frmColumnNode(Project& project, Prompt& prompt, QWidget* parent)
    : TableEditorWindow(project, prompt, ColumnNodeEditorSetup(),
                        {kCaptionColumnNode, "grdColumnNode", "txtColumnNode", "cmdExit", true, false}, parent) {
    QLabel* note = noteLabel(kNoteColumnNode, this);
    note->setObjectName(QStringLiteral("lblNote"));
    below()->addWidget(note);
    wire(this, &frmColumnNode::grdColumnNode_Click, &frmColumnNode::txtColumnNode_Change,
         &frmColumnNode::cmdExit_Click);
    Form_Load();
}

void frmColumnNode::Form_Load() { fillGrid(); }
void frmColumnNode::grdColumnNode_Click(int row, int col) { cellClick(row, col); }
void frmColumnNode::txtColumnNode_Change() { entryChange(); }
void frmColumnNode::cmdExit_Click() { acceptClick(); }

}  // namespace dorvek
