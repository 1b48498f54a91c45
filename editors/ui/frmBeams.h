#pragma once
// The beam-line editor: first node, section type and end node of every beam line, and
// the two assistants that fill the nodes from the node grid.
#include "editors/ui/tableeditorwindow.h"

namespace dorvek {

inline constexpr const char* kCaptionBeams = "จุดเชื่อมต่อคาน";
inline constexpr const char* kFrameBeamWizard = " ตัวช่วย : กำหนดจุดเชื่อมต่อคาน (แนะนำ) ";
inline constexpr const char* kCaptionBestWizard = "กำหนดครั้งดียวทั้งระบบ";
inline constexpr const char* kCaptionBeamWizard = "กำหนดทีละคาน";
inline constexpr const char* kFrameBeamNotes = " หมายเหตุ ";
inline constexpr const char* kNoteBeamSections =
    "จำนวนหน้าตัด/แนว : ในเวอร์ชันนี้จำกัดว่า ในหนึ่งแนวคานที่เชื่อมต่อกัน จะมีขนาดหน้าตัดเดียวเท่านั้น";
// The blanks push the end of the text onto a second line of the label.
inline constexpr const char* kNoteVerticalBeams =
    "คานแนวตั้ง : จุดต่อแรกคือจุดต่อด้านล่างสุด, จุดต่อปลายคือจุดต่อด้านบนสุด"
    "                            ของแนวนั้น";
inline constexpr const char* kNoteHorizontalBeams =
    "คานแนวราบ : จุดต่อแรกคือจุดต่อด้านซ้ายสุด, จุดต่อปลายคือจุดต่อด้านขวาสุด"
    "                            ของแนวนั้น";

// Which assistant the editor was closed for; the main window runs it and then shows the
// editor again.
enum class BeamAssistant { None, AllAtOnce, OneByOne };

class frmBeams : public TableEditorWindow {
    Q_OBJECT
public:
    frmBeams(Project& project, Prompt& prompt, QWidget* parent = nullptr);

    BeamAssistant requestedAssistant() const { return assistant_; }

    void Form_Load();
    void grdBeams_Click(int row, int col);
    void txtBeams_Change();
    void cmdOK_Click();
    void cmdBestWizard_Click();
    void cmdWizard_Click();

private:
    BeamAssistant assistant_ = BeamAssistant::None;
};

}  // namespace dorvek
