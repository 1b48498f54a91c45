#pragma once
// The slab editor: corners, loads, thickness and kind of every slab, the building-type
// preset, and the assistant button that hands over to slab-corner picking on the plan.
#include "editors/ui/tableeditorwindow.h"
#include "plan/view.h"

class QComboBox;

namespace dorvek {

inline constexpr const char* kCaptionSlabs = "แผ่นพื้น";
inline constexpr const char* kCaptionSlabWizard = "ตัวช่วย: พิกัดแผ่นพื้น";
inline constexpr const char* kFramePreset = " ตัวช่วย : ข้อมูลเริ่มต้น (ใช้สำหรับการป้อนข้อมูลครั้งแรก) ";
inline constexpr const char* kNoteSlabKinds =
    "- ชนิดของแผ่นพื้น :  0  คือ แผ่นพื้นหล่อในที่,  1  คือ แผ่นพื้นสำเร็จรูปวางแนวขนานแกน x,  2  คือ "
    "แผ่นพื้นสำเร็จรูป วางแนวขนานแกน y";
inline constexpr const char* kNotePrecastWeight =
    "- กรณีน้ำหนักของแผ่นพื้นสำเร็จรูป หากทราบความหนา ให้ป้อนค่าความหนานั้น "
    "แล้วโปรแกรมจะทำการคำนวณน้ำหนักต่อตารางเมตร โดยใช้หน่วยน้ำหนัก 2.4 T/m^3 คูณความหนาที่ป้อนลงไป "
    "แต่หากยังไม่ทราบความหนาที่ชัดเจน ให้ป้อนค่าน้ำหนักต่อหน่วยตารางเมตร ลงในช่อง นน.คงที่เพิ่มเติม "
    "โดยเพิ่มรวมไปกับค่าน้ำหนักเพิ่มเติมอื่น เช่น คอนกรีตทับหน้า หรือ น้ำหนักกระเบื้องต่างๆ";

class frmSlabs : public TableEditorWindow {
    Q_OBJECT
public:
    // `view` holds the picking state the assistant button switches on.
    frmSlabs(Project& project, PlanViewState& view, Prompt& prompt, QWidget* parent = nullptr);

    void Form_Load();
    void Form_Activate();
    void grdSlabs_Click(int row, int col);
    void txtSlabs_Change();
    void txtT_Click();
    void cmdSelect_Click();
    void cmdWizard_Click();
    void cmdOK_Click();

    QComboBox* cboLL = nullptr;
    QLineEdit* txtT = nullptr;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    PlanViewState& view_;
    bool built_ = false;
};

}  // namespace dorvek
