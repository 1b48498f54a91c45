#pragma once
// The two frames where a pile cap's pile is chosen: a row of the catalogue (fmePileDB) or a
// pile typed in its place (fmePileMN). The one-cap designer and the frame's pile-cap
// parameters window both show them, each at its own places; the controls and what their
// buttons do to the footing settings are one. A window derives from PileChoiceFrames, so
// the controls are its own members, and keeps its handlers, which call the shared steps.
#include <QPoint>
#include <QRect>
#include <cstdint>

#include "model/footingdata.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace dorvek {

// Where a window puts the pile frames, in twips: the frames in their parent, the rest in
// their frame. The captions stand at the same places in every window.
struct PileChoicePlaces {
    QRect catalogueFrame, typedFrame;
    QRect cboTypePD, lblSectionP, txtCapacityP, catalogueNote, cmdManual;
    QRect txtPileType, txtSection, txtCapacity, typedNote, cmdDatabase;
    QPoint metres, tonnes;  // the units after the section and the safe load, in both frames
};

class PileChoiceFrames {
public:
    QGroupBox* fmePileDB = nullptr;
    QComboBox* cboTypePD = nullptr;
    QLabel* lblSectionP = nullptr;
    QLineEdit* txtCapacityP = nullptr;
    QPushButton* cmdManual = nullptr;
    QGroupBox* fmePileMN = nullptr;
    QLineEdit* txtPileType = nullptr;
    QLineEdit* txtSection = nullptr;
    QLineEdit* txtCapacity = nullptr;
    QPushButton* cmdDatabase = nullptr;

protected:
    // Both frames on `parent`, the catalogue's list filled with its rows.
    void buildPileFrames(QWidget* parent, const PileChoicePlaces& places);
    // The section and safe load of the settings' catalogue row.
    void showCatalogueRow(const FootingSettings& s);
    // A pick from the list: the row becomes the settings' and is shown. False, and nothing
    // changed, for an index beyond the list.
    bool chooseCatalogueRow(int listIndex, FootingSettings& s);
    // The typed frame in the catalogue's place, filled with the last typed pile.
    void useTypedPile(FootingSettings& s);
    // The catalogue frame back.
    void useCataloguePile(FootingSettings& s);
};

// The bar diameters of a bar kind in a window's list, 12 mm (the second) chosen.
void FillBarDiameters(QComboBox* list, uint8_t barType);

}  // namespace dorvek
