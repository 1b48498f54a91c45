/*
 * Shows the design constants in a read-only dialog: concrete values, one frame each for the RB and
 * DB bar values, and two allowable shear stresses. The constructor creates each value control with
 * an object name, lays them out, and then calls Form_Load. Form_Load pairs every entry from
 * DesignConstantsDisplay with the control whose object name equals the entry's control name.
 * Nothing is written back, and the only action is closing.
 */
#include "editors/ui/frmParaShow.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/windowutil.h"
#include "editors/constants_display.h"

namespace dorvek {

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

// One row: label, "=", the value and its unit.
void addRow(QGridLayout* grid, const char* label, QWidget* value, const char* unit) {
    // Each call appends one row below those already in the grid, so rows appear in call order.
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(u8(label)), row, 0);
    grid->addWidget(new QLabel(QStringLiteral("=")), row, 1);
    grid->addWidget(value, row, 2);
    grid->addWidget(new QLabel(u8(unit)), row, 3);
}

// A value box: its text can be selected and copied, not edited.
QLineEdit* valueBox(const char* name) {
    auto* t = new QLineEdit;
    // The object name is the key Form_Load searches for, so it must match the control name that
    // DesignConstantsDisplay gives for this value.
    t->setObjectName(QString::fromLatin1(name));
    t->setReadOnly(true);
    t->setAlignment(Qt::AlignRight);
    t->setFixedWidth(80);
    return t;
}

QLabel* valueLabel(const char* name) {
    auto* l = new QLabel;
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(60);
    return l;
}

QGroupBox* barFrame(const char* caption, QLineEdit* fy, QLineEdit* fs, QLineEdit* k, QLineEdit* j, QLineEdit* R) {
    auto* f = new QGroupBox(u8(caption));
    auto* g = new QGridLayout(f);
    addRow(g, "fy", fy, "ksc");
    addRow(g, "fs", fs, "ksc");
    addRow(g, "k", k, "");
    addRow(g, "j", j, "");
    addRow(g, "R", R, "ksc");
    return f;
}

}  // namespace

frmParaShow::frmParaShow(Project& project, QWidget* parent) : QDialog(parent), project_(project) {
    setWindowTitle(u8("พารามิเตอร์"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    txtfcu = valueBox("txtfcu");
    txtfc = valueBox("txtfc");
    txtn = valueBox("txtn");
    txtfyRB = valueBox("txtfyRB");
    txtfsRB = valueBox("txtfsRB");
    txtkRB = valueBox("txtkRB");
    txtjRB = valueBox("txtjRB");
    txtRRB = valueBox("txtRRB");
    txtfyDB = valueBox("txtfyDB");
    txtfsDB = valueBox("txtfsDB");
    txtkDB = valueBox("txtkDB");
    txtjDB = valueBox("txtjDB");
    txtRDB = valueBox("txtRDB");
    lblVcb = valueLabel("lblVcb");
    lblVcp = valueLabel("lblVcp");

    auto* concrete = new QGridLayout;
    addRow(concrete, "fc' ", txtfcu, "ksc");
    addRow(concrete, "fc ", txtfc, "ksc");
    addRow(concrete, "n", txtn, "");
    // Columns 0 to 3 hold the row; the empty column 4 takes the spare width so the rows stay
    // packed to the left.
    concrete->setColumnStretch(4, 1);

    auto* bars = new QHBoxLayout;
    bars->addWidget(barFrame("เหล็กเส้นกลมผิวเรียบ (RB)", txtfyRB, txtfsRB, txtkRB, txtjRB, txtRRB));
    bars->addWidget(barFrame("เหล็กข้ออ้อย (DB)", txtfyDB, txtfsDB, txtkDB, txtjDB, txtRDB));

    auto* shear = new QGridLayout;
    addRow(shear, "หน่วยแรงเฉือนแบบคานที่ยอมให้", lblVcb, "ksc");
    addRow(shear, "หน่วยแรงเฉือนแบบเจาะทะลุที่ยอมให้", lblVcp, "ksc");
    shear->setColumnStretch(4, 1);

    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    cmdOK = new QPushButton(u8("&ออก"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(cmdOK);

    auto* top = new QVBoxLayout(this);
    top->addLayout(concrete);
    top->addLayout(bars);
    top->addLayout(shear);
    top->addWidget(separator);
    top->addLayout(bottom);
    // The dialog's size follows the layout's size hint and cannot be changed by the user.
    top->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOK, &QPushButton::clicked, this, &frmParaShow::cmdOK_Click);
    // Called only after the top layout is installed on the dialog: until then the value controls
    // have no parent, and findChild, which searches only this dialog's descendants, would not find
    // them.
    Form_Load();
}

void frmParaShow::Form_Load() {
    // Makes Enter close the dialog through cmdOK_Click.
    cmdOK->setDefault(true);
    for (const ShownConstant& c : DesignConstantsDisplay(project_)) {
        const QString name = QString::fromStdString(c.control);
        const QString text = QString::fromStdString(c.text);
        // Line edits are tried first, then labels; an entry whose name matches neither is skipped
        // without notice.
        if (auto* box = findChild<QLineEdit*>(name))
            box->setText(text);
        else if (auto* label = findChild<QLabel*>(name))
            label->setText(text);
    }
}

void frmParaShow::cmdOK_Click() { accept(); }

void frmParaShow::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    centreIfNormal(this);
}

}  // namespace dorvek
