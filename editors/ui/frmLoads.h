#pragma once
// The wall-load editor and the point-load editor.
#include "editors/ui/tableeditorwindow.h"

namespace dorvek {

inline constexpr const char* kCaptionLineLoads = "น้ำหนักบรรทุกตามแนวคาน";
inline constexpr const char* kCaptionPointLoads = "น้ำหนักกระทำที่จุดต่อ";

class frmLineLoads : public TableEditorWindow {
    Q_OBJECT
public:
    frmLineLoads(Project& project, Prompt& prompt, QWidget* parent = nullptr);

    void Form_Load();
    void grdLineloads_Click(int row, int col);
    void txtLineloads_Change();
    void cmdOK_Click();
};

// Opening it brings the node records to the nodes and copies their coordinates, even
// when it is then closed without accepting.
class frmPointLoads : public TableEditorWindow {
    Q_OBJECT
public:
    frmPointLoads(Project& project, Prompt& prompt, QWidget* parent = nullptr);

    void Form_Load();
    void grdPointloads_Click(int row, int col);
    void txtPointloads_Change();
    void cmdOK_Click();
};

}  // namespace dorvek
