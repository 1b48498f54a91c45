#pragma once
// frmFootingGO: the detail viewer of the frame's spread footings, one footing at a time:
// its result values on the left, its detail drawing on the window's blue on the right;
// Back, Next and Select step through the committed design's footings, Print prints their
// heading pages.
#include <QDialog>
#include <functional>
#include <memory>
#include <string>

#include "common/print_target.h"
#include "common/prompt.h"
#include "footing/ui/footingresultrows.h"
#include "model/project.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace dorvek {

class SurfaceCanvas;

class frmFootingGO : public QDialog {
    Q_OBJECT
public:
    // Print sends its job to `target`; without a printer the PDF is named after
    // `hcdFileName`, the project's file.
    frmFootingGO(const Project& project, Prompt& prompt, PrintTarget& target, std::string hcdFileName,
                 QWidget* parent = nullptr);

    // The result values and the drawing of the current footing.
    void Form_Activate();
    void ResultGF(int n);
    void GraphicGF(int n);
    void cmdBack_Click();
    void cmdNext_Click();
    void cmdSelect_Click();
    void cmdPrint_Click();
    void cmdExit_Click();
    // Closes the window; no command calls it.
    void CloseFootingView();

    int CurrentFooting = 1;
    int FootingCount = 0;

    SurfaceCanvas* picture = nullptr;  // the window's drawing surface, under everything
    QGroupBox* fmeResult = nullptr;
    QLabel *lblSize = nullptr, *lblT = nullptr;
    std::unique_ptr<StressRows> rows;  // lblQa to lblVcb and the X and Y frames
    QPushButton *cmdExit = nullptr, *cmdPrint = nullptr, *cmdSelect = nullptr, *cmdBack = nullptr,
                *cmdNext = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Form_Load();
    const Project& project_;
    Prompt& prompt_;
    PrintTarget& target_;
    std::string hcdFileName_;
};

// Graphic item 12 and "DetailFooting" with footings on soil: the viewer of the committed
// design, or, when there is none, "กรุณาคำนวณก่อนครับ" (critical, "เกิดข้อผิดพลาด") and no
// window. `show` shows it modally (exec by default).
void ShowFootingDetails(const Project& p, Prompt& prompt, PrintTarget& target, const std::string& hcdFileName,
                        QWidget* parent, const std::function<void(QDialog&)>& show = {});

}  // namespace dorvek
