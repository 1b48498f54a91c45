#pragma once
// frmStepDesign: the step-by-step design sheet of one slab, drawn on a surface scaled in
// centimetres and drawn again at every activation, Next and Select, and whenever the model
// changes while it is open. StepDesignSheet is the program's one sheet: the window is
// created when it is first shown and goes when it closes, while the slab it shows stays
// for the next opening.
#include <QDialog>
#include <QPointer>
#include <cstdint>

#include "common/prompt.h"
#include "model/project.h"
#include "results/stepsheet.h"

class QPushButton;

namespace dorvek {

class SurfaceCanvas;

class frmStepDesign : public QDialog {
    Q_OBJECT
public:
    // `currentSlab`: the slab shown, kept by the owner of the sheet beyond this window.
    frmStepDesign(const Project& project, Prompt& prompt, int16_t& currentSlab, QWidget* parent = nullptr);

    // Draws the sheet of the current slab (brought into the slab count first).
    void Form_Activate();
    void cmdNext_Click();
    void cmdSelect_Click();
    void cmdExit_Click();
    // What the sheet shows now.
    const StepSheet& shown() const { return shown_; }

    SurfaceCanvas* picSheet = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdExit = nullptr;

protected:
    bool event(QEvent* e) override;

private:
    const Project& project_;
    Prompt& prompt_;
    int16_t& CurrentSlab;
    StepSheet shown_;
};

class StepDesignSheet {
public:
    StepDesignSheet(const Project& project, Prompt& prompt) : project_(project), prompt_(prompt) {}
    ~StepDesignSheet();
    StepDesignSheet(const StepDesignSheet&) = delete;
    StepDesignSheet& operator=(const StepDesignSheet&) = delete;

    // Shows the sheet modeless, creating its window when none is open, and brings it to
    // the front. It has no owner window, so it stays usable while a result table is shown
    // modal to the main window, and stays open when that table closes.
    void show();
    // The open window, or null.
    frmStepDesign* window() const { return window_; }

    // The slab shown: 0 until the window first opens.
    int16_t CurrentSlab = 0;

private:
    const Project& project_;
    Prompt& prompt_;
    QPointer<frmStepDesign> window_;
};

}  // namespace dorvek
