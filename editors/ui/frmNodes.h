#pragma once
// The node editor: the coordinates of nodes 1..NodeCount.
#include "editors/ui/tableeditorwindow.h"

namespace dorvek {

inline constexpr const char* kCaptionNodes = "พิกัดของจุดต่อ";

class frmNodes : public TableEditorWindow {
    Q_OBJECT
public:
    frmNodes(Project& project, Prompt& prompt, QWidget* parent = nullptr);

    void Form_Load();
    void grdNodes_Click(int row, int col);
    void txtNodes_Change();
    void cmdExit_Click();
};

}  // namespace dorvek
