#pragma once
// frmFootingGOall: the table of the committed spread-footing design: name, node, estimated
// and real design loads, size, thickness and the bars of both directions, one row per
// column (grouped design, by load) or per footing (column order).
#include <QDialog>
#include <functional>

#include "common/grid.h"
#include "common/prompt.h"
#include "model/project.h"

class QPushButton;

namespace dorvek {

class GridView;

class frmFootingGOall : public QDialog {
    Q_OBJECT
public:
    frmFootingGOall(const Project& project, QWidget* parent = nullptr);
    ~frmFootingGOall() override;
    void cmdExit_Click();

    GridView* grdFG = nullptr;
    QPushButton* cmdExit = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    Grid grid_;
};

// The results command with footings on soil: the table of the committed design, or, when
// there is none, "กรุณาคำนวณก่อนครับ" (critical, "เกิดข้อผิดพลาด") and no table.
// `show` shows the table modally (exec by default).
void ShowSpreadFootingTable(const Project& p, Prompt& prompt, QWidget* parent,
                            const std::function<void(QDialog&)>& show = {});

}  // namespace dorvek
