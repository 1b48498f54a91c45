#pragma once
// The solver windows: frmSolve designs slabs, beams and columns; frmSolveAll does the
// same and then hands over to the footing design of the frame. One implementation.
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QPushButton>
#include <QStatusBar>
#include <functional>

#include "common/prompt.h"
#include "model/project.h"

namespace dorvek {

class frmSolve : public QDialog {
    Q_OBJECT
public:
    frmSolve(Project& project, Prompt& prompt, QWidget* parent = nullptr);

    void cmdStart_Click();
    void cmdOK_Click();

    QCheckBox* chkSlab;
    QCheckBox* chkBeam;
    QCheckBox* chkColumn;
    QCheckBox* chkFooting = nullptr;  // frmSolveAll only
    QPushButton* cmdStart;
    QPushButton* cmdOK;
    QStatusBar* stbSolve;

protected:
    // withFootings: the layout and run of frmSolveAll.
    frmSolve(Project& project, Prompt& prompt, bool withFootings, QWidget* parent);
    void resizeEvent(QResizeEvent* e) override;
    // The footing windows of the chosen kind; empty until they exist.
    std::function<void()> footingWindows_;

private:
    void build();
    void setStatus(const std::string& text);
    QCheckBox* makeCheck(const char* caption, int left, int top, int width, int height);
    Project& project_;
    Prompt& prompt_;
    bool withFootings_;
};

class frmSolveAll : public frmSolve {
    Q_OBJECT
public:
    frmSolveAll(Project& project, Prompt& prompt, QWidget* parent = nullptr);
    // Shows the footing parameters window of `FootingKind` modally (set by the footing
    // design when it exists); a kind with no window shows nothing.
    void setFootingWindows(std::function<void()> show) { footingWindows_ = std::move(show); }
};

}  // namespace dorvek
