#pragma once
// frmFootingPOall: the table of the published pile-cap run, one row per column: the cap's
// name, the column's node, the three loads, the pile type and count, the cap size and the
// thickness. Filled once, when it opens.
#include <QDialog>
#include <functional>

#include "common/grid.h"
#include "common/prompt.h"
#include "model/project.h"

class QPushButton;

namespace dorvek {

class GridView;

class frmFootingPOall : public QDialog {
    Q_OBJECT
public:
    frmFootingPOall(const Project& project, QWidget* parent = nullptr);
    ~frmFootingPOall() override;
    void cmdExit_Click();

    GridView* grdFP = nullptr;
    QPushButton* cmdExit = nullptr;
    Grid grid;
};

// The results command with footings on piles: the table of the published run, or, when
// there is none, "กรุณาคำนวณก่อนครับ" (critical, "เกิดข้อผิดพลาด") and no table. `show`
// shows it modally (exec by default).
void ShowPileCapTable(const Project& p, Prompt& prompt, QWidget* parent,
                      const std::function<void(QDialog&)>& show = {});

}  // namespace dorvek
