/*
 * Edits the material and design parameters in a tabbed dialog. Nine typed inputs, either
 * suggestion combos or text boxes, sit in inputs_ at the index of their ParameterInput. Every text
 * change, whether typed, picked or set by code, stores a pending value in entries_. The bar-kind
 * button pairs and the slab diameter list are read only when OK gathers them. AcceptParameters
 * then either takes everything or names the rejected input, which is reset to its default while
 * the dialog stays open.
 */
#include "editors/ui/frmParameterAll.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/ui/tabcontrol.h"
#include "common/ui/windowutil.h"

namespace dorvek {

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

// Turns a ParameterInput into its index in inputs_; the enum's numeric values are the array
// positions.
std::size_t slot(ParameterInput input) { return static_cast<std::size_t>(input); }

// A typed input whose list items are only suggestions.
QComboBox* suggestionCombo(const char* name, ParameterInput input) {
    auto* c = new QComboBox;
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);  // a typed value does not join the list
    c->setCompleter(nullptr);                 // nor is it completed to an item while typed
    // The list comes from ParameterSuggestions for this input; the edit text, not the list, is
    // what Input_Change records.
    for (const std::string& item : ParameterSuggestions(input)) c->addItem(QString::fromStdString(item));
    c->setMinimumWidth(90);
    return c;
}

QLineEdit* textBox(const char* name) {
    auto* t = new QLineEdit;
    t->setObjectName(QString::fromLatin1(name));
    t->setFixedWidth(90);
    selectOnFocus(t, FocusSelection::All);
    return t;
}

QRadioButton* option(const char* name, const char* caption) {
    auto* o = new QRadioButton(u8(caption));
    o->setObjectName(QString::fromLatin1(name));
    return o;
}

// One input row: the label on the left, the control, the unit on the right.
void addRow(QGridLayout* grid, const char* label, QWidget* control, const char* unit) {
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(u8(label)), row, 0);
    grid->addWidget(control, row, 1, Qt::AlignLeft);
    if (*unit) grid->addWidget(new QLabel(u8(unit)), row, 2);
}

// The "ชนิดของเหล็กเสริม" row of a frame with its RB and DB buttons (a pair per frame).
void addKindRow(QGridLayout* grid, QRadioButton* rb, QRadioButton* db) {
    // Qt's auto-exclusivity works among buttons with the same parent, and the pair widget parents
    // both buttons, so RB and DB of one frame exclude each other but not other frames' buttons.
    auto* pair = new QWidget;
    auto* h = new QHBoxLayout(pair);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(rb);
    h->addWidget(db);
    h->addStretch();
    addRow(grid, "ชนิดของเหล็กเสริม", pair, "");
}

QGroupBox* frame(const char* caption, QGridLayout*& grid) {
    auto* f = new QGroupBox(u8(caption));
    // The grid comes back through the reference, so the caller's next addRow calls go into this
    // frame until the variable is rebound by the next frame() call.
    grid = new QGridLayout(f);
    grid->setHorizontalSpacing(10);
    // Columns 0 to 2 hold label, control and unit; the empty column 3 takes the spare width.
    grid->setColumnStretch(3, 1);
    return f;
}

// A tab page holding frames one under the other.
void fillPage(QWidget* page, std::initializer_list<QWidget*> frames) {
    auto* v = new QVBoxLayout(page);
    for (QWidget* f : frames) v->addWidget(f);
    v->addStretch();
}

void showKind(QRadioButton* rb, QRadioButton* db, uint8_t kind) {
    // Called from Form_Load on unchecked buttons, a kind that is neither kBarRB nor kBarDB, such
    // as 0, leaves both unchecked.
    rb->setChecked(kind == kBarRB);
    db->setChecked(kind == kBarDB);
}

uint8_t selectedKind(const QRadioButton* rb, const QRadioButton* db) {
    return rb->isChecked() ? kBarRB : db->isChecked() ? kBarDB : 0;
}

}  // namespace

frmParameterAll::frmParameterAll(Project& project, Prompt& prompt, QWidget* parent)
    : QDialog(parent), project_(project), prompt_(prompt) {
    setWindowTitle(u8("ค่าเริ่มต้น"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    using I = ParameterInput;
    cbow = suggestionCombo("cbow", I::W);
    cbofcu = suggestionCombo("cbofcu", I::Fcu);
    txtfyRB = textBox("txtfyRB");
    cbofyDB = suggestionCombo("cbofyDB", I::FyDB);
    cboCF = suggestionCombo("cboCF", I::CF);
    txtSF = textBox("txtSF");
    txtSFc = textBox("txtSFc");
    cboPercent = suggestionCombo("cboPercent", I::PercentCont);
    txtCover = textBox("txtCover");
    // Not editable, so its value is always one of the listed sizes or no selection.
    cboSlabMainMin = new QComboBox;  // pick only
    cboSlabMainMin->setObjectName(QStringLiteral("cboSlabMainMin"));
    cboSlabMainMin->setMinimumWidth(90);
    optSlabMainRB = option("optSlabMainRB", "RB");
    optSlabMainDB = option("optSlabMainDB", "DB");
    optBeamMainRB = option("optBeamMainRB", "RB");
    optBeamMainDB = option("optBeamMainDB", "DB");
    optBeamTempRB = option("optBeamTempRB", "RB");
    optBeamTempDB = option("optBeamTempDB", "DB");
    optColMainRB = option("optColMainRB", "RB");
    optColMainDB = option("optColMainDB", "DB");
    optColTempRB = option("optColTempRB", "RB");
    optColTempDB = option("optColTempDB", "DB");
    // This order must follow the numeric order of ParameterInput, because slot() indexes the array
    // by enum value; a misplaced control would show and report another input's text.
    inputs_ = {cbow, cbofcu, txtfyRB, cbofyDB, cboCF, txtSF, txtSFc, cboPercent, txtCover};

    sstParamater = new TabControl({u8("สมบัติของวัสดุ"), u8("แผ่นพื้น"), u8("คาน"), u8("เสา")}, this);
    sstParamater->setObjectName(QStringLiteral("sstParamater"));

    QGridLayout* g = nullptr;
    QGroupBox* material = frame("คอนกรีต - เหล็กเสริม", g);
    addRow(g, "หน่วยน้ำหนักของคอนกรีต (w)", cbow, "T/cu.m");
    addRow(g, "กำลังอัดของคอนกรีต (fc')", cbofcu, "ksc");
    addRow(g, "กำลังครากของเหล็กเสริมเส้นกลมผิวเรียบ (fy-RB)", txtfyRB, "ksc");
    addRow(g, "กำลังครากของเหล็กเสริมข้ออ้อย (fy-DB)", cbofyDB, "ksc");
    addRow(g, "ค่าตัวประกอบที่ยอมให้ของคอนกรีต", cboCF, "");
    addRow(g, "ค่าตัวประกอบที่ยอมให้ของเหล็กเสริม (รับแรงดึง)", txtSF, "");
    addRow(g, "ค่าตัวประกอบที่ยอมให้ของเหล็กเสริม (รับแรงอัดในเสา)", txtSFc, "");
    fillPage(sstParamater->page(0), {material});

    QGroupBox* slabBars = frame("เหล็กเสริมหลัก", g);
    addKindRow(g, optSlabMainRB, optSlabMainDB);
    addRow(g, "เส้นผ่านศูนย์กลางของเหล็กเสริม", cboSlabMainMin, "mm");
    QGroupBox* slabDefaults = frame("ค่าโดยปริยาย", g);
    addRow(g, "ค่าเปอร์เซนต์การต่อเนื่อง", cboPercent, "%");
    addRow(g, "ระยะหุ้มเหล็กเสริม", txtCover, "m");
    fillPage(sstParamater->page(1), {slabBars, slabDefaults});

    QGroupBox* beamMain = frame("เหล็กเสริมหลัก", g);
    addKindRow(g, optBeamMainRB, optBeamMainDB);
    QGroupBox* beamTies = frame("เหล็กปลอก", g);
    addKindRow(g, optBeamTempRB, optBeamTempDB);
    fillPage(sstParamater->page(2), {beamMain, beamTies});

    QGroupBox* colMain = frame("เหล็กเสริมหลัก", g);
    addKindRow(g, optColMainRB, optColMainDB);
    QGroupBox* colTies = frame("เหล็กปลอก", g);
    addKindRow(g, optColTempRB, optColTempDB);
    fillPage(sstParamater->page(3), {colMain, colTies});

    QHBoxLayout* buttons = okCancelRow(this, u8("ตกลง"), u8("&ยกเลิก"), cmdOK, cmdCancel);
    auto* separator = new QFrame(this);  // the thin empty frame left of the buttons
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    // Index 0 with stretch 1 puts the line before the buttons and lets it take the spare width,
    // pushing the buttons to the right.
    buttons->insertWidget(0, separator, 1);

    auto* top = new QVBoxLayout(this);
    top->addWidget(sstParamater);
    top->addLayout(buttons);
    // The dialog keeps the size of its layout's hint and cannot be resized by hand.
    top->setSizeConstraint(QLayout::SetFixedSize);

    for (ParameterInput input : ParameterInputs()) {
        // Each slot must hold a combo or a line edit: anything that is not a combo is treated as a
        // QLineEdit.
        QWidget* w = inputs_[slot(input)];
        // A pick from a combo's list sets its text, so one handler serves typing and picking.
        if (auto* c = qobject_cast<QComboBox*>(w))
            connect(c, &QComboBox::editTextChanged, this, [this, input](const QString& t) { Input_Change(input, t); });
        else
            connect(static_cast<QLineEdit*>(w), &QLineEdit::textChanged, this,
                    [this, input](const QString& t) { Input_Change(input, t); });
    }
    // clicked comes only from the user, not from setChecked, so Form_Load's showKind calls do not
    // refill the diameter list.
    connect(optSlabMainRB, &QRadioButton::clicked, this, &frmParameterAll::optSlabMainRB_Click);
    connect(optSlabMainDB, &QRadioButton::clicked, this, &frmParameterAll::optSlabMainDB_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmParameterAll::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmParameterAll::cmdCancel_Click);

    // Runs after the handlers are connected; a text that differs from the current one reaches
    // Input_Change through its signal as well as through setInputText's explicit call, both with
    // the same value.
    Form_Load();
}

void frmParameterAll::Form_Load() {
    SetParameterFormats(project_.session().Formats);
    const ParameterBlock& p = project_.model().Parameters;
    // Because setInputText also calls Input_Change, every typed input has a pending value after
    // loading, so OK checks untouched inputs with the text shown.
    for (ParameterInput input : ParameterInputs())
        setInputText(input, ParameterText(project_.session().Formats, input, ParameterFieldValue(p, input)));

    const ParameterEntries shown = EntriesFromParameters(project_.session().Formats, p);
    showKind(optSlabMainRB, optSlabMainDB, shown.SlabMainType);
    // Records the shown kind in slabListKind_; a stored diameter missing from that kind's list
    // leaves the list with no selection, which gatherChoices turns into 0.
    fillSlabDiameters(shown.SlabMainType, shown.SlabMainDia);
    showKind(optBeamMainRB, optBeamMainDB, shown.BeamMainType);
    showKind(optBeamTempRB, optBeamTempDB, shown.BeamTempType);
    showKind(optColMainRB, optColMainDB, shown.ColMainType);
    showKind(optColTempRB, optColTempDB, shown.ColTempType);
}

void frmParameterAll::setInputText(ParameterInput input, const std::string& text) {
    QWidget* w = inputs_[slot(input)];
    const QString t = QString::fromStdString(text);
    if (auto* c = qobject_cast<QComboBox*>(w))
        c->setEditText(t);
    else
        static_cast<QLineEdit*>(w)->setText(t);
    // Qt reports no change when the text was already there (a combo shows its first item).
    Input_Change(input, t);
}

void frmParameterAll::Input_Change(ParameterInput input, const QString& text) {
    // Replaces the input's pending value with the whole current text; nothing is checked until OK.
    entries_.pending(input) = PendingValue(text.toStdString());
}

void frmParameterAll::fillSlabDiameters(uint8_t kind, int selected) {
    slabListKind_ = kind;
    cboSlabMainMin->clear();
    int index = -1;
    const std::vector<int>& list = SlabDiameters(kind);
    for (std::size_t i = 0; i < list.size(); ++i) {
        cboSlabMainMin->addItem(QString::number(list[i]), list[i]);
        // For example, a selected size found at position 2 gives index 2; a size not in the list
        // leaves index -1, which shows no selection.
        if (list[i] == selected) index = static_cast<int>(i);
    }
    cboSlabMainMin->setCurrentIndex(index);
}

void frmParameterAll::optSlabMainRB_Click() { chooseSlabKind(kBarRB); }
void frmParameterAll::optSlabMainDB_Click() { chooseSlabKind(kBarDB); }

void frmParameterAll::chooseSlabKind(uint8_t kind) {
    // A button clicked again while its kind is chosen keeps the diameter picked for it.
    if (kind == slabListKind_) return;
    // A different kind, for instance DB while the list holds RB sizes, or RB after a load that
    // showed kind 0, replaces the list and selects its first size.
    fillSlabDiameters(kind, SlabDiameters(kind).front());
}

ParameterEntries& frmParameterAll::gatherChoices() {
    entries_.SlabMainType = selectedKind(optSlabMainRB, optSlabMainDB);
    // currentData is the integer size stored with the item by fillSlabDiameters; with no selection
    // the diameter is 0.
    entries_.SlabMainDia = cboSlabMainMin->currentIndex() >= 0 ? cboSlabMainMin->currentData().toInt() : 0;
    entries_.BeamMainType = selectedKind(optBeamMainRB, optBeamMainDB);
    entries_.BeamTempType = selectedKind(optBeamTempRB, optBeamTempDB);
    entries_.ColMainType = selectedKind(optColMainRB, optColMainDB);
    entries_.ColTempType = selectedKind(optColTempRB, optColTempDB);
    // Returns the member itself, which already holds the pending texts set by Input_Change, now
    // with the button and list choices added.
    return entries_;
}

void frmParameterAll::cmdOK_Click() {
    // An empty result means every input passed; otherwise it names the input that was rejected.
    const std::optional<ParameterInput> failed = AcceptParameters(project_, gatherChoices(), prompt_);
    if (!failed) {
        accept();
        return;
    }
    // The rejected control shows its default; its change handler takes the same value.
    setInputText(*failed, ParameterText(project_.session().Formats, *failed, ParameterDefault(*failed)));
}

void frmParameterAll::cmdCancel_Click() { reject(); }

void frmParameterAll::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    centreIfNormal(this);
}

}  // namespace dorvek
