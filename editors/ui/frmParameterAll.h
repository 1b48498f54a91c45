#pragma once
// The material and design parameters dialog: four tab pages of inputs; OK checks and
// stores them all at once (editors/parameters.h), Cancel stores nothing.
#include <QDialog>
#include <array>

#include "common/prompt.h"
#include "editors/parameters.h"
#include "model/project.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace dorvek {

class TabControl;

class frmParameterAll : public QDialog {
    Q_OBJECT
public:
    frmParameterAll(Project& project, Prompt& prompt, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Form_Load();
    // The change handler of every typed input: its pending value follows its text.
    void Input_Change(ParameterInput input, const QString& text);
    void optSlabMainRB_Click();
    void optSlabMainDB_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    void setInputText(ParameterInput input, const std::string& text);
    // A slab bar kind chosen: a kind other than the listed one refills the list and
    // selects its first size; the listed kind changes nothing.
    void chooseSlabKind(uint8_t kind);
    // Fills the diameter list with the kind's sizes; selects the given size when listed.
    void fillSlabDiameters(uint8_t kind, int selected);
    ParameterEntries& gatherChoices();

    Project& project_;
    Prompt& prompt_;
    ParameterEntries entries_;
    uint8_t slabListKind_ = 0;  // the bar kind whose diameters the list holds (0: none)

    TabControl* sstParamater = nullptr;
    QComboBox* cbow = nullptr;
    QComboBox* cbofcu = nullptr;
    QLineEdit* txtfyRB = nullptr;
    QComboBox* cbofyDB = nullptr;
    QComboBox* cboCF = nullptr;
    QLineEdit* txtSF = nullptr;
    QLineEdit* txtSFc = nullptr;
    QRadioButton* optSlabMainRB = nullptr;
    QRadioButton* optSlabMainDB = nullptr;
    QComboBox* cboSlabMainMin = nullptr;
    QComboBox* cboPercent = nullptr;
    QLineEdit* txtCover = nullptr;
    QRadioButton* optBeamMainRB = nullptr;
    QRadioButton* optBeamMainDB = nullptr;
    QRadioButton* optBeamTempRB = nullptr;
    QRadioButton* optBeamTempDB = nullptr;
    QRadioButton* optColMainRB = nullptr;
    QRadioButton* optColMainDB = nullptr;
    QRadioButton* optColTempRB = nullptr;
    QRadioButton* optColTempDB = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    // The control of each typed input, in check order: a combo or a text box.
    std::array<QWidget*, kParameterInputCount> inputs_{};
};

}  // namespace dorvek
