/*
 * Builds the beam-shape dialog at fixed pixel positions over a canvas that covers the whole client
 * area, then loads the model's current type and span count. Picking a type or a count redraws the
 * preview through PlotBeamPreview, which also returns where each length box goes. The boxes are
 * hidden line edits, one per span index, moved and shown only for the spans in the layout. OK
 * reads every box and lets StoreBeamShape check and store the beam, then sets the drawing scale
 * from the screen size before accepting.
 */
#include "beamcalc/ui/frmBeam.h"

#include <QFrame>
#include <QResizeEvent>

#include "beamcalc/beamdraw.h"
#include "beamcalc/beampreview.h"
#include "beamcalc/beamshape.h"
#include "beamcalc/drawframe.h"
#include "common/ui/qtsurface.h"
#include "common/ui/windowutil.h"

namespace dorvek::beam {

namespace {

QString q(const char* utf8) { return QString::fromUtf8(utf8); }

// Client area, pixels; the schematic's frame covers all of it.
constexpr int kWidth = 640, kHeight = 540;
// Length-box size in pixels; PlotBeam turns it into frame units so the schematic can leave room
// for each box.
constexpr int kBoxWidth = 40, kBoxHeight = 22;

// The parent owns the label, so callers may drop the pointer, as the unit labels do.
QLabel* label(QWidget* parent, const char* text, QRect where) {
    auto* l = new QLabel(q(text), parent);
    l->setGeometry(where);
    return l;
}

}  // namespace

frmBeam::frmBeam(Varibles& v, Prompt& prompt, QSize screen, QWidget* parent)
    : QDialog(parent), v_(v), prompt_(prompt), screen_(screen) {
    setWindowTitle(q(kBeamShapeCaption));
    setFixedSize(kWidth, kHeight);
    picPreview = new SurfaceCanvas(this);
    picPreview->setGeometry(0, 0, kWidth, kHeight);
    picPreview->fitImageToWidget();

    Label3 = label(this, "รูปแบบของคาน", QRect(12, 10, 90, 22));
    cboTypeB = new QComboBox(this);
    cboTypeB->setGeometry(104, 8, 150, 24);
    for (const char* t : {"ไม่มีปลายยื่น", "ปลายยื่นด้านซ้าย", "ปลายยื่นด้านขวา", "ปลายยื่นทั้ง 2 ด้าน"}) cboTypeB->addItem(q(t));
    Label1 = label(this, "จำนวนช่วงคาน (ไม่รวมปลายยื่น)", QRect(290, 10, 190, 22));
    cboSpan = new QComboBox(this);
    cboSpan->setGeometry(484, 8, 60, 24);
    // Index k holds k + 1 spans, which cboSpan_Click and Form_Load both rely on.
    for (int k = 1; k <= kMaxSpans; ++k) cboSpan->addItem(QString::number(k));

    // One box for each span index, made once and left hidden; PlotBeam replaces the placeholder
    // text before it shows any box.
    for (int k = 0; k <= kLastSpanIndex; ++k) {
        txtL[k] = new QLineEdit(QStringLiteral("L%1").arg(k), this);
        txtL[k]->setObjectName(QStringLiteral("txtL%1").arg(k));
        txtL[k]->resize(kBoxWidth, kBoxHeight);
        txtL[k]->hide();
        selectOnFocus(txtL[k], FocusSelection::All);
    }

    Label2 = label(this,
                   " เลือกรูปแบบของคาน จำนวนช่วงคาน  (สูงสุดไม่เกิน 20 ช่วง ไม่รวมปลายยื่น) และป้อนข้อมูลความยาวช่วง (หน่วย m) "
                   "โดยการคลิกเมาส์หรือกดปุ่ม Tab แล้วใส่ตัวเลข",
                   QRect(12, 384, 616, 40));
    Label2->setWordWrap(true);
    label(this, "E", QRect(12, 436, 14, 22));
    txtE = new QLineEdit(this);
    txtE->setGeometry(28, 436, 90, 22);
    label(this, "ksc", QRect(122, 436, 30, 22));
    label(this, "I", QRect(170, 436, 14, 22));
    txtI = new QLineEdit(this);
    txtI->setGeometry(186, 436, 90, 22);
    label(this, "cm^4", QRect(280, 436, 40, 22));
    selectOnFocus(txtE, FocusSelection::All);
    selectOnFocus(txtI, FocusSelection::All);

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setGeometry(8, 476, kWidth - 16, 56);
    cmdNext = new QPushButton(q("&ตกลง"), frame);
    cmdNext->setGeometry(kWidth - 16 - 220, 14, 100, 28);
    cmdNext->setDefault(true);
    cmdCancel = new QPushButton(q("&ยกเลิก"), frame);
    cmdCancel->setGeometry(kWidth - 16 - 112, 14, 100, 28);

    connect(cboSpan, &QComboBox::activated, this, [this] { cboSpan_Click(); });
    connect(cboTypeB, &QComboBox::activated, this, [this] { cboTypeB_Click(); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { cmdNext_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    // Must come last, since it draws through PlotBeam, which needs the canvas and every box.
    Form_Load();
}

void frmBeam::Form_Load() {
    // A model with no spans yet starts at five spans and type 1. The combo index is the value
    // minus one, so 5 spans selects index 4. Both handlers are called directly so the preview is
    // drawn.
    spans_ = v_.NumSpan == 0 ? 5 : v_.NumSpan;
    cboSpan->setCurrentIndex(spans_ - 1);
    cboSpan_Click();
    type_ = v_.BeamType == 0 ? 1 : v_.BeamType;
    cboTypeB->setCurrentIndex(type_ - 1);
    cboTypeB_Click();
}

void frmBeam::cboSpan_Click() {
    spans_ = cboSpan->currentIndex() + 1;
    PlotBeam();
}

void frmBeam::cboTypeB_Click() {
    type_ = cboTypeB->currentIndex() + 1;
    PlotBeam();
}

void frmBeam::PlotBeam() {
    // Every box hides first, so a layout with fewer spans leaves none of the old boxes showing.
    for (QLineEdit* box : txtL) box->hide();
    ImageSurface& s = picPreview->surface();
    SetBeamWindowFont(s);
    // Box sizes in frame units.
    const double bw = kBoxWidth * (kPreviewRight - kPreviewLeft) / kWidth;
    const double bh = kBoxHeight * (kPreviewTop - kPreviewBottom) / kHeight;
    const std::vector<LengthBox> boxes = PlotBeamPreview(s, LayBeamPreview(type_, spans_), spans_, bw, bh);
    for (const LengthBox& b : boxes) {
        // b.span indexes txtL directly, so the layout must return span indices from 0 to
        // kLastSpanIndex.
        QLineEdit* box = txtL[static_cast<size_t>(b.span)];
        // The box's top-left corner goes at the frame point converted to widget pixels.
        box->move(s.toDevice(b.left, b.top).toPoint());
        box->setText(QString::fromStdString(b.text));
        box->show();
    }
    picPreview->update();
}

void frmBeam::cmdNext_Click() {
    SpanLengths lengths;
    // Every box is read, hidden ones too, and each still holds whatever text it last had.
    for (int k = 0; k <= kLastSpanIndex; ++k) lengths[k] = ReadSpanLength(txtL[k]->text().toStdString());
    // A false return keeps the dialog open and skips both the scale and the accept.
    if (!StoreBeamShape(v_, spans_, type_, lengths, prompt_)) return;
    // The scale is set only after a successful store, from the screen size given at construction.
    SetDrawScale(v_, screen_.width(), screen_.height());
    accept();
}

void frmBeam::cmdCancel_Click() { reject(); }

void frmBeam::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    centreIfNormal(this);
}

}  // namespace dorvek::beam
