/*
 * Builds the grid-style dialog at fixed twip positions. It has three radio buttons in one
 * exclusive button group, and each button's id and array index equal the style number. It checks
 * the model's current style on opening, and OK writes the index of the checked button back to
 * BeamGridStyle.
 */
#include "beamcalc/ui/frmGrid.h"

#include <QButtonGroup>

#include "common/ui/windowutil.h"

namespace dorvek::beam {

frmGrid::frmGrid(Varibles& v, QWidget* parent) : QDialog(parent), v_(v) {
    setWindowTitle(QString::fromUtf8(kGridCaption));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // All sizes are in twips, turned into pixels by twipsRect.
    setFixedSize(twipsRect(0, 0, 3975, 2685).size());
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipsRect(240, 240, 3495, 1815));
    auto* group = new QButtonGroup(this);
    // Places within the frame.
    const char* captions[] = {"ไม่มี", "จุด", "เส้น"};
    const QRect places[] = {twipsRect(480, 360, 1695, 255), twipsRect(480, 720, 1575, 375),
                            twipsRect(480, 1200, 1575, 375)};
    for (int i = 0; i < 3; ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(captions[i]), Frame1);
        o->setObjectName(QStringLiteral("optGrid%1").arg(i));
        o->setGeometry(places[i]);
        group->addButton(o, i);
        optGrid[static_cast<size_t>(i)] = o;
    }
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(twipsRect(2760, 2160, 975, 375));
    cmdOK->setDefault(true);
    // Tab runs through the first two choices, then OK, then the third choice.
    setTabOrder(optGrid[0], optGrid[1]);
    setTabOrder(optGrid[1], cmdOK);
    setTabOrder(cmdOK, optGrid[2]);
    connect(cmdOK, &QPushButton::clicked, this, &frmGrid::cmdOK_Click);
    Form_Load();
}

void frmGrid::Form_Load() {
    // Only a style up to kGridLines checks a button; any other stored value leaves all three
    // unchecked.
    if (v_.BeamGridStyle <= kGridLines) optGrid[v_.BeamGridStyle]->setChecked(true);
}

void frmGrid::cmdOK_Click() {
    // The first checked button's index becomes the style. With none checked the loop finds nothing
    // and the model keeps its old value.
    for (uint8_t i = 0; i < optGrid.size(); ++i) {
        if (optGrid[i]->isChecked()) {
            v_.BeamGridStyle = i;
            break;
        }
    }
    accept();
}

void frmGrid::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // Centred at every resize, whatever the window's state.
    centreOnScreen(this);
}

}  // namespace dorvek::beam
