#pragma once
// The rows of a footing result frame that the viewer and the one-footing designer share:
// the allowable and working stresses, and the two direction frames with their shear,
// moments, steel, perimeters and bars.
#include <QGroupBox>
#include <QLabel>
#include <memory>

#include "footing/spread/singlefooting.h"

namespace dorvek {

// One direction frame ("ด้านขนานแกน X" or "ด้านขนานแกน Y") with its six rows at tops 360
// to 2160; captions at 240, values at 3480 (1215 wide), the bar text at 1320, "จำนวน" at
// 2880 and the count at 3480.
struct DirectionRows {
    QGroupBox* frame = nullptr;
    QLabel *lblVb = nullptr, *lblMc = nullptr, *lblM = nullptr, *lblAs = nullptr, *lblO = nullptr, *lblTS = nullptr,
           *lblAmount = nullptr;
    // `axis` "X" or "Y" names the frame and its labels (lblVbx, lblMcx, ...).
    // `momentCaption` is the caption of the third row, which the viewer's X frame writes
    // with a trailing blank.
    DirectionRows(QWidget* parent, const char* axis, QRect place,
                  const char* momentCaption = "โมเมนต์ดัดที่หน้าตัดวิกฤต");
    void show(const DirectionTexts& t);
};

// The rows under the size and thickness of a result page: five value rows from `top`,
// 360 apart (captions at `captionLeft`, values at `valueLeft`, 1215 wide), then the X
// and Y frames 5415 x 2535 at left 120, the X frame 360 below the last row and the Y
// frame 2640 below it. `qaName` names the allowable bearing's label.
struct StressRows {
    QLabel *lblQa = nullptr, *lblQp = nullptr, *lblVcp = nullptr, *lblVp = nullptr, *lblVcb = nullptr;
    std::unique_ptr<DirectionRows> X, Y;
    StressRows(QWidget* parent, int top, int captionLeft, int valueLeft, const char* qaName,
               const char* momentCaptionX = "โมเมนต์ดัดที่หน้าตัดวิกฤต");
    void show(const FootingStressTexts& t);
};

}  // namespace dorvek
