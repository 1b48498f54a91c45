#include "editors/ui/frmNodeStatus.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/ui/windowutil.h"
#include "editors/nodestatus.h"
#include "editors/sketches.h"
#include "editors/ui/sketchview.h"
#include "model/ui/modelchanges.h"

namespace dorvek {

namespace {

QString q(const char* utf8) { return QString::fromUtf8(utf8); }

// The help panel: the rule in one line, then the three cases, each a sketch beside its
// two lines.
QGroupBox* statusHelp(QWidget* parent) {
    auto* help = new QGroupBox(q(kFrameStatusHelp), parent);
    help->setObjectName(QStringLiteral("fmeHelp"));
    auto* column = new QVBoxLayout(help);
    column->setContentsMargins(8, 4, 8, 6);
    QLabel* intro = noteLabel(kStatusHelpIntro, help);
    intro->setObjectName(QStringLiteral("lblHelp"));
    column->addWidget(intro);
    int kind = 1;
    for (const StatusHelpCase& c : kStatusHelpCases) {
        auto* frame = new QGroupBox(q(c.frame), help);
        frame->setObjectName(QStringLiteral("fmeCase%1").arg(kind));
        auto* sketch = new SketchView([kind](Surface& s) { DrawCrossingSketch(s, kind); }, frame);
        sketch->setObjectName(QStringLiteral("picCase%1").arg(kind));
        sketch->setFixedSize(56, 40);
        auto* lines = new QVBoxLayout;
        lines->setSpacing(2);
        lines->addWidget(new QLabel(q(c.first), frame));
        lines->addWidget(new QLabel(q(c.second), frame));
        auto* row = new QHBoxLayout(frame);
        row->setContentsMargins(4, 0, 4, 2);
        row->setSpacing(6);
        row->addWidget(sketch);
        row->addLayout(lines, 1);
        column->addWidget(frame);
        ++kind;
    }
    return help;
}

}  // namespace

frmNodeStatus::frmNodeStatus(Project& project, Prompt& prompt, QWidget* parent)
    : TableEditorWindow(project, prompt, NodeStatusEditorSetup(),
                        {kCaptionNodeStatus, "grdNodeStatus", "txtNodeStatus", "cmdExit", true, false, 14, true},
                        parent) {
    // Controls where the window places them, in twips, in the dialog font.
    useDialogFont(this);
    // A label grows to its text where the window's font is wider than the place.
    QLabel* lblEntry = entryLabel();
    lblEntry->setGeometry(twipsRect(240, 240, 690, 210));
    lblEntry->resize(std::max(lblEntry->width(), lblEntry->sizeHint().width()), lblEntry->height());
    entryBox()->setGeometry(twipsRect(1080, 120, 1335, 315));
    gridView()->setGeometry(twipsRect(240, 720, 2175, 4695));
    QLabel* hint = hintLabel();
    hint->setGeometry(twipsRect(240, 5640, 2175, 555));
    QPalette darkRed = hint->palette();
    darkRed.setColor(QPalette::WindowText, QColor(128, 0, 0));
    hint->setPalette(darkRed);
    statusHelp(this)->setGeometry(twipsRect(2760, 640, 5175, 4695));
    cmdWizard_ = new QPushButton(q(kCaptionStatusWizard), this);
    cmdWizard_->setObjectName(QStringLiteral("cmdWizard"));
    cmdWizard_->setAutoDefault(false);
    cmdWizard_->setGeometry(twipsRect(5640, 5760, 975, 375));
    acceptButton()->setGeometry(twipsRect(6840, 5760, 975, 375));
    const QRect client = twipsRect(0, 0, 8205, 6375);
    resize(client.size());

    wire(this, &frmNodeStatus::grdNodeStatus_Click, &frmNodeStatus::txtNodeStatus_Change,
         &frmNodeStatus::cmdExit_Click);
    connect(cmdWizard_, &QPushButton::clicked, this, &frmNodeStatus::cmdWizard_Click);
    // Coming back from the main window or another modeless window, and after any model
    // change, the grid shows NodeRecords as they are then; not after the window's own
    // messages, which would move the current cell away from the row being typed.
    new ReturnFromProgramWindow(this, [this] { Form_Activate(); });
    connect(new ModelChanges(project, this), &ModelChanges::changed, this, [this] {
        if (!ownEdit()) Form_Activate();
    });
    Form_Activate();
}

void frmNodeStatus::Form_Activate() { fillGrid(); }
void frmNodeStatus::grdNodeStatus_Click(int row, int col) { cellClick(row, col); }
void frmNodeStatus::txtNodeStatus_Change() { entryChange(); }

void frmNodeStatus::cmdExit_Click() {
    if (AcceptNodeStatus(project(), prompt())) accept();
}

void frmNodeStatus::cmdWizard_Click() {
    checkView_ = true;
    emit wizardRequested();
    reject();
}

}  // namespace dorvek
