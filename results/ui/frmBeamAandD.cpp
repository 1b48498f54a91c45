/*
 * Runs a top-level white window that draws beam diagrams on a SurfaceCanvas filling it, with four
 * buttons stacked at its bottom right. Form_Activate is the one redraw path. It fits the canvas
 * image, redraws via RedrawBeamDiagrams, stores the beam number that call returns, places the
 * buttons again and repaints. Next, Select, resizes, window activation and model changes all end
 * in it, and currentBeam_ carries the shown beam between them.
 */
#include "results/ui/frmBeamAandD.h"

#include <QEvent>
#include <QResizeEvent>

#include "common/checked.h"
#include "common/numtext.h"
#include "common/ui/qtsurface.h"
#include "common/ui/windowutil.h"
#include "model/ui/modelchanges.h"
#include "results/beamdiagram.h"
#include "results/beamtable.h"
#include "common/recordchoice.h"

namespace dorvek {

namespace {

// Sizes in twips, turned into pixels through twipsToPixels.
constexpr int kClientWidth = 7020;   // twips, at design time
constexpr int kClientHeight = 9660;
constexpr int kOuterHeight = 10170;  // twips, the height a resize in the normal state keeps
constexpr int kButtonWidth = 975;
constexpr int kButtonHeight = 375;

}  // namespace

frmBeamAandD::frmBeamAandD(const Project& project, Prompt& prompt, QWidget* parent)
    : QWidget(parent, Qt::Window), project_(project), prompt_(prompt) {
    setWindowTitle(QString::fromUtf8(kBeamDiagramCaption));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    resize(twipsToPixels(kClientWidth), twipsToPixels(kClientHeight));
    canvas = new SurfaceCanvas(this);
    canvas->setGeometry(rect());
    // Each button is a child of the window at a fixed size; placeButtons places it.
    auto button = [this](const char* caption) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->resize(twipsToPixels(kButtonWidth), twipsToPixels(kButtonHeight));
        return b;
    };
    // In tab order.
    cmdNext = button("ถัดไป>>");
    cmdSelect = button("เลือก");
    cmdPrintBeam = button("พิมพ์");
    cmdExit = button("ออก");
    connect(cmdNext, &QPushButton::clicked, this, [this] { cmdNext_Click(); });
    connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
    connect(cmdPrintBeam, &QPushButton::clicked, this, [this] { cmdPrintBeam_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    // An edit or a dialog that clears the results shows the notice at once.
    connect(new ModelChanges(project_, this), &ModelChanges::changed, this, [this] { Form_Activate(); });
    placeButtons();
}

void frmBeamAandD::placeButtons() {
    const int w = canvas->width(), h = canvas->height();
    // k runs 5 to 2: Next's top lies five button heights above the bottom, Exit's two. Each
    // button's right edge sits 2% of the width from the right.
    int k = 5;
    for (QPushButton* b : {cmdNext, cmdSelect, cmdPrintBeam, cmdExit}) {
        // E.g. width 468, button 65: 468 - 65 - 9.36 = 393.64, so left 394.
        const int left = static_cast<int>(roundHalfEven(w - b->width() - 0.02 * w));
        b->move(left, h - k-- * b->height());
        // Keeps the buttons above the canvas, which covers the whole client area.
        b->raise();
    }
}

void frmBeamAandD::Form_Activate() {
    canvas->fitImageToWidget();
    // Takes the beam number the redraw returns, which may differ from the one passed in.
    currentBeam_ = RedrawBeamDiagrams(canvas->surface(), project_, currentBeam_, canvas->width(), canvas->height());
    placeButtons();
    canvas->update();
    ++redrawCount_;
}

void frmBeamAandD::cmdNext_Click() {
    currentBeam_ = FollowingRecord(currentBeam_, project_.model().Heading.BeamCount);
    Form_Activate();
}

void frmBeamAandD::cmdSelect_Click() {
    const int count = project_.model().Heading.BeamCount;
    // The box offers the line after the one shown, 1 after the last.
    const std::optional<int16_t> chosen =
        ClampedRecord(prompt_.input(kSelectBeamPrompt + numberText(count), kTitleChooseBeam,
                                    numberText(FollowingRecord(currentBeam_, count))),
                      count);
    // An answer ClampedRecord rejects shows the error and falls back to beam 1.
    if (!chosen) {
        prompt_.message(kMsgBadInput, kTitleError, MsgIcon::Critical);
        currentBeam_ = 1;
    } else {
        currentBeam_ = *chosen;
    }
    Form_Activate();
}

void frmBeamAandD::cmdExit_Click() { close(); }

void frmBeamAandD::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Form_Resize();
}

void frmBeamAandD::Form_Resize() {
    // Minimised or maximised, the drawing and the buttons stay as they were (what the
    // drawing does not cover shows the white background).
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    // Frame height is outer minus client; the client height is chosen so that the outer height
    // stays kOuterHeight, while the width is left free.
    const int frame = frameGeometry().height() - height();
    const int client = twipsToPixels(kOuterHeight) - frame;
    // Resizing again may bring a second resize event, which finds the height already right.
    if (height() != client) resize(width(), client);
    canvas->setGeometry(rect());
    Form_Activate();
}

void frmBeamAandD::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // Redraws only when the window becomes active, not when it loses focus.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

}  // namespace dorvek
