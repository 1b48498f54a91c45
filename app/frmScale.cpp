/*
 * Builds the display-frame dialog: a grid of left, right and bottom edge boxes plus a read-only
 * top, two note lines and an OK/Cancel row. The dialog keeps references to the caller's three
 * WindowEdges and Prompt, fills the boxes from DisplayFrame when built, and writes back into the
 * caller's state only when OK parses. A failed parse shows the message and leaves the dialog open.
 */
#include "app/frmScale.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/windowutil.h"

namespace dorvek {

frmScale::frmScale(WindowEdges& DisplayFrame, WindowEdges& ViewWindow, WindowEdges& NormalWindow,
                   Prompt& prompt, QWidget* parent)
    : QDialog(parent),
      DisplayFrame_(DisplayFrame),
      ViewWindow_(ViewWindow),
      NormalWindow_(NormalWindow),
      prompt_(prompt) {
    setWindowTitle(QStringLiteral("กรอบการแสดงผล"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    // Each row is a caption, the value widget and an "m" unit label in columns 0 to 2; column 3 is
    // set to stretch so any extra width goes there, not to the boxes.
    const auto addRow = [&](int row, const char* label, QWidget* value) {
        grid->addWidget(new QLabel(QString::fromUtf8(label), this), row, 0);
        grid->addWidget(value, row, 1);
        grid->addWidget(new QLabel(QStringLiteral("m"), this), row, 2);
    };
    const auto makeBox = [&](const char* name) {
        auto* t = new QLineEdit(this);
        t->setObjectName(QString::fromLatin1(name));
        t->setFixedWidth(90);
        t->setAlignment(Qt::AlignRight);
        selectOnFocus(t, FocusSelection::All);
        return t;
    };
    txtXL = makeBox("txtXL");
    txtXR = makeBox("txtXR");
    txtYB = makeBox("txtYB");
    // The top edge is derived, not typed, so it is a sunken label styled to match the 90-wide
    // boxes rather than an editable field.
    lblYT = new QLabel(this);
    lblYT->setObjectName(QStringLiteral("lblYT"));
    lblYT->setFixedWidth(90);
    lblYT->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblYT->setFrameShape(QFrame::Panel);
    lblYT->setFrameShadow(QFrame::Sunken);
    lblYT->setMargin(2);
    addRow(0, "ขอบซ้าย", txtXL);
    addRow(1, "ขอบขวา", txtXR);
    addRow(2, "ขอบล่าง", txtYB);
    addRow(3, "ขอบบน", lblYT);
    grid->setColumnStretch(3, 1);

    auto* notes = new QGridLayout;
    notes->addWidget(new QLabel(QStringLiteral("หมายเหตุ"), this), 0, 0, Qt::AlignTop);
    notes->addWidget(new QLabel(QStringLiteral("- กำหนดตัวเลขเป็นจำนวนเต็ม"), this), 0, 1);
    notes->addWidget(
        new QLabel(QStringLiteral("- ระยะขอบบนจะคำนวณจากอัตราส่วนจอภาพ ความกว้างต่อความสูง 4 : 3"), this), 1, 1);
    notes->setColumnStretch(1, 1);

    auto* buttons = okCancelRow(this, QStringLiteral("ตกลง"), QStringLiteral("ยกเลิก"), cmdOK, cmdCancel);

    auto* top = new QVBoxLayout(this);
    top->addLayout(grid);
    top->addSpacing(6);
    top->addLayout(notes);
    top->addLayout(buttons);
    // SetFixedSize makes the dialog take its layout's size hint and keeps the user from resizing
    // it.
    top->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOK, &QPushButton::clicked, this, &frmScale::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmScale::cmdCancel_Click);

    // The top is shown as last derived; it does not follow the typing.
    txtXL->setText(QString::fromStdString(EdgeText(DisplayFrame_.XL)));
    txtXR->setText(QString::fromStdString(EdgeText(DisplayFrame_.XR)));
    txtYB->setText(QString::fromStdString(EdgeText(DisplayFrame_.YB)));
    lblYT->setText(QString::fromStdString(EdgeText(DisplayFrame_.YT)));
}

void frmScale::cmdOK_Click() {
    const auto frame = DisplayFrameFromText(txtXL->text().toStdString(), txtXR->text().toStdString(),
                                            txtYB->text().toStdString());
    // An empty result from DisplayFrameFromText stops here, before any write, so none of the three
    // caller frames changes on bad input.
    if (!frame) {
        prompt_.message(kMsgBadInput, kTitleError, MsgIcon::Critical);
        return;
    }
    DisplayFrame_ = *frame;
    ViewWindow_ = PlanWindowOf(*frame);
    // NormalWindow is copied from ViewWindow after it has been derived, so both end up holding the
    // same edges; swapping these two lines would copy the old ViewWindow instead.
    NormalWindow_ = ViewWindow_;
    accept();
}

void frmScale::cmdCancel_Click() { reject(); }

}  // namespace dorvek
