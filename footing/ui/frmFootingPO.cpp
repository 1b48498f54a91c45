/*
 * Steps through the published run's pile caps one at a time. The constructor builds the canvas and
 * a panel holding the buttons, and Form_Load sets FootingTotal from PileViewerCapCount and starts
 * at cap 1. Every show, and every step by Back, Next or Select, redraws through Form_Activate,
 * which fills the panel and draws the figure for CurrentFooting. Stepping limits, the selection
 * prompt and the reading of the answer come from shared helpers; this window keeps only the
 * current number and the total.
 */
#include "footing/ui/frmFootingPO.h"

#include <QPushButton>

#include "common/numtext.h"
#include "common/ui/qtsurface.h"
#include "common/ui/windowutil.h"
#include "footing/pile/pileviewer.h"
#include "footing/shared/viewerstepping.h"
#include "footing/ui/footingcontrols.h"
#include "footing/ui/pileresultpanel.h"

namespace dorvek {

using footingui::button;
using footingui::q;

frmFootingPO::frmFootingPO(Project& project, Prompt& prompt, QWidget* parent)
    : QDialog(parent), project_(project), prompt_(prompt) {
    setWindowTitle(q("แบบรายละเอียดของฐานรากวางบนเสาเข็ม"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(twipsToPixels(12525), twipsToPixels(8295));
    useDialogFont(this);

    picture = new SurfaceCanvas(this);
    picture->setObjectName(QStringLiteral("picture"));
    picture->setGeometry(rect());
    panel = new PilePanel(this, 2280);
    QWidget* rows = panel->rows;
    cmdExit = button(rows, "cmdExit", "&ออก", twipsRect(120, 7800, 855, 375));
    cmdPrint = button(rows, "cmdPrint", "&พิมพ์", twipsRect(1080, 7800, 855, 375));
    cmdPrint->setEnabled(false);  // no printout of a pile cap exists
    cmdSelect = button(rows, "cmdSelect", "เ&ลือก", twipsRect(2040, 7800, 1095, 375));
    cmdBack = button(rows, "cmdBack", "<< &ย้อนกลับ", twipsRect(3240, 7800, 1095, 375));
    cmdNext = button(rows, "cmdNext", "&ต่อไป >>", twipsRect(4440, 7800, 1095, 375));
    connect(cmdExit, &QPushButton::clicked, this, &frmFootingPO::cmdExit_Click);
    connect(cmdSelect, &QPushButton::clicked, this, &frmFootingPO::cmdSelect_Click);
    connect(cmdBack, &QPushButton::clicked, this, &frmFootingPO::cmdBack_Click);
    connect(cmdNext, &QPushButton::clicked, this, &frmFootingPO::cmdNext_Click);
    // Form_Load runs once, here. Showing the same object again keeps the cap that was last viewed
    // instead of returning to cap 1.
    Form_Load();
}

void frmFootingPO::Form_Load() {
    move(twipsToPixels(960), twipsToPixels(1200));
    CurrentFooting = 1;
    FootingTotal = PileViewerCapCount(project_);
}

void frmFootingPO::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Every show redraws, whether it is spontaneous or not.
    Form_Activate();
}

void frmFootingPO::Form_Activate() {
    ResultPF(CurrentFooting);
    GraphicPF(CurrentFooting);
}

// The cap is looked up by its one-based number on every call; the window keeps no copy of it.
void frmFootingPO::ResultPF(int k) { panel->fill(dorvek::ResultPF(PileViewerCap(project_, k))); }

void frmFootingPO::GraphicPF(int k) {
    picture->fitImageToWidget();
    Figure = dorvek::GraphicPF(PileViewerCap(project_, k), picture->surface());
    LeaveFigureFormats(Figure, project_.session().Formats);
    picture->update();
}

void frmFootingPO::cmdNext_Click() {
    // Next is given the total so that it can stay within the count; Back is given only the current
    // number.
    CurrentFooting = NextFooting(CurrentFooting, FootingTotal);
    Form_Activate();
}

void frmFootingPO::cmdBack_Click() {
    CurrentFooting = PreviousFooting(CurrentFooting);
    Form_Activate();
}

void frmFootingPO::cmdSelect_Click() {
    // A cancelled prompt gives no answer, and the cap shown stays the same.
    const std::optional<std::string> answer =
        prompt_.input(SelectFootingPrompt(FootingTotal), kTitleSelectFooting,
                      SelectFootingDefault(CurrentFooting, FootingTotal));
    // An answer that names no cap keeps the one shown.
    const std::optional<int> k = answer ? ReadSelectedFooting(*answer, FootingTotal) : std::nullopt;
    if (!k) return;
    CurrentFooting = *k;
    Form_Activate();
}

void frmFootingPO::cmdExit_Click() { accept(); }

void ShowPileCapDetails(Project& p, Prompt& prompt, QWidget* parent,
                        const std::function<void(QDialog&)>& show) {
    // The constructor counts on at least one cap, so without one the window is never built.
    if (!HasPileCapDetails(p)) {
        prompt.message(kMsgRunFirst, kTitleError, MsgIcon::Critical);
        return;
    }
    frmFootingPO viewer(p, prompt, parent);
    if (show) show(viewer);
    else viewer.exec();
}

}  // namespace dorvek
