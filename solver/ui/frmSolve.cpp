/*
 * Builds the solve window: bold check boxes tick off finished stages, a start button runs the
 * whole design once, and a status bar shows progress. withFootings_ (frmSolveAll) changes the size
 * and layout and adds a footing box captioned by the session's footing kind. cmdStart_Click wires
 * a RunObserver to these widgets and runs RunDesign under trapped. On success the exit button
 * takes the start button's place; on failure the window is rejected.
 */
#include "solver/ui/frmSolve.h"

#include <QFont>

#include "common/trap.h"
#include "common/ui/windowutil.h"
#include "solver/run.h"

namespace dorvek {

// The plain window has no footing box and no footing step.
frmSolve::frmSolve(Project& project, Prompt& prompt, QWidget* parent) : frmSolve(project, prompt, false, parent) {}

frmSolve::frmSolve(Project& project, Prompt& prompt, bool withFootings, QWidget* parent)
    : QDialog(parent), project_(project), prompt_(prompt), withFootings_(withFootings) {
    build();
}

// Positions and sizes are in twips and converted by twipsRect.
QCheckBox* frmSolve::makeCheck(const char* caption, int left, int top, int width, int height) {
    auto* c = new QCheckBox(QString::fromUtf8(caption), this);
    QFont f = c->font();
    f.setBold(true);
    f.setPointSizeF(8.25);
    c->setFont(f);
    c->setGeometry(twipsRect(left, top, width, height));
    // Progress marks only: the run ticks them, the user does not.
    c->setAttribute(Qt::WA_TransparentForMouseEvents);
    c->setFocusPolicy(Qt::NoFocus);
    return c;
}

void frmSolve::build() {
    const bool all = withFootings_;
    setWindowTitle(QString::fromUtf8(all ? "คำนวณแผ่นพื้น-คาน-เสา-ฐานราก" : "คำนวณ แผ่นพื้น-คาน-เสา"));
    setFixedSize(twipsToPixels(all ? 5580 : 5655), twipsToPixels(all ? 3540 : 3000));
    chkSlab = makeCheck("      ออกแบบพื้น", 840, 240, all ? 2175 : 3975, 255);
    chkBeam = makeCheck("      วิเคราะห์และออกแบบคาน", 840, 840, all ? 2655 : 3975, 255);
    chkColumn = makeCheck("      ออกแบบเสา", 840, 1440, all ? 2055 : 3975, 210);
    if (all) {
        // A footing kind other than spread or pile cap gets an empty caption.
        const char* caption = project_.session().FootingKind == FootingType::Spread   ? "      ออกแบบฐานรากวางบนดิน"
                              : project_.session().FootingKind == FootingType::PileCap ? "      ออกแบบฐานรากวางเสาเข็ม"
                                                          : "";
        chkFooting = makeCheck(caption, 840, 1920, 3255, 495);
    }
    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setGeometry(all ? twipsRect(240, 2880, 3735, 135) : twipsRect(240, 2040, 3855, 135));
    cmdStart = new QPushButton(QString::fromUtf8("เ&ริ่ม"), this);
    cmdStart->setGeometry(all ? twipsRect(4200, 2760, 1095, 375) : twipsRect(4320, 2040, 1095, 375));
    cmdStart->setDefault(true);
    cmdOK = new QPushButton(QString::fromUtf8("&ออก"), this);
    cmdOK->setGeometry(all ? twipsRect(4200, 2160, 1095, 375) : twipsRect(240, 2280, 1095, 375));
    // Shown only after a successful run, when cmdStart_Click moves it to the start button's place.
    cmdOK->hide();
    stbSolve = new QStatusBar(this);
    stbSolve->setSizeGripEnabled(false);
    stbSolve->setGeometry(all ? twipsRect(0, 3285, 5580, 255) : twipsRect(0, 2745, 5655, 255));
    connect(cmdStart, &QPushButton::clicked, this, &frmSolve::cmdStart_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmSolve::cmdOK_Click);
    // Closing hides the window instead of deleting it, so the caller can still read its result.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void frmSolve::setStatus(const std::string& text) {
    stbSolve->showMessage(QString::fromStdString(text));
    // The run blocks the window: paint the status now so the progress shows.
    stbSolve->repaint();
}

void frmSolve::cmdStart_Click() {
    // After a successful run start is hidden and OK shown; this guard stops a second run through a
    // direct call.
    if (!cmdStart->isVisible() && cmdOK->isVisible()) return;  // a window runs once
    RunObserver o;
    o.status = [this](const std::string& t) { setStatus(t); };
    // Every stage other than slab, beam and column maps to chkFooting, which stays null in
    // frmSolve, hence the null check.
    o.stageDone = [this](RunStage s) {
        QCheckBox* box = s == RunStage::Slab     ? chkSlab
                         : s == RunStage::Beam   ? chkBeam
                         : s == RunStage::Column ? chkColumn
                                                 : chkFooting;
        if (box) {
            box->setChecked(true);
            box->repaint();
        }
    };
    if (withFootings_) {
        o.footingStep = [this] {
            // Skipped when no footing kind is chosen or setFootingWindows has not supplied the
            // windows.
            if (project_.session().FootingKind != FootingType::None && footingWindows_) footingWindows_();
        };
    }
    // A slot: whatever stops the run ends in its one message, never in the event loop.
    if (!trapped(prompt_, kMsgRunFailed, [&] { return RunDesign(project_, o); })) {
        // A failed run rejects the window, so the caller sees Rejected rather than Accepted.
        reject();
        return;
    }
    cmdStart->hide();
    cmdOK->move(cmdStart->pos());
    cmdOK->show();
    // Enter now leaves the window.
    cmdOK->setDefault(true);
    cmdOK->setFocus();
}

void frmSolve::cmdOK_Click() { accept(); }

void frmSolve::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // Re-centred after every resize in the normal window state.
    if (!isMinimized() && !isMaximized()) centreOnScreen(this);
}

frmSolveAll::frmSolveAll(Project& project, Prompt& prompt, QWidget* parent)
    : frmSolve(project, prompt, true, parent) {}

}  // namespace dorvek
