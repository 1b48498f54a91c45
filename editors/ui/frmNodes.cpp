#include "editors/ui/frmNodes.h"

#include "editors/nodeeditor.h"

namespace dorvek {

// Its resize handler is empty: the window stays where it is placed.
frmNodes::frmNodes(Project& project, Prompt& prompt, QWidget* parent)
    : TableEditorWindow(project, prompt, NodeEditorSetup(),
                        {kCaptionNodes, "grdNodes", "txtNodes", "cmdExit", false, false}, parent) {
    wire(this, &frmNodes::grdNodes_Click, &frmNodes::txtNodes_Change, &frmNodes::cmdExit_Click);
    Form_Load();
}

void frmNodes::Form_Load() { fillGrid(); }
void frmNodes::grdNodes_Click(int row, int col) { cellClick(row, col); }
void frmNodes::txtNodes_Change() { entryChange(); }
void frmNodes::cmdExit_Click() { acceptClick(); }

}  // namespace dorvek
