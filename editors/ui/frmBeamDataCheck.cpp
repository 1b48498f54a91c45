#include "editors/ui/frmBeamDataCheck.h"

#include <QPalette>
#include <QShowEvent>
#include <algorithm>

#include "common/numtext.h"
#include "common/trap.h"
#include "common/ui/handcursor.h"
#include "common/ui/qtsurface.h"
#include "common/ui/windowutil.h"
#include "editors/nodestatus.h"

namespace dorvek {

namespace {
// Captions are UTF-8 C strings; they become QStrings here.
QString q(const char* utf8) { return QString::fromUtf8(utf8); }
// The hint's place is one row below the buttons (top 720 twips, against their 120 and height 375).
// showHint measures from it again, so a long hint grows downward from the same corner.
QRect hintPlace() { return twipsRect(120, 720, 5535, 375); }
}  // namespace

frmBeamDataCheck::frmBeamDataCheck(Project& project, Prompt& prompt, std::function<void(int16_t)> plotBeamCheck,
                                   QWidget* parent)
    : QDialog(parent), project_(project), prompt_(prompt), plotBeamCheck_(std::move(plotBeamCheck)),
      hand_(HandCursor()) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    useDialogFont(this);
    // The drawing fills the window; the buttons and the hint stand on it.
    canvas_ = new SurfaceCanvas(this);
    canvas_->setObjectName(QStringLiteral("picBeam"));
    auto button = [this](const char* caption, const char* name, int left) {
        auto* b = new QPushButton(q(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        // Buttons stand side by side at lefts 120, 1440, 2880 and 4200 twips, each 1215 wide, and
        // none becomes the dialog's default.
        b->setGeometry(twipsRect(left, 120, 1215, 375));
        return b;
    };
    cmdOK = button(kCaptionBeamCheckClose, "cmdOK", 120);
    cmdEdit = button(kCaptionBeamCheckEdit, "cmdEdit", 1440);
    cmdSelect = button(kCaptionBeamCheckSelect, "cmdSelect", 2880);
    cmdNext = button(kCaptionBeamCheckNext, "cmdNext", 4200);
    lblHint = new QLabel(this);
    lblHint->setObjectName(QStringLiteral("lblHint"));
    lblHint->setGeometry(hintPlace());
    lblHint->setWordWrap(true);
    lblHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The filled white background keeps the hint readable over the drawing; showHint later
    // replaces the red text colour with the plot's own.
    lblHint->setAutoFillBackground(true);
    QPalette red = lblHint->palette();
    red.setColor(QPalette::Window, Qt::white);
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    lblHint->setPalette(red);

    // Node numbers in the window's own font.
    canvas_->surface().setFontName(font().family().toStdString());
    canvas_->surface().setFontSize(font().pointSizeF());

    connect(cmdOK, &QPushButton::clicked, this, &frmBeamDataCheck::cmdOK_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &frmBeamDataCheck::cmdEdit_Click);
    connect(cmdSelect, &QPushButton::clicked, this, &frmBeamDataCheck::cmdSelect_Click);
    connect(cmdNext, &QPushButton::clicked, this, &frmBeamDataCheck::cmdNext_Click);
    connect(canvas_, &SurfaceCanvas::mouseMovedTo, this, &frmBeamDataCheck::Form_MouseMove);
    // frame_ has not been set by any line yet; showLine sizes the window again for each line it
    // draws.
    setFixedSize(clientSize(frame_));
    canvas_->setGeometry(rect());
    Form_Load();
}

QSize frmBeamDataCheck::clientSize(const BeamCheckFrame& f) {
    // Integer division truncates: a frame 9000 twips wide gives 9000 by 6750 twips before
    // conversion to pixels.
    return {twipsToPixels(f.WidthTwips), twipsToPixels(f.WidthTwips * 3 / 4)};
}

void frmBeamDataCheck::Form_Load() {
    loaded_ = false;
    // Every early return below leaves editorRequested_ true and loaded_ false; only a line built
    // in full clears the request.
    editorRequested_ = true;  // nothing to show: back to the status editor
    if (project_.model().Heading.BeamCount < 1) return;
    // The beam lines are made anew; the results no longer match them.
    if (!RebuildCheckedBeamLines(project_, prompt_)) return;
    CheckBeamNo = 1;
    setCaption();
    EditMode = false;
    loaded_ = true;
    editorRequested_ = false;
}

void frmBeamDataCheck::setCaption() { setWindowTitle(QString::fromStdString(BeamCheckCaption(project_, CheckBeamNo))); }

void frmBeamDataCheck::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Only the first show of a loaded view draws here; Next and Select draw later lines
    // themselves.
    if (!activatedOnce_ && loaded_) {
        activatedOnce_ = true;
        Form_Activate();
    }
}

void frmBeamDataCheck::showLine() {
    // While drawing, shown_ is false, so pointer moves during a failed draw find no nodes.
    shown_ = false;
    plotBeamCheck_(CheckBeamNo);
    RebuildBeamLines(project_);
    // The frame is taken after the lines are rebuilt, and the window is resized before setWorld so
    // the new client size maps the frame.
    frame_ = FindBeamFrame(project_, CheckBeamNo);
    setFixedSize(clientSize(frame_));
    canvas_->setGeometry(rect());
    canvas_->fitImageToWidget();
    canvas_->surface().setWorld(frame_.Left, frame_.Top, frame_.Right, frame_.Bottom);
    plot_ = PlotBeam(project_, canvas_->surface(), CheckBeamNo);
    shown_ = true;
    showHint();
}

void frmBeamDataCheck::showHint() {
    QPalette p = lblHint->palette();
    p.setColor(QPalette::WindowText, QColor(plot_.HintColour.r, plot_.HintColour.g, plot_.HintColour.b));
    lblHint->setPalette(p);
    lblHint->setText(QString::fromStdString(plot_.HintText));
    // The hint of too few supports is longer than its place: it goes on below.
    const QRect placed = hintPlace();
    // The label is never shorter than its place, and grows to the height its wrapped text needs at
    // that width.
    lblHint->resize(placed.width(), std::max(placed.height(), lblHint->heightForWidth(placed.width())));
}

void frmBeamDataCheck::Form_Activate() {
    trapped(prompt_, kMsgRunFailed, [&] { showLine(); });
}

void frmBeamDataCheck::Form_MouseMove(double x, double y) {
    // Leaving edit mode clears onNode_, so the same node asks again once edit mode returns.
    if (!EditMode) {
        canvas_->setCursor(Qt::ArrowCursor);
        onNode_ = 0;
        return;
    }
    canvas_->setCursor(hand_);
    if (!shown_) return;
    trapped(prompt_, kMsgRunFailed, [&] {
        // A few pixels either way, whatever the scale of the drawing.
        const double tolerance = kNodeHitPixels * (frame_.Right - frame_.Left) / std::max(canvas_->width(), 1);
        const int pos = NodeAtPointer(project_, CheckBeamNo, x, y, tolerance);
        // The same node as the last move asks nothing; moving onto no node (0) only records
        // leaving.
        if (pos == onNode_) return;
        onNode_ = pos;
        if (pos == 0) return;
        plot_ = AskSupportAt(project_, prompt_, canvas_->surface(), CheckBeamNo, pos);
        showHint();
    });
}

void frmBeamDataCheck::cmdOK_Click() {
    editorRequested_ = true;
    accept();
}

void frmBeamDataCheck::cmdEdit_Click() { EditMode = true; }

void frmBeamDataCheck::cmdNext_Click() {
    EditMode = false;
    CheckBeamNo = NextBeamLine(CheckBeamNo, project_.model().Heading.BeamCount);
    setCaption();
    Form_Activate();
}

void frmBeamDataCheck::cmdSelect_Click() {
    const int count = project_.model().Heading.BeamCount;
    // A failure in choosing or showing the line keeps the line shown before.
    trapped(prompt_, kMsgBadInput, [&] {
        const auto answer = prompt_.input(kSelectPrompt + std::string("B") + numberText(count), kSelectTitle,
                                          numberText(NextBeamLine(CheckBeamNo, count)));
        // If SelectedBeamLine raises, CheckBeamNo is not assigned and nothing after it runs, so
        // the earlier line and mode stay.
        CheckBeamNo = SelectedBeamLine(answer, count);
        EditMode = false;
        setCaption();
        showLine();
    });
}

}  // namespace dorvek
