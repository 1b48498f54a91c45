#pragma once
// The beam-shape dialog: type and number of spans, a schematic with a length box under
// every span, and OK, which stores the new beam in place of the old one.
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "beamcalc/beammodel.h"
#include "common/prompt.h"

namespace dorvek {
class SurfaceCanvas;
}

namespace dorvek::beam {

inline constexpr const char* kBeamShapeCaption = " ป้อนข้อมูลรูปทรงของคานและความยาวของแต่ละช่วง";

class frmBeam : public QDialog {
    Q_OBJECT
public:
    // `screen`: the size of the main window's screen, for the drawing frame set up at OK.
    frmBeam(Varibles& v, Prompt& prompt, QSize screen, QWidget* parent = nullptr);

    void cboSpan_Click();
    void cboTypeB_Click();
    // The schematic and the length boxes for the chosen type and count; every shown
    // length back at its default.
    void PlotBeam();
    void cmdNext_Click();
    void cmdCancel_Click();

    int chosenSpans() const { return spans_; }
    int chosenType() const { return type_; }

    QLabel* Label3 = nullptr;
    QComboBox* cboTypeB = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* cboSpan = nullptr;
    QLabel* Label2 = nullptr;
    std::array<QLineEdit*, kLastSpanIndex + 1> txtL{};
    QLineEdit* txtE = nullptr;
    QLineEdit* txtI = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdCancel = nullptr;
    SurfaceCanvas* picPreview = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Form_Load();

    Varibles& v_;
    Prompt& prompt_;
    QSize screen_;
    int spans_ = 0;  // n'
    int type_ = 0;   // t'
};

}  // namespace dorvek::beam
