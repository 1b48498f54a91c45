#pragma once
// frmFootingPO: the pile caps of the published run one at a time: the cap's values on the
// left, its detail figure on the window's blue on the right; Back, Next and Select step
// through the run's groups or columns.
#include <QDialog>
#include <functional>

#include "common/prompt.h"
#include "footing/drawings/pilefigures.h"
#include "model/project.h"

class QPushButton;

namespace dorvek {

class PilePanel;
class SurfaceCanvas;

class frmFootingPO : public QDialog {
    Q_OBJECT
public:
    // Over a published run with at least one cap (HasPileCapDetails).
    frmFootingPO(Project& project, Prompt& prompt, QWidget* parent = nullptr);

    // The values and the figure of the current cap.
    void Form_Activate();
    void ResultPF(int k);
    void GraphicPF(int k);
    void cmdNext_Click();
    void cmdBack_Click();
    void cmdSelect_Click();
    void cmdExit_Click();

    int CurrentFooting = 1;
    int FootingTotal = 0;
    // The figure the last GraphicPF drew.
    PileFigure Figure = PileFigure::None;

    SurfaceCanvas* picture = nullptr;  // the window's drawing surface, under the panel
    PilePanel* panel = nullptr;
    QPushButton *cmdExit, *cmdPrint, *cmdSelect, *cmdBack, *cmdNext;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Form_Load();
    Project& project_;
    Prompt& prompt_;
};

// Graphic item 12 and "DetailFooting" with footings on piles: the viewer of the published
// run, or, when there is none, "กรุณาคำนวณก่อนครับ" (critical, "เกิดข้อผิดพลาด") and no
// window. `show` shows it modally (exec by default).
void ShowPileCapDetails(Project& p, Prompt& prompt, QWidget* parent,
                        const std::function<void(QDialog&)>& show = {});

}  // namespace dorvek
