/*
 * Builds the model-size dialog as six labelled count boxes. A CountBox ties each box to one field
 * of entered_, so every edit updates the entered counts at once. The constructor wires the boxes
 * before filling them from the heading, so the filling runs Change and entered_ starts as the
 * model's counts. OK passes entered_ to CheckModelCounts and applies it only on Accept, then sets
 * the shared PlanView. Cancel just rejects.
 */
#include "app/frmControl.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/windowutil.h"

namespace dorvek {

frmControl::frmControl(Project& project, PlanViewKind& PlanView, Prompt& prompt, QWidget* parent)
    : QDialog(parent), project_(project), PlanView_(PlanView), prompt_(prompt) {
    setWindowTitle(QStringLiteral("ข้อมูลควบคุม"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* frame = new QGroupBox(this);
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(12);
    // Each box is right-aligned at a fixed 90 pixels, and its label is its buddy, so the label's
    // mnemonic moves focus to the box.
    const auto addBox = [&](int row, const char* label, const char* name) {
        auto* l = new QLabel(QString::fromUtf8(label), frame);
        auto* t = new QLineEdit(frame);
        t->setObjectName(QString::fromLatin1(name));
        t->setFixedWidth(90);
        t->setAlignment(Qt::AlignRight);
        l->setBuddy(t);
        selectOnFocus(t, FocusSelection::All);
        grid->addWidget(l, row, 0);
        grid->addWidget(t, row, 1);
        return t;
    };
    txtNodes = addBox(0, "จำนวนจุดต่อ", "txtNodes");
    txtSlabs = addBox(1, "จำนวนแผ่นพื้น", "txtSlabs");
    txtBeams = addBox(2, "จำนวนคาน", "txtBeams");
    TxtSecType = addBox(3, "จำนวนชนิดของหน้าตัดคาน", "TxtSecType");
    txtSecTypeCol = addBox(4, "จำนวนชนิดของหน้าตัดเสา", "txtSecTypeCol");
    txtLineloads = addBox(5, "จำนวนน้ำหนักบรรทุกตามแนวคาน", "txtLineloads");

    auto* buttons = okCancelRow(this, QStringLiteral("&ตกลง"), QStringLiteral("&ยกเลิก"), cmdOK, cmdCancel);

    auto* top = new QVBoxLayout(this);
    top->addWidget(frame);
    top->addLayout(buttons);
    top->setSizeConstraint(QLayout::SetFixedSize);

    // Each row pairs a box with its field. Beams and the two section kinds also carry the message
    // for a count below 1. Rows with nullptr let zero or negative counts through here and leave
    // them to CheckModelCounts.
    boxes_ = {{{txtNodes, &entered_.Nodes, nullptr},
               {txtSlabs, &entered_.Slabs, nullptr},
               {txtBeams, &entered_.Beams, kMsgTooFewBeams},
               {TxtSecType, &entered_.BeamSecTypes, kMsgTooFewBeamSections},
               {txtSecTypeCol, &entered_.ColSecTypes, kMsgTooFewColumnSections},
               {txtLineloads, &entered_.LineLoads, nullptr}}};
    for (CountBox& b : boxes_)
        connect(b.box, &QLineEdit::textChanged, this, [this, &b] { Change(b); });
    connect(cmdOK, &QPushButton::clicked, this, &frmControl::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmControl::cmdCancel_Click);

    // Putting each count runs its change step, so the entered values start as the counts.
    const HeadingBlock& h = project_.model().Heading;
    txtNodes->setText(QString::number(h.NodeCount));
    txtSlabs->setText(QString::number(h.SlabCount));
    txtBeams->setText(QString::number(h.BeamCount));
    TxtSecType->setText(QString::number(h.BeamSecTypeCount));
    txtSecTypeCol->setText(QString::number(h.ColSecTypeCount));
    txtLineloads->setText(QString::number(h.LineLoadCount));
}

void frmControl::Change(CountBox& b) {
    *b.value = ReadCount(b.box->text().toStdString());
    // A count below 1, for example 0 typed in the beams box, shows its message, stores 1 and
    // writes "1" back. That setText fires textChanged again, which reads 1 and passes, so the loop
    // ends after one round.
    if (b.belowOne && *b.value < 1) {
        prompt_.message(b.belowOne, kTitleError, MsgIcon::Critical);
        *b.value = 1;
        b.box->setText(QStringLiteral("1"));
    }
}

void frmControl::cmdOK_Click() {
    // Only Accept goes on. Either refusal returns with the dialog still open and the boxes as
    // typed, so the user can correct them.
    switch (CheckModelCounts(entered_)) {
        case ModelSizeVerdict::TooFewNodes:
            prompt_.message(kMsgTooFewNodes, kTitleError, MsgIcon::Critical);
            return;
        case ModelSizeVerdict::BadCount:
            prompt_.message(kMsgBadInput, kTitleError, MsgIcon::Critical);
            return;
        case ModelSizeVerdict::Accept:
            break;
    }
    ApplyModelCounts(project_, entered_);
    // Set only after the counts are applied, so the caller shows the whole plan of the resized
    // model.
    PlanView_ = PlanViewKind::All;
    accept();
}

void frmControl::cmdCancel_Click() { reject(); }

void frmControl::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // The base handler runs first, then centreIfNormal on every resize, including the one the
    // fixed-size layout makes.
    centreIfNormal(this);
}

}  // namespace dorvek
