/*
 * Builds PilePanel and fills it from a cap's result texts. The constructor places every control in
 * twips on the `rows` layer: the general values, the one-pile frame, the two-or-more-piles frame
 * at the caller's top, the red stop message, the size note and the axis sketch. Optional parts are
 * created once and hidden or shown later by fill. fill takes only texts already formatted by
 * PileCapTexts, so the panel does no calculation and keeps no state between calls beyond the label
 * texts.
 */
#include "footing/ui/pileresultpanel.h"

#include <QLabel>

#include "common/ui/windowutil.h"
#include "footing/ui/axissignview.h"
#include "footing/ui/footingcontrols.h"

namespace dorvek {

namespace {

using footingui::label;
using footingui::q;

// Every value label is this tall; captions sit 30 twips below their value's top.
constexpr int kRowHeight = 285;  // twips, a value label
// A bar text ("16 - DB 20 mm") takes the room of the value and its unit.
constexpr int kBarTextWidth = 1695;

// A value label of the panel's row height; bar and pile texts (`number` false) to the left.
QLabel* value(QWidget* parent, const char* name, int left, int top, int width, bool number = true) {
    // `number` is passed through to footingui::valueLabel, which decides the alignment.
    return footingui::valueLabel(parent, name, twipsRect(left, top, width, kRowHeight), number);
}

QString text(const std::string& s) { return QString::fromStdString(s); }

QGroupBox* frame(QWidget* parent, const char* name, QRect place) {
    auto* f = new QGroupBox(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setGeometry(place);
    return f;
}

}  // namespace

PilePanel::PilePanel(QWidget* parent, int notOnePileTop) : QGroupBox(parent) {
    setObjectName(QStringLiteral("fmeResult"));
    // All controls go on `rows`, 5655 × 8295 twips, rather than directly on the panel.
    rows = footingui::boldCaptionFrame(this, twipsRect(0, 0, 5655, 8295));

    QGroupBox* general = frame(rows, "fmeGeneral", twipsRect(120, 240, 5415, 1935));
    label(general, "ขนาดหน้าตัด", 120, 270);
    lblSize = value(general, "lblSize", 1200, 240, 1335);
    label(general, "m", 2640, 270);
    label(general, "ความหนา", 3240, 270);
    lblT = value(general, "lblT", 3960, 240, 855);
    label(general, "m", 5040, 270);
    label(general, "เสาเข็ม", 120, 750);
    lblTypeP = value(general, "lblTypeP", 720, 720, 3015, false);
    label(general, "จำนวน", 3840, 750);
    lblNoP = value(general, "lblNoP", 4440, 720, 375);
    label(general, "ต้น", 5040, 750);
    label(general, "น้ำหนักออกแบบ", 120, 1230);
    lblAvai = value(general, "lblAvai", 3600, 1200, 1215);
    label(general, "T", 5040, 1230);
    label(general, "น้ำหนักปลอดภัย", 120, 1590);
    lblAllow = value(general, "lblAllow", 3600, 1560, 1215);
    label(general, "T", 5040, 1590);

    fmeOnePile = frame(rows, "fmeOnePile", twipsRect(120, 2280, 5415, 1215));
    label(fmeOnePile, "เหล็กยืน", 120, 390);
    lblSteel1 = value(fmeOnePile, "lblSteel1", 3600, 360, kBarTextWidth, false);
    label(fmeOnePile, "เหล็กปลอก", 120, 750);
    // The width is chosen so the stirrup text ends where lblSteel1 ends: 2880 + (3600 + 1695 −
    // 2880) = 5295 twips.
    lblStirrup = value(fmeOnePile, "lblStirrup", 2880, 720, 3600 + kBarTextWidth - 2880, false);

    fmeNotOnePile = frame(rows, "fmeNotOnePile", twipsRect(120, notOnePileTop, 5415, 4455));
    struct Row {
        const char* caption;
        const char* name;
        const char* unit;
        QLabel** label;
    };
    // The array order is the top-to-bottom order, and each entry writes its new label into the
    // member it points to.
    const Row detail[] = {
        {"หน่วยแรงเฉือนแบบเจาะทะลุที่ยอมให้", "lblVcp", "ksc", &lblVcp},
        {"หน่วยแรงเฉือนแบบเจาะทะลุที่หน้าตัดวิกฤต", "lblVp", "ksc", &lblVp},
        {"หน่วยแรงเฉือนแบบคานที่ยอมให้", "lblVcb", "ksc", &lblVcb},
        {"หน่วยแรงเฉือนแบบคานที่หน้าตัดวิกฤต", "lblVb", "ksc", &lblVb},
        {"โมเมนต์ต้านทานของคอนกรีต", "lblMc", "kg-m", &lblMc},
        {"โมเมนต์ดัดที่หน้าตัดวิกฤต ", "lblM", "kg-m", &lblM},
        {"เนื้อที่หน้าตัดเหล็กเสริม", "lblAs", "sq.cm", &lblAs},
        {"ผลรวมของเส้นรอบวงเหล็กเสริม", "lblO", "cm", &lblO},
        {"เหล็กเสริม", "lblSteel", "", &lblSteel},
    };
    // Rows start at 240 and step by 430, so the ninth row (lblSteel) sits at 3680 and the
    // crack-control row at 4110, inside the frame's 4455.
    int top = 240;
    for (const Row& r : detail) {
        label(fmeNotOnePile, r.caption, 120, top + 30);
        // A row without a unit is the bar text.
        *r.label = value(fmeNotOnePile, r.name, 3600, top, *r.unit ? 1215 : kBarTextWidth, *r.unit != '\0');
        // The unit label stands at 4920, right of a 1215-wide value; the unitless bar row has no
        // unit label.
        if (*r.unit) label(fmeNotOnePile, r.unit, 4920, top + 30);
        top += 430;
    }
    // The label helper takes no object name, so it is set afterwards.
    lblFor2Pile = label(fmeNotOnePile, "เหล็กเสริมกันร้าว", 120, top + 30);
    lblFor2Pile->setObjectName(QStringLiteral("lblFor2Pile"));
    lblTempSteel = value(fmeNotOnePile, "lblTempSteel", 3600, top, kBarTextWidth, false);

    lblStopped = new QLabel(rows);
    lblStopped->setObjectName(QStringLiteral("lblStopped"));
    // The message occupies the same rows as the detail frames (fmeOnePile starts at 2280); fill
    // shows it only for a non-empty Stopped text.
    lblStopped->setGeometry(twipsRect(240, 2400, 5175, 735));
    lblStopped->setWordWrap(true);
    lblStopped->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblStopped->setStyleSheet(QStringLiteral("color: red"));

    // The note and the axis sketch end above top 7800, where the windows add their buttons.
    label(rows, "หมายเหตุ :", 1320, 6960);
    label(rows, "ขนาดหน้าตัดฐานราก (ระยะด้านแกน Y x ระยะด้านแกน X)", 1320, 7320)
        ->setStyleSheet(QStringLiteral("color: red"));
    labelledAxisSign(rows, 240, 7560);
}

void PilePanel::fill(const PileCapTexts& t) {
    // Everything optional is hidden first, so a one-pile cap filled after a two-or-more-piles cap
    // does not keep the earlier frame or crack row.
    fmeOnePile->hide();
    fmeNotOnePile->hide();
    lblFor2Pile->hide();
    lblTempSteel->hide();
    setTitle(text(t.Caption));
    lblSize->setText(text(t.Size));
    lblT->setText(text(t.T));
    lblTypeP->setText(text(t.PileType));
    lblNoP->setText(text(t.PileCount));
    lblAvai->setText(text(t.DesignLoad));
    lblAllow->setText(text(t.AllowLoad));
    lblStopped->setText(text(t.Stopped));
    lblStopped->setVisible(!t.Stopped.empty());
    // Any Frame value other than these two leaves both detail frames hidden, so only the general
    // values and any stop message show.
    if (t.Frame == PileDetailFrame::OnePile) {
        fmeOnePile->show();
        lblSteel1->setText(text(t.Steel1));
        lblStirrup->setText(text(t.Stirrup));
    } else if (t.Frame == PileDetailFrame::NotOnePile) {
        fmeNotOnePile->show();
        lblVcp->setText(text(t.Vcp));
        lblVp->setText(text(t.Vp));
        lblVcb->setText(text(t.Vcb));
        lblVb->setText(text(t.Vb));
        lblMc->setText(text(t.Mc));
        lblM->setText(text(t.M));
        lblAs->setText(text(t.As));
        lblO->setText(text(t.O));
        lblSteel->setText(text(t.Steel));
        // The crack-control row is shown only from this branch: a one-pile text with CrackControl
        // set shows no such row.
        if (t.CrackControl) {
            lblFor2Pile->show();
            lblTempSteel->show();
            lblTempSteel->setText(text(t.TempSteel));
        }
    }
}

}  // namespace dorvek
