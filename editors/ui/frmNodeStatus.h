#pragma once
// The beam-crossing status editor: the status of every node record in the pattern's grid,
// a help panel with the three cases, the accept that rebuilds the beam lines and checks
// their supports, and the assistant button that hands over to the beam check view. The
// main window shows it modeless; the beam check view's close button shows it modally.
#include "editors/ui/tableeditorwindow.h"

namespace dorvek {

inline constexpr const char* kCaptionNodeStatus = "สถานะของจุดตัดคาน";
inline constexpr const char* kFrameStatusHelp = " การใส่ค่าตัวเลขสถานะ ";
inline constexpr const char* kStatusHelpIntro = "พิจารณาใส่ค่า 0 หรือ 2 ขึ้นอยู่กับลักษณะการถ่ายน้ำหนักของคาน ดังนี้";
inline constexpr const char* kCaptionStatusWizard = "ตัวช่วย";

struct StatusHelpCase {
    const char* frame;
    const char* first;
    const char* second;
};
// The help panel's three cases, one above the other (sketch kinds 1, 2, 3).
inline constexpr StatusHelpCase kStatusHelpCases[] = {
    {" ลักษณะที่ 1", "ถ้าคานแกน X ฝากคานแกน Y : สถานะเท่ากับ 0", "ถ้าคานแกน Y ฝากคานแกน X : สถานะเท่ากับ 2"},
    {" ลักษณะที่ 2", "ถ้าคานแกน X ฝากคานแกน Y : สถานะเท่ากับ 0", "ถ้าคานแกน Y ฝากคานแกน X : สถานะเท่ากับ 2"},
    {" ลักษณะที่ 3 ", "ถ้าคาน I-J ฝากคาน K-L : สถานะเท่ากับ 0", "ถ้าคาน K-L ฝากคาน I-J : สถานะเท่ากับ 2"},
};

class frmNodeStatus : public TableEditorWindow {
    Q_OBJECT
public:
    frmNodeStatus(Project& project, Prompt& prompt, QWidget* parent = nullptr);

    // Closed by the assistant button: the beam check view is to be shown.
    bool checkViewRequested() const { return checkView_; }
    QPushButton* wizardButton() const { return cmdWizard_; }

    // Refills the grid from NodeRecords: when the window is first shown, when it is
    // active again after the main window or another modeless window, and after every
    // model change but its own edits. A refill keeps the current cell.
    void Form_Activate();
    void grdNodeStatus_Click(int row, int col);
    void txtNodeStatus_Change();
    void cmdExit_Click();
    void cmdWizard_Click();

signals:
    // The assistant button closed the window (emitted before it closes).
    void wizardRequested();

private:
    QPushButton* cmdWizard_ = nullptr;
    bool checkView_ = false;
};

}  // namespace dorvek
