#pragma once
// frmResBeams: the analysis and design results of one beam line at a time, three rows per
// span and overhang, with Next and Select to step through the beam lines.
#include <QDialog>
#include <cstdint>

#include "common/grid.h"
#include "common/prompt.h"
#include "model/project.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace dorvek {

class GridView;

class frmResBeams : public QDialog {
    Q_OBJECT
public:
    frmResBeams(const Project& project, Prompt& prompt, QWidget* parent = nullptr);
    ~frmResBeams() override;

    // Shows beam line `beam`: the caption first, then the grid and the type text; when
    // the results cannot show it, "กรุณาคำนวณก่อนครับ" and the grid stays as it was.
    void ViewResBeam(int16_t beam);
    void cmdNext_Click();
    void cmdSelect_Click();
    void cmdOK_Click();
    int16_t currentBeam() const { return CurrentBeam; }

    GridView* grdResBeams = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* lblBeamType = nullptr;
    QLabel* lblBeamMain = nullptr;
    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdOK = nullptr;

private:
    // Shows the number of the beam line in Text1 and the line itself.
    void showBeam(int16_t beam);

    const Project& project_;
    Prompt& prompt_;
    Grid grid_;
    int16_t CurrentBeam = 1;
};

}  // namespace dorvek
