#pragma once
// The section-type editors: beam sections (width, depth, covers) and column sections
// (sides a and b, cover).
#include "editors/ui/tableeditorwindow.h"

namespace dorvek {

inline constexpr const char* kCaptionBeamSections = "ขนาดหน้าตัดคาน";
inline constexpr const char* kCaptionColumnSections = "ขนาดหน้าตัดเสา";
inline constexpr const char* kFrameColumnSection = " หน้าตัด ";

class frmTypeOfSection : public TableEditorWindow {
    Q_OBJECT
public:
    frmTypeOfSection(Project& project, Prompt& prompt, QWidget* parent = nullptr);

    void Form_Load();
    void grdSecType_Click(int row, int col);
    void TxtSecType_Change();
    void cmdOK_Click();
};

class frmSecTypeCol : public TableEditorWindow {
    Q_OBJECT
public:
    frmSecTypeCol(Project& project, Prompt& prompt, QWidget* parent = nullptr);

    void Form_Load();
    void grdSecTypeCol_Click(int row, int col);
    void txtSecTypeCol_Change();
    void cmdOK_Click();
};

}  // namespace dorvek
