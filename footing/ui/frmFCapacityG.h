#pragma once
// frmFCapacityG: the spread-footing parameters window, first window of the footing step of
// a run with footings on soil. It lists the column loads with the estimated footing weight
// and takes the allowable bearing, cover, weight estimate and the bars of both directions.
// Next closes it with Result::Next once every value passes; Exit with Result::Exit.
#include <QDialog>

#include "common/grid.h"
#include "common/prompt.h"
#include "footing/spread/spreadsizing.h"
#include "model/project.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace dorvek {

class GridView;
class SurfaceCanvas;

class frmFCapacityG : public QDialog {
    Q_OBJECT
public:
    enum Result { Exit = 0, Next = 1 };

    frmFCapacityG(Project& project, Prompt& prompt, QWidget* parent = nullptr);
    ~frmFCapacityG() override;

    // Estimated footing weights and design loads from the shared weight estimate.
    void InitialLoad();
    void cmdWofGF_Click();
    void cmdOK_Click();
    void cmdExit_Click();
    void optFootLongRB_Click();
    void optFootLongDB_Click();
    void optFootShortRB_Click();
    void optFootShortDB_Click();

    int16_t WeightPercent = 0;  // the weight estimate in use, whole percent

    QLineEdit* txtqa = nullptr;
    QLineEdit* txtCover = nullptr;
    QLineEdit* txtPerGF = nullptr;
    QPushButton* cmdWofGF = nullptr;
    QLabel* lblPerGF = nullptr;
    QGroupBox* fmeLong = nullptr;
    QGroupBox* fmeShort = nullptr;
    QRadioButton* optFootLongRB = nullptr;
    QRadioButton* optFootLongDB = nullptr;
    QRadioButton* optFootShortRB = nullptr;
    QRadioButton* optFootShortDB = nullptr;
    QComboBox* cboFootLongMin = nullptr;
    QComboBox* cboFootShortMin = nullptr;
    GridView* grdGroundFooting = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdExit = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Form_Load();
    // Fills the grid and the percentage in use.
    void Form_Activate();
    // Fills a diameter list and selects entry `select` (which stores the diameter).
    void fillDiameters(QComboBox* list, const std::vector<int16_t>& diameters, int select);

    Project& project_;
    Prompt& prompt_;
    SpreadFootingLoads loads_;
    Grid grid_;
    SurfaceCanvas* sketch_ = nullptr;
};

}  // namespace dorvek
