#pragma once
// frmFootingGN: the one-footing designer. The input page (data, footing shape, bars and
// material on four tabs, Compute, and the names printed on the sheets) and the result page
// share the left of the window; the drawing of the last design stands on the window's
// blue to the right. The window keeps nothing itself: its values live in the project's
// SingleFooting and the shared footing settings, so they outlive it.
#include <QDialog>
#include <memory>
#include <string>

#include "common/print_target.h"
#include "common/prompt.h"
#include "footing/ui/footingresultrows.h"
#include "model/project.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace dorvek {

class SurfaceCanvas;
class TabControl;

class frmFootingGN : public QDialog {
    Q_OBJECT
public:
    // Print sends its job to `target`; without a printer the PDF is named after
    // `hcdFileName`, the project's file.
    frmFootingGN(Project& project, Prompt& prompt, PrintTarget& target, std::string hcdFileName,
                 QWidget* parent = nullptr);
    ~frmFootingGN() override;

    void cmdCompute_Click();
    void cmdBack_Click();
    void cmdPrint_Click();
    void cmdOK_Click();
    void cmdExit_Click();
    void optFootLongRB_Click();
    void optFootLongDB_Click();
    void optFootShortRB_Click();
    void optFootShortDB_Click();
    // The kept design on the result page and in the drawing.
    void ShowResultFrame();
    void GraphicGN();

    SurfaceCanvas* picture = nullptr;  // the window's drawing surface, under everything
    QFrame* fmeMainF = nullptr;
    TabControl* SSTab1 = nullptr;
    QLineEdit *txtLoad = nullptr, *txtqa = nullptr, *txtDimColX = nullptr, *txtDimColY = nullptr,
              *txtCover = nullptr;
    QRadioButton *optFootSquare = nullptr, *optFootRectagle = nullptr;
    QRadioButton *optFootLongRB = nullptr, *optFootLongDB = nullptr, *optFootShortRB = nullptr,
                 *optFootShortDB = nullptr;
    QComboBox *cboFootLongMin = nullptr, *cboFootShortMin = nullptr;
    QComboBox *cbow = nullptr, *cbofcu = nullptr, *cbofyDB = nullptr, *cboCF = nullptr;
    QLineEdit *txtfyRB = nullptr, *txtSF = nullptr;
    QPushButton *cmdExitFGN = nullptr, *cmdCompute = nullptr;
    QLineEdit *txtProject = nullptr, *txtEngineer = nullptr, *txtLayer = nullptr;
    QPushButton* cmdOK = nullptr;

    QGroupBox* fmeResult = nullptr;
    QLabel *lblLy = nullptr, *lblLx = nullptr, *lblT = nullptr;
    std::unique_ptr<StressRows> rows;  // lblQaN to lblVcb and the X and Y frames
    QPushButton *cmdExit = nullptr, *cmdBack = nullptr, *cmdPrint = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Form_Load();
    void buildInputPage();
    void buildResultPage();
    void buildBarFrame(QWidget* page, const char* caption, int top, QRadioButton*& rb, QRadioButton*& db,
                       QComboBox*& list, const char* prefix);
    // Fills a diameter list for a bar kind and shows 12, which the shared setting takes.
    void fillDiameters(QComboBox* list, uint8_t kind, int16_t& shared);

    Project& project_;
    Prompt& prompt_;
    PrintTarget& target_;
    std::string hcdFileName_;
};

}  // namespace dorvek
