#pragma once
// frmResColumns: the column results of the last run, main bars and ties in two grids.
// Sizable; it centres itself again after every resizing, the grids keeping their size.
#include <QDialog>

#include "model/project.h"
#include "results/columntables.h"

class QLabel;
class QPushButton;

namespace dorvek {

class GridView;

class frmResColumns : public QDialog {
    Q_OBJECT
public:
    explicit frmResColumns(const Project& project, QWidget* parent = nullptr);
    ~frmResColumns() override;
    void cmdOK_Click();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    GridView* grdResColumns1 = nullptr;
    GridView* grdResColumns2 = nullptr;
    QPushButton* cmdOK = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    ColumnResultGrids grids_;
};

// frmReaction: column, node and load of every column. No command of the program opens it.
class frmReaction : public QDialog {
    Q_OBJECT
public:
    explicit frmReaction(const Project& project, QWidget* parent = nullptr);
    ~frmReaction() override;
    void cmdExit_Click();

    GridView* grdColumn = nullptr;
    QPushButton* cmdExit = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    Grid grid_;
};

}  // namespace dorvek
