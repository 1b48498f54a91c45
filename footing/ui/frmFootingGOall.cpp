/*
 * Shows the committed spread-footing design as a resizable table. The constructor builds the
 * member grid_ from the project's SpreadFootings results and hands it to a GridView that fills the
 * window above a right-aligned default exit button. ShowSpreadFootingTable only builds the dialog
 * when that design exists; otherwise it shows the run-first message and returns.
 */
#include "footing/ui/frmFootingGOall.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/gridview.h"
#include "common/ui/windowutil.h"
#include "footing/spread/spreadgrids.h"

namespace dorvek {

frmFootingGOall::frmFootingGOall(const Project& project, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromUtf8("ผลลัพธ์ฐานรากวางบนดิน"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    grdFG = new GridView(this);
    grdFG->setObjectName(QStringLiteral("grdFG"));
    cmdExit = new QPushButton(QString::fromUtf8("&ออก"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setDefault(true);
    cmdExit->setFixedSize(twipsToPixels(1095), twipsToPixels(375));
    auto* column = new QVBoxLayout(this);
    column->addWidget(grdFG, 1);
    column->addWidget(cmdExit, 0, Qt::AlignRight);
    connect(cmdExit, &QPushButton::clicked, this, &frmFootingGOall::cmdExit_Click);
    // Wide enough for the eight columns and the scroll bar.
    resize(twipsToPixels(11760), twipsToPixels(6600));

    // The grid is kept in the member grid_ so that it lives as long as the dialog, which the
    // destructor depends on.
    grid_ = FootingResultsGrid(project.results().SpreadFootings);
    grdFG->showGrid(grid_);
}

// A view must not outlive the grid it shows, and members go before child widgets.
frmFootingGOall::~frmFootingGOall() {
    delete grdFG;
}

void frmFootingGOall::cmdExit_Click() { accept(); }

void frmFootingGOall::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // Runs after every resize, including the one the constructor makes, so the dialog is re-placed
    // whenever its size changes.
    centreIfNormal(this);
}

void ShowSpreadFootingTable(const Project& p, Prompt& prompt, QWidget* parent,
                            const std::function<void(QDialog&)>& show) {
    // This check means the constructor never reads results that are absent.
    if (!p.results().SpreadFootings.exists()) {
        prompt.message(kMsgRunFirst, kTitleError, MsgIcon::Critical);
        return;
    }
    frmFootingGOall table(p, parent);
    if (show) show(table);
    else table.exec();
}

}  // namespace dorvek
