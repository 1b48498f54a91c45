/*
 * Builds two read-only result dialogs whose grids are made once, in their constructors:
 * frmResColumns shows the main bar and tie grids from ColumnResultTables, and frmReaction shows
 * the single grid from ColumnReactionGrid. Each dialog keeps the grid data its views display as a
 * member, so its destructor clears the views before that data goes. Both can be resized and call
 * centreIfNormal after every resize, once the base class has handled the event.
 */
#include "results/ui/frmResColumns.h"

#include <QLabel>
#include <QPushButton>

#include "common/ui/gridview.h"
#include "common/ui/windowutil.h"
#include "results/ui/resultwidgets.h"

namespace dorvek {

namespace {

// Every title label is 12 point bold; the text passes through u8, so callers give UTF-8 literals.
QLabel* titleLabel(QWidget* parent, const char* name, const char* text, int left, int top, int width, int height) {
    auto* l = new QLabel(u8(text), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(SansSerifFont(12, true));
    l->setGeometry(twipsRect(left, top, width, height));
    return l;
}

// A sizable window without a maximise button.
void sizableWithoutMaximise(QDialog* w, int width, int height) {
    w->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    w->setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    w->setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // resize rather than setFixedSize, so the user can still drag the border; only the maximise
    // button is removed.
    w->resize(twipsToPixels(width), twipsToPixels(height));
}

}  // namespace

frmResColumns::frmResColumns(const Project& project, QWidget* parent) : QDialog(parent) {
    setWindowTitle(u8("ผลลัพธ์เสา"));
    sizableWithoutMaximise(this, 11175, 7395);
    Label1 = titleLabel(this, "Label1", "เหล็กยืน", 9000, 120, 1815, 375);
    grdResColumns1 = PlacedGrid(this, "grdResColumns1", 240, 600, 10695, 2535);
    SeparatingLine(this, 240, 3240, 10575);
    Label2 = titleLabel(this, "Label2", "เหล็กปลอก", 9240, 3480, 1575, 375);
    grdResColumns2 = PlacedGrid(this, "grdResColumns2", 240, 3960, 10695, 2655);
    SeparatingLine(this, 240, 6960, 9255);
    cmdOK = PlacedButton(this, "cmdOK", "&ออก", 9840, 6840, 1095, 375);
    connect(cmdOK, &QPushButton::clicked, this, &frmResColumns::cmdOK_Click);

    // grids_ is a member so the data the views display lives as long as the dialog.
    grids_ = ColumnResultTables(project);
    grdResColumns1->showGrid(grids_.MainBars);
    grdResColumns2->showGrid(grids_.Ties);
}

frmResColumns::~frmResColumns() {
    // Both views are cleared because both refer into grids_, which dies before the child widgets
    // are deleted.
    grdResColumns1->clearGrid();
    grdResColumns2->clearGrid();
}

void frmResColumns::cmdOK_Click() { close(); }

void frmResColumns::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // The base handler runs first so the new size is in place before re-centring.
    centreIfNormal(this);
}

frmReaction::frmReaction(const Project& project, QWidget* parent) : QDialog(parent) {
    setWindowTitle(u8("แรงปฏิกิริยา"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Resizable like frmResColumns, but it keeps its help-button-free flags without the minimise
    // change.
    resize(twipsToPixels(4470), twipsToPixels(5280));
    grdColumn = PlacedGrid(this, "grdColumn", 120, 120, 4215, 4335);
    cmdExit = PlacedButton(this, "cmdExit", "ออก", 3120, 4680, 1095, 375);
    connect(cmdExit, &QPushButton::clicked, this, &frmReaction::cmdExit_Click);
    // Tab goes from Exit to the grid.
    setTabOrder(cmdExit, grdColumn);
    // grid_ is a member for the same reason as grids_ above: the view keeps showing it.
    grid_ = ColumnReactionGrid(project);
    grdColumn->showGrid(grid_);
}

frmReaction::~frmReaction() { grdColumn->clearGrid(); }

void frmReaction::cmdExit_Click() { close(); }

void frmReaction::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    centreIfNormal(this);
}

}  // namespace dorvek
