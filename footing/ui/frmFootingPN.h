#pragma once
// frmFootingPN: the one-cap designer. The input page (four tabs: the column, the pile, the
// bars and the material; the names for the sheets) and, after "คำนวณ", the result page
// with the cap's figure on the window's blue. One window object serves the program run:
// each opening loads the page again over the values it keeps.
#include <QDialog>

#include "common/prompt.h"
#include "footing/drawings/pilefigures.h"
#include "footing/pile/pilealone.h"
#include "footing/ui/pilechoiceframes.h"
#include "model/project.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace dorvek {

class PilePanel;
class SurfaceCanvas;
class TabControl;

class frmFootingPN : public QDialog, public PileChoiceFrames {
    Q_OBJECT
public:
    frmFootingPN(Project& project, Prompt& prompt, QWidget* parent = nullptr);

    void Form_Load();
    void cboTypePD_Click(int listIndex);
    void cmdManual_Click();
    void cmdDatabase_Click();
    void optFootLongRB_Click();
    void optFootLongDB_Click();
    void cboFootLongMin_Click(int listIndex);
    void cmdOK_Click();
    void cmdExitFPN_Click();
    void cmdCompute_Click();
    void cmdBack_Click();
    void cmdExit_Click();

    // What the window keeps for the program run, and its material as the boxes hold it.
    const PileCapDesigner& designer() const { return designer_; }
    PileCapMaterial material() const;
    // The outcome of the last "คำนวณ", and the figure it drew.
    PileAloneOutcome LastCompute;
    PileFigure Figure = PileFigure::None;

    SurfaceCanvas* picture = nullptr;  // the drawing surface, under both pages
    QWidget* fmeMainF = nullptr;
    TabControl* SSTab1 = nullptr;
    QLineEdit *txtLoad, *txtDimColX, *txtDimColY, *txtCover;
    // The pile frames' controls are PileChoiceFrames's.
    QRadioButton *optFootLongRB, *optFootLongDB;
    QComboBox* cboFootLongMin;
    QComboBox *cbow, *cbofcu, *cbofyDB, *cboCF;
    QLineEdit *txtfyRB, *txtSF;
    QPushButton *cmdExitFPN, *cmdCompute;
    QLineEdit *txtProject, *txtEngineer, *txtLayer;
    QPushButton* cmdOK;
    PilePanel* fmeResult = nullptr;
    QPushButton *cmdExit, *cmdBack, *cmdPrint;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void build();
    void buildInputPage();
    void fillDiameters(uint8_t barType);
    void clearDrawing();
    void ResultPF();
    void GraphicPF();

    Project& project_;
    Prompt& prompt_;
    PileCapDesigner designer_;
};

}  // namespace dorvek
