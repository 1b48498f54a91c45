/*
 * Builds the labelled value rows of a footing result page and fills them from text records.
 * StressRows puts five caption, value and unit rows straight on its parent and then builds an X
 * and a Y DirectionRows below them. Each DirectionRows is a group box holding its own rows. Every
 * position is in twips. The constructors create and keep the value labels, and the show methods
 * later only copy strings into those labels, so show must follow construction.
 */
#include "footing/ui/footingresultrows.h"

#include <string>

#include "common/ui/windowutil.h"
#include "footing/ui/footingcontrols.h"

namespace dorvek {

using namespace footingui;

namespace {

// The caption and the unit sit 30 twips lower than the 285-twip value box so their text lines up
// with it. The unit starts at 4770, which is 75 past the value box's right edge (3480 + 1215).
// Only the value label is returned because only it changes later.
QLabel* row(QWidget* frame, int top, const char* caption, const std::string& name, const char* unit) {
    label(frame, caption, 240, top + 30);
    QLabel* value = valueLabel(frame, name.c_str(), twipsRect(3480, top, 1215, 285));
    label(frame, unit, 4770, top + 30);
    return value;
}

}  // namespace

DirectionRows::DirectionRows(QWidget* parent, const char* axis, QRect place, const char* momentCaption) {
    // Any axis other than "X" gives the suffix "y". So "X" names the labels lblVbx, lblMcx and so
    // on.
    const std::string a = std::string(axis) == "X" ? "x" : "y";
    frame = new QGroupBox(QString::fromUtf8("ด้านขนานแกน ") + QString::fromLatin1(axis), parent);
    frame->setObjectName(QString::fromStdString("fme" + std::string(axis)));
    frame->setGeometry(place);
    lblVb = row(frame, 360, "หน่วยแรงเฉือนแบบคานที่หน้าตัดวิกฤต", "lblVb" + a, "ksc");
    lblMc = row(frame, 720, "โมเมนต์ดัดที่ยอมให้", "lblMc" + a, "T-m");
    lblM = row(frame, 1080, momentCaption, "lblM" + a, "T-m");
    lblAs = row(frame, 1440, "เนื้อที่หน้าตัดเหล็กเสริม", "lblAs" + a, "sq.cm");
    lblO = row(frame, 1800, "ผลรวมของเส้นรอบวงเหล็กเสริม", "lblO" + a, "cm");
    label(frame, "ใช้เหล็กเสริม", 240, 2190);
    lblTS = valueLabel(frame, ("lblTS" + a).c_str(), twipsRect(1320, 2160, 1215, 285), false);
    label(frame, "จำนวน", 2880, 2190);
    // This name uses the axis as passed rather than the lower-case suffix, which gives lblAmountX
    // or lblAmountY.
    lblAmount = valueLabel(frame, ("lblAmount" + std::string(axis)).c_str(), twipsRect(3480, 2160, 1215, 285));
    label(frame, "เส้น", 4770, 2190);
}

// Each string is shown exactly as given. All formatting of the numbers happens in whoever fills
// DirectionTexts.
void DirectionRows::show(const DirectionTexts& t) {
    lblVb->setText(QString::fromStdString(t.ShearStress));
    lblMc->setText(QString::fromStdString(t.ResistingMoment));
    lblM->setText(QString::fromStdString(t.Moment));
    lblAs->setText(QString::fromStdString(t.SteelArea));
    lblO->setText(QString::fromStdString(t.Perimeter));
    lblTS->setText(QString::fromStdString(t.BarText));
    lblAmount->setText(QString::fromStdString(t.BarCount));
}

StressRows::StressRows(QWidget* parent, int top, int captionLeft, int valueLeft, const char* qaName,
                       const char* momentCaptionX) {
    // This lambda places rows like the file's row helper but uses the caller's columns. The unit
    // goes 1290 twips right of the value, which is the 1215-twip box plus a 75-twip gap.
    auto row = [&](int at, const char* caption, const char* name, const char* unit) {
        label(parent, caption, captionLeft, at + 30);
        QLabel* value = valueLabel(parent, name, twipsRect(valueLeft, at, 1215, 285));
        label(parent, unit, valueLeft + 1290, at + 30);
        return value;
    };
    lblQa = row(top, "หน่วยแรงแบกทานที่ยอมให้ของดิน", qaName, "T/sq.m");
    lblQp = row(top + 360, "หน่วยแรงแบกทานที่เกิดขึ้น", "lblQp", "T/sq.m");
    lblVcp = row(top + 720, "หน่วยแรงเฉือนแบบเจาะทะลุที่ยอมให้", "lblVcp", "ksc");
    lblVp = row(top + 1080, "หน่วยแรงเฉือนแบบเจาะทะลุที่หน้าตัดวิกฤต", "lblVp", "ksc");
    lblVcb = row(top + 1440, "หน่วยแรงเฉือนแบบคานที่ยอมให้", "lblVcb", "ksc");
    // The X frame starts 360 below the last row at top + 1440. The Y frame starts 2640 below X,
    // which is its 2535 height plus 105. For example, top 1000 puts the rows at 1000 to 2440, X at
    // 2800 and Y at 5440. Y always takes the default moment caption.
    X = std::make_unique<DirectionRows>(parent, "X", twipsRect(120, top + 1800, 5415, 2535), momentCaptionX);
    Y = std::make_unique<DirectionRows>(parent, "Y", twipsRect(120, top + 4440, 5415, 2535));
}

void StressRows::show(const FootingStressTexts& t) {
    lblQa->setText(QString::fromStdString(t.Qa));
    lblQp->setText(QString::fromStdString(t.Qp));
    lblVcp->setText(QString::fromStdString(t.Vcp));
    lblVp->setText(QString::fromStdString(t.Vp));
    lblVcb->setText(QString::fromStdString(t.Vcb));
    // Each direction frame fills its own seven labels from its own texts.
    X->show(t.X);
    Y->show(t.Y);
}

}  // namespace dorvek
