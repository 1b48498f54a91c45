/*
 * Shows the grid dialog as two exclusive radio buttons. The choice is written back through the
 * caller's GridStyle reference only when OK is pressed, and closing the window leaves it
 * untouched.
 */
#include "app/frmGrid.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "common/ui/windowutil.h"

namespace dorvek {

frmGrid::frmGrid(uint8_t& GridStyle, QWidget* parent) : QDialog(parent), GridStyle_(GridStyle) {
    setWindowTitle(QStringLiteral("การแสดงกริด"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* frame = new QGroupBox(this);
    auto* options = new QVBoxLayout(frame);
    auto* group = new QButtonGroup(this);
    optGrid[0] = new QRadioButton(QStringLiteral("แสดงแบบจุด"), frame);
    optGrid[0]->setObjectName(QStringLiteral("optGrid0"));
    optGrid[1] = new QRadioButton(QStringLiteral("แสดงแบบเส้น"), frame);
    optGrid[1]->setObjectName(QStringLiteral("optGrid1"));
    // The button group makes the two options exclusive and gives them ids 0 and 1, the same as
    // their indices in optGrid.
    for (int i = 0; i < 2; ++i) {
        group->addButton(optGrid[i], i);
        options->addWidget(optGrid[i]);
    }
    // A GridStyle other than 0 or 1 checks neither option. OK then stores 1, since only the dots
    // option is tested.
    if (GridStyle_ == 0) optGrid[0]->setChecked(true);
    if (GridStyle_ == 1) optGrid[1]->setChecked(true);

    cmdOK = new QPushButton(QStringLiteral("ตกลง"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // As the default button, OK is pressed by Enter anywhere in the dialog.
    cmdOK->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);

    auto* top = new QVBoxLayout(this);
    top->addWidget(frame);
    top->addLayout(buttons);
    top->setSizeConstraint(QLayout::SetFixedSize);
    // The fixed size follows the contents; a spacer as wide as the title keeps the title
    // bar from cutting it.
    top->addItem(new QSpacerItem(titleWidth(this), 0, QSizePolicy::Fixed, QSizePolicy::Minimum));

    connect(cmdOK, &QPushButton::clicked, this, &frmGrid::cmdOK_Click);
}

void frmGrid::cmdOK_Click() {
    GridStyle_ = optGrid[0]->isChecked() ? 0 : 1;
    accept();
}

}  // namespace dorvek
