/*
 * Shows the published run's pile caps in a fixed-size table. Red notes state the order in which a
 * size is written and point to the detail menu for bars, and an axis sign sits below them. The
 * constructor builds the member grid from the PileCaps results and shows it in the view; the
 * destructor clears the view before the member goes. ShowPileCapTable builds the dialog only when
 * pile caps exist; otherwise it shows the run-first message.
 */
#include "footing/ui/frmFootingPOall.h"

#include <QLabel>
#include <QPushButton>

#include "common/ui/gridview.h"
#include "common/ui/windowutil.h"
#include "footing/pile/pilegrids.h"
#include "footing/ui/axissignview.h"
#include "footing/ui/footingcontrols.h"

namespace dorvek {

using footingui::button;
using footingui::label;
using footingui::q;

frmFootingPOall::frmFootingPOall(const Project& project, QWidget* parent) : QDialog(parent) {
    setWindowTitle(q("ผลลัพธ์ฐานรากวางบนเสาเข็ม"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(twipsToPixels(13455), twipsToPixels(6945));
    useDialogFont(this);
    move(twipsToPixels(420), twipsToPixels(2595));

    grdFP = new GridView(this);
    grdFP->setObjectName(QStringLiteral("grdFP"));
    grdFP->setGeometry(twipsRect(240, 240, 12975, 5535));
    label(this, "หมายเหตุ :", 1560, 6000);
    label(this, "ขนาดหน้าตัดฐานราก (ระยะด้านแกน Y x ระยะด้านแกน X)", 2520, 6000)
        ->setStyleSheet(QStringLiteral("color: red"));
    label(this, "รายละเอียดเหล็กเสริม ดูที่เมนู แบบรายละเอียดของฐานราก", 2520, 6480)
        ->setStyleSheet(QStringLiteral("color: red"));
    labelledAxisSign(this, 360, 6720);
    cmdExit = button(this, "cmdExit", "&ออก", twipsRect(12240, 6360, 975, 375));
    cmdExit->setDefault(true);
    connect(cmdExit, &QPushButton::clicked, this, &frmFootingPOall::cmdExit_Click);

    // grid is a member so that the view's grid lives as long as the dialog.
    grid = PileCapResultsGrid(project.results().PileCaps);
    grdFP->showGrid(grid);
}

// A view must not outlive the grid it shows, and members go before child widgets.
frmFootingPOall::~frmFootingPOall() { grdFP->clearGrid(); }

void frmFootingPOall::cmdExit_Click() { accept(); }

void ShowPileCapTable(const Project& p, Prompt& prompt, QWidget* parent, const std::function<void(QDialog&)>& show) {
    // Without this check the table would be built from results that do not exist; instead the
    // critical message is shown and nothing opens.
    if (!p.results().PileCaps.exists()) {
        prompt.message(kMsgRunFirst, kTitleError, MsgIcon::Critical);
        return;
    }
    frmFootingPOall table(p, parent);
    // The caller's show function replaces exec when one is given, so the dialog runs modally only
    // on the default path.
    if (show) show(table);
    else table.exec();
}

}  // namespace dorvek
