#pragma once
// The pile-cap parameters window of the frame's footing step: the column loads with their
// estimated cap weights, the pile (a catalogue row or one typed in), the cover, the main
// bars and the cap weight percentage. Next stores them and closes with Accepted; Exit
// closes with Rejected and stores nothing.
#include <QDialog>

#include "common/grid.h"
#include "common/prompt.h"
#include "footing/ui/pilechoiceframes.h"
#include "model/project.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace dorvek {

class GridView;

class frmFCapacityP : public QDialog, public PileChoiceFrames {
    Q_OBJECT
public:
    frmFCapacityP(Project& project, Prompt& prompt, QWidget* parent = nullptr);
    ~frmFCapacityP() override;

    void Form_Activate();
    void cboTypePD_Click(int listIndex);
    void cmdManual_Click();
    void cmdDatabase_Click();
    void optFootLongRB_Click();
    void optFootLongDB_Click();
    void cmdWofPF_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    // The pile frames' controls are PileChoiceFrames's.
    QLineEdit* txtCover;
    QRadioButton* optFootLongRB;
    QRadioButton* optFootLongDB;
    QComboBox* cboFootLongMin;
    GridView* grdGroundFooting;
    QLabel* lblPerPF;
    QLineEdit* txtPerPF;
    QPushButton* cmdWofPF;
    QPushButton* cmdCancel;
    QPushButton* CmdOK;
    Grid loadGrid;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void build();
    void Form_Load();
    void InitialLoad();
    Project& project_;
    Prompt& prompt_;
    int16_t capWeightPercent_ = 0;
    Table<float> capWeights_;
    Table<float> designLoads_;
};

}  // namespace dorvek
