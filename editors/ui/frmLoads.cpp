/*
 * Defines two table editors, wall loads along beam lines and point loads at nodes. They differ in
 * their editor setup, caption and object names, and the point-load editor adds a preparation step
 * before its grid is filled. Each forwards grid clicks, entry changes and OK to
 * TableEditorWindow's cellClick, entryChange and acceptClick, and fills its grid once when
 * constructed.
 */
#include "editors/ui/frmLoads.h"

#include "editors/loadeditors.h"

namespace dorvek {

frmLineLoads::frmLineLoads(Project& project, Prompt& prompt, QWidget* parent)
    : TableEditorWindow(project, prompt, WallLoadEditorSetup(),
                        {kCaptionLineLoads, "grdLineloads", "txtLineloads", "cmdOK", false, true}, parent) {
    wire(this, &frmLineLoads::grdLineloads_Click, &frmLineLoads::txtLineloads_Change, &frmLineLoads::cmdOK_Click);
    Form_Load();
}

void frmLineLoads::Form_Load() { fillGrid(); }
void frmLineLoads::grdLineloads_Click(int row, int col) { cellClick(row, col); }
void frmLineLoads::txtLineloads_Change() { entryChange(); }
void frmLineLoads::cmdOK_Click() { acceptClick(); }

frmPointLoads::frmPointLoads(Project& project, Prompt& prompt, QWidget* parent)
    : TableEditorWindow(project, prompt, PointLoadEditorSetup(),
                        {kCaptionPointLoads, "grdPointloads", "txtPointloads", "cmdOK", false, true}, parent) {
    wire(this, &frmPointLoads::grdPointloads_Click, &frmPointLoads::txtPointloads_Change,
         &frmPointLoads::cmdOK_Click);
    Form_Load();
}

void frmPointLoads::Form_Load() {
    // Must run before fillGrid so the grid is built from the records as PreparePointLoads leaves
    // them.
    PreparePointLoads(project());
    fillGrid();
}

void frmPointLoads::grdPointloads_Click(int row, int col) { cellClick(row, col); }
void frmPointLoads::txtPointloads_Change() { entryChange(); }
void frmPointLoads::cmdOK_Click() { acceptClick(); }

}  // namespace dorvek
