#pragma once
// The column-node editor: which nodes carry a column, and the column section of each.
#include "editors/ui/tableeditorwindow.h"

namespace dorvek {

inline constexpr const char* kCaptionColumnNode = "จุดต่อเสา";
inline constexpr const char* kNoteColumnNode = "หมายเหตุ : จุดต่อใดที่เป็นเสา ให้ป้อนค่าสถานะเท่ากับ 1 ที่จุดต่อนั้น";

// It has no resize handler: it stays where the window system places it.
class frmColumnNode : public TableEditorWindow {
    Q_OBJECT
public:
    frmColumnNode(Project& project, Prompt& prompt, QWidget* parent = nullptr);

    void Form_Load();
    void grdColumnNode_Click(int row, int col);
    void txtColumnNode_Change();
    void cmdExit_Click();
};

}  // namespace dorvek
