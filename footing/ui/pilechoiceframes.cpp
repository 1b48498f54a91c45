/*
 * Builds the two pile-choice frames and runs the steps the windows share. One frame picks a
 * catalogue row from a list; the other takes a typed pile in three boxes. All places arrive in
 * twips and are turned into pixels here. The steps write the choice into the shared
 * FootingSettings: the 1-based catalogue row and the manual-entry flag. buildPileFrames must run
 * first, because every other step uses the controls it creates.
 */
#include "footing/ui/pilechoiceframes.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/numtext.h"
#include "footing/pile/pilecatalogue.h"
#include "footing/pile/pileparams.h"
#include "footing/ui/footingcontrols.h"

namespace dorvek {

namespace {

using footingui::label;
using footingui::q;

QRect pixels(QRect twips) { return twipsRect(twips.x(), twips.y(), twips.width(), twips.height()); }

QString text(const std::string& s) { return QString::fromStdString(s); }

// A frame with the captions of its three rows and their units; its controls come after.
QGroupBox* pileFrame(QWidget* parent, const char* title, const char* name, const PileChoicePlaces& places,
                     QRect place) {
    // The caption rows stand at fixed twips (left 240, tops 360, 840 and 1320) in both frames;
    // only the unit labels take their points from `places`.
    auto* frame = new QGroupBox(q(title), parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(pixels(place));
    label(frame, "ชนิด", 240, 360);
    label(frame, "ขนาดหน้าตัด", 240, 840);
    label(frame, "m", places.metres.x(), places.metres.y());
    label(frame, "น้ำหนักปลอดภัย", 240, 1320);
    label(frame, "T", places.tonnes.x(), places.tonnes.y());
    return frame;
}

QLineEdit* box(QWidget* frame, const char* name, QRect place) {
    return footingui::textBox(frame, name, pixels(place));
}

// The red note under the rows and the button that swaps the frames.
QPushButton* noteAndButton(QWidget* frame, const char* note, QRect notePlace, const char* name,
                           const char* caption, QRect buttonPlace) {
    footingui::redNote(frame, note, pixels(notePlace));
    return footingui::button(frame, name, caption, pixels(buttonPlace));
}

}  // namespace

void PileChoiceFrames::buildPileFrames(QWidget* parent, const PileChoicePlaces& places) {
    fmePileDB = pileFrame(parent, " เสาเข็ม : จากฐานข้อมูล ", "fmePileDB", places, places.catalogueFrame);
    cboTypePD = new QComboBox(fmePileDB);
    cboTypePD->setObjectName(QStringLiteral("cboTypePD"));
    cboTypePD->setGeometry(pixels(places.cboTypePD));
    // Catalogue rows are numbered from 1, so list index i − 1 shows row i; chooseCatalogueRow
    // undoes this offset.
    for (int i = 1; i <= kPileRowCount; ++i) cboTypePD->addItem(text(PileRow(i).Name));
    lblSectionP = new QLabel(fmePileDB);
    lblSectionP->setObjectName(QStringLiteral("lblSectionP"));
    lblSectionP->setGeometry(pixels(places.lblSectionP));
    // The catalogue's section is a read-only sunken label, while its safe load goes into an
    // editable box, as the frame's red note allows.
    lblSectionP->setFrameShape(QFrame::Panel);
    lblSectionP->setFrameShadow(QFrame::Sunken);
    lblSectionP->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtCapacityP = box(fmePileDB, "txtCapacityP", places.txtCapacityP);
    cmdManual = noteAndButton(fmePileDB, "(สามารถแก้ไขค่าน้ำหนักปลอดภัย เพื่อการออกแบบเฉพาะงานได้ แต่จะไม่บันทึกเก็บไว้)",
                              places.catalogueNote, "cmdManual", "กำหนดเสาเข็มเอง", places.cmdManual);

    fmePileMN = pileFrame(parent, " เสาเข็ม : กำหนดเอง ", "fmePileMN", places, places.typedFrame);
    txtPileType = box(fmePileMN, "txtPileType", places.txtPileType);
    txtSection = box(fmePileMN, "txtSection", places.txtSection);
    txtCapacity = box(fmePileMN, "txtCapacity", places.txtCapacity);
    cmdDatabase = noteAndButton(fmePileMN, "(ค่ากำหนดเองทั้งหมดนี้ ใช้เพื่อการออกแบบเฉพาะงาน โดยจะไม่บันทึกเก็บไว้)",
                                places.typedNote, "cmdDatabase", "ใช้ฐานข้อมูลเสาเข็ม", places.cmdDatabase);

    const QString tip = q("แรงแบกทานของเสาเข็มใช้เฉพาะดินบริเวณกรุงเทพฯ และจังหวัดใกล้เคียงเท่านั้น");
    // The four boxes share one tooltip, the typed frame's three and the catalogue's safe-load box
    // alike.
    for (QLineEdit* t : {txtPileType, txtSection, txtCapacity, txtCapacityP}) t->setToolTip(tip);
}

void PileChoiceFrames::showCatalogueRow(const FootingSettings& s) {
    const PileDBRecord& row = PileRow(s.PileTypeIndex);
    // Both values are read from the catalogue row each time, so whatever was typed over
    // txtCapacityP is replaced.
    lblSectionP->setText(text(formatFixed(row.Size, 2)));
    txtCapacityP->setText(text(formatFixed(row.SafeLoad, 2)));
}

bool PileChoiceFrames::chooseCatalogueRow(int listIndex, FootingSettings& s) {
    // Qt reports -1 when nothing is selected; that index, like one past the last row, is refused
    // before the settings change.
    if (listIndex < 0 || listIndex >= kPileRowCount) return false;
    // List index 0 becomes PileTypeIndex 1, the first catalogue row.
    s.PileTypeIndex = static_cast<int16_t>(listIndex + 1);
    cboTypePD->setCurrentIndex(listIndex);
    showCatalogueRow(s);
    return true;
}

// The boxes are filled from the settings' last typed pile and are not read back into `s` here, so
// switching back and forth shows the earlier values again.
void PileChoiceFrames::useTypedPile(FootingSettings& s) {
    fmePileDB->hide();
    fmePileMN->show();
    s.PileManualEntry = true;
    txtPileType->setText(text(s.PileTypeName));
    txtSection->setText(text(formatFixed(s.PileSize, 2)));
    txtCapacity->setText(text(formatFixed(s.PileSafeLoad, 2)));
}

// The typed name, size and safe load stay in `s`, and the catalogue frame's contents are not
// refreshed here.
void PileChoiceFrames::useCataloguePile(FootingSettings& s) {
    fmePileDB->show();
    fmePileMN->hide();
    s.PileManualEntry = false;
}

void FillBarDiameters(QComboBox* list, uint8_t barType) {
    // The list is cleared first, so calling this again for another bar kind replaces the diameters
    // instead of appending to them.
    list->clear();
    for (int16_t d : PileBarDiameters(barType)) list->addItem(text(numberText(d)));
    // Index 1 is chosen only when there are at least two diameters; a list with one diameter keeps
    // Qt's default current item, and an empty list keeps none.
    if (list->count() > 1) list->setCurrentIndex(1);
}

}  // namespace dorvek
