/*
 * Edits the heading's project, engineer and floor names in a dialog of three boxes. The
 * constructor shows each stored field trimmed. OK pads all three back to their fixed lengths and
 * hands them to Project::rename in one call. Cancel rejects and changes nothing.
 */
#include "app/frmHeading.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/codepage.h"
#include "common/ui/windowutil.h"

namespace dorvek {

frmHeading::frmHeading(Project& project, QWidget* parent) : QDialog(parent), project_(project) {
    setWindowTitle(QStringLiteral("ส่วนหัว"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* frame = new QGroupBox(this);
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(12);
    // The width is only a minimum, and each box is left-aligned in its cell, so the wide project
    // box does not stretch the two shorter ones to the column's width.
    const auto addBox = [&](int row, const char* label, const char* name, int width) {
        auto* l = new QLabel(QString::fromUtf8(label), frame);
        auto* t = new QLineEdit(frame);
        t->setObjectName(QString::fromLatin1(name));
        t->setMinimumWidth(width);
        l->setBuddy(t);
        selectOnFocus(t, FocusSelection::ToLastNonBlank);
        grid->addWidget(l, row, 0);
        grid->addWidget(t, row, 1, Qt::AlignLeft);
        return t;
    };
    txtProject = addBox(0, "ชื่อโครงการ", "txtProject", 420);
    txtEngineer = addBox(1, "วิศวกร", "txtEngineer", 260);
    txtLayer = addBox(2, "ชั้นที่", "txtLayer", 260);

    auto* buttons = okCancelRow(this, QStringLiteral("&ตกลง"), QStringLiteral("&ยกเลิก"), cmdOK, cmdCancel);

    auto* top = new QVBoxLayout(this);
    top->addWidget(frame);
    top->addLayout(buttons);
    top->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOK, &QPushButton::clicked, this, &frmHeading::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmHeading::cmdCancel_Click);

    // The fields without the blanks that pad them in the file; OK pads them again.
    const HeadingBlock& h = project_.model().Heading;
    txtProject->setText(QString::fromStdString(trimmedText(h.ProjectName)));
    txtEngineer->setText(QString::fromStdString(trimmedText(h.EngineerName)));
    txtLayer->setText(QString::fromStdString(trimmedText(h.FloorName)));
    // setText leaves the cursor at the end, so moving it to 0 shows the start of a long name
    // rather than its tail.
    txtProject->setCursorPosition(0);
    txtEngineer->setCursorPosition(0);
    txtLayer->setCursorPosition(0);
}

void frmHeading::cmdOK_Click() {
    // All three names go in one rename call, each padded to its own length constant, so the
    // heading is rewritten together even when only one box was edited.
    project_.rename(fixedText(txtProject->text().toStdString(), kProjectNameLength),
                    fixedText(txtEngineer->text().toStdString(), kEngineerNameLength),
                    fixedText(txtLayer->text().toStdString(), kFloorNameLength));
    accept();
}

void frmHeading::cmdCancel_Click() { reject(); }

void frmHeading::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // The base handler runs first, then centreIfNormal on every resize, including the one the
    // fixed-size layout makes.
    centreIfNormal(this);
}

}  // namespace dorvek
