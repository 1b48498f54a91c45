/*
 * Implements the shared load dialog. A canvas fills the window, and a frame along the bottom holds
 * Cancel, the load-count combo and OK. The subclasses make the entry boxes and pass every event to
 * their form. Changing the count makes the form replot and return the boxes to place, and each
 * edit in a box goes straight to the form's Change, except while showBoxes writes its own texts.
 * OK closes only when the form accepts it; the title bar and Esc restore the span's loads through
 * the form.
 */
#include "beamcalc/ui/loaddialog.h"

#include <QResizeEvent>

#include "common/ui/qtsurface.h"
#include "common/ui/windowutil.h"

namespace dorvek::beam {

namespace {

QString q(const char* utf8) { return QString::fromUtf8(utf8); }

// Client area, pixels: the schematic's frame of 4 x 3 units covers all of it.
constexpr int kWidth = 600, kHeight = 450;
constexpr int kBoxWidth = 56, kBoxHeight = 20;

}  // namespace

LoadDialog::LoadDialog(const char* caption, Prompt& prompt, QWidget* parent) : QDialog(parent), prompt_(prompt) {
    setWindowTitle(q(caption));
    // A close box, no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(kWidth, kHeight);
    picSketch = new SurfaceCanvas(this);
    picSketch->setGeometry(0, 0, kWidth, kHeight);
    picSketch->fitImageToWidget();

    fraButtons = new QFrame(this);
    fraButtons->setFrameShape(QFrame::StyledPanel);
    fraButtons->setGeometry(8, kHeight - 56, kWidth - 16, 48);
    cmdCancel = new QPushButton(q("&ยกเลิก"), fraButtons);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(12, 10, 100, 28);
    Label1 = new QLabel(q(kLoadCountLabel), fraButtons);
    Label1->setGeometry(196, 13, 130, 22);
    cboPL = new QComboBox(fraButtons);
    cboPL->setObjectName(QStringLiteral("cboPL"));
    cboPL->setGeometry(330, 12, 60, 24);
    // Combo index k means k + 1 rows, matching rows() - 1 in Form_Load.
    for (int k = 1; k <= kMaxLoadRows; ++k) cboPL->addItem(QString::number(k));
    cmdOK = new QPushButton(q("&ตกลง"), fraButtons);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(kWidth - 16 - 112, 10, 100, 28);
    cmdOK->setDefault(true);

    connect(cboPL, &QComboBox::activated, this, [this] { cboPL_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void LoadDialog::makeBoxes(int fields, const std::array<const char*, 3>& names) {
    for (int f = 0; f < fields; ++f) {
        // Rows start at 1, so a row number indexes its box directly and slot 0 of each column
        // stays null.
        for (int n = 1; n <= kMaxLoadRows; ++n) {
            auto* box = new QLineEdit(this);
            box->setObjectName(QString::fromLatin1(names[static_cast<size_t>(f)]) + QString::number(n));
            box->resize(kBoxWidth, kBoxHeight);
            box->hide();
            // Every change goes into the model at once; the layout writes its own texts.
            connect(box, &QLineEdit::textChanged, this, [this, f, n](const QString& t) {
                // laying_ is true only inside showBoxes, so texts the layout writes do not come
                // back to the form as edits.
                if (!laying_) change(f, n, t.toStdString());
            });
            boxes_[static_cast<size_t>(f)][static_cast<size_t>(n)] = box;
        }
    }
}

void LoadDialog::Form_Load() {
    // setCurrentIndex does not emit activated, so cboPL_Click is called directly to draw the first
    // layout.
    cboPL->setCurrentIndex(rows() - 1);
    cboPL_Click();
}

void LoadDialog::cboPL_Click() {
    setRows(cboPL->currentIndex() + 1);
    showBoxes(plot(picSketch->surface()));
}

void LoadDialog::showBoxes(const std::vector<EntryBox>& boxes) {
    laying_ = true;
    // The null check skips slot 0 and any column a subclass never made, such as the third column
    // of the point-load dialog.
    for (auto& field : boxes_)
        for (QLineEdit* box : field)
            if (box) box->hide();
    const ImageSurface& s = picSketch->surface();
    for (const EntryBox& b : boxes) {
        // b.field and b.row must name a box that was made, because a column that was never made is
        // null here.
        QLineEdit* box = boxes_[static_cast<size_t>(b.field)][static_cast<size_t>(b.row)];
        box->move(s.toDevice(b.left, b.top).toPoint());
        box->setText(QString::fromStdString(b.text));
        box->show();
        // raise puts the box above its siblings, the canvas among them.
        box->raise();
    }
    laying_ = false;
    picSketch->update();
}

void LoadDialog::cmdOK_Click() {
    // When the form refuses, the dialog stays open with the boxes as they were typed.
    if (ok(prompt_)) done(QDialog::Accepted);
}

void LoadDialog::cmdCancel_Click() {
    // done, not reject, closes the dialog here, so the form's Cancel runs and restore does not.
    cancel();
    done(QDialog::Rejected);
}

void LoadDialog::reject() {
    // Restores first, so the title bar and Esc put the span's loads back as they were before
    // closing.
    restore();
    QDialog::reject();
}

void LoadDialog::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    centreIfNormal(this);
}

// ---- frmUloadNew ----

frmUloadNew::frmUloadNew(Varibles& v, int span, Prompt& prompt, QWidget* parent)
    : LoadDialogOf(kUniformLoadCaption, v, span, prompt, parent) {
    // Three columns named txtP, txtA and txtC. The txt references index boxes_ by the form's W, A
    // and C, so those must be columns 0, 1 and 2 in that order for the names to match.
    makeBoxes(3, {"txtP", "txtA", "txtC"});
    for (auto* field : {&txtP, &txtA, &txtC})
        for (int n = 1; n <= kMaxLoadRows; ++n) selectOnFocus((*field)[static_cast<size_t>(n)], FocusSelection::All);
    Form_Load();
}

// Lays out the current rows again without changing the count.
void frmUloadNew::PlotUniformLoad() { showBoxes(plot(picSketch->surface())); }

// ---- frmPload ----

frmPload::frmPload(Varibles& v, int span, Prompt& prompt, QWidget* parent)
    : LoadDialogOf(kPointLoadCaption, v, span, prompt, parent) {
    // Only two columns are made, so the third name is never read.
    makeBoxes(2, {"txtP", "txtD", ""});
    for (auto* field : {&txtP, &txtD})
        for (int n = 1; n <= kMaxLoadRows; ++n) selectOnClick((*field)[static_cast<size_t>(n)]);
    Form_Load();
}

void frmPload::PlotPointload() { showBoxes(plot(picSketch->surface())); }

}  // namespace dorvek::beam
