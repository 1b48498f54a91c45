#pragma once
// frmControl, the model-size dialog: the six model counts, checked and applied by the
// model-size rules of model/modelsize.h.
#include <QDialog>
#include <array>

#include "common/prompt.h"
#include "model/modelsize.h"
#include "plan/view.h"

class QLineEdit;
class QPushButton;

namespace dorvek {

inline constexpr const char* kMsgTooFewNodes = "จุดต่อ ต้องมีอย่างน้อย 2 จุดต่อ";
inline constexpr const char* kMsgTooFewBeams = "คาน ต้องมีอย่างน้อย 1 คาน";
inline constexpr const char* kMsgTooFewBeamSections = "หน้าตัดคาน ต้องมีอย่างน้อย 1 หน้าตัด";
inline constexpr const char* kMsgTooFewColumnSections = "หน้าตัดเสา ต้องมีอย่างน้อย 1 หน้าตัด";

// Modal: on OK the counts and tables change (a model change: ResultsValid is cleared) and
// PlanView becomes the whole plan; the dialog then closes with Accepted. Cancel changes nothing.
class frmControl : public QDialog {
    Q_OBJECT
public:
    frmControl(Project& project, PlanViewKind& PlanView, Prompt& prompt, QWidget* parent = nullptr);

    const ModelCounts& entered() const { return entered_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    struct CountBox {
        QLineEdit* box = nullptr;
        double* value = nullptr;
        const char* belowOne = nullptr;  // message when the count must be at least 1
    };
    void Change(CountBox& b);
    void cmdOK_Click();
    void cmdCancel_Click();

    Project& project_;
    PlanViewKind& PlanView_;
    Prompt& prompt_;
    ModelCounts entered_;
    std::array<CountBox, 6> boxes_;
    QLineEdit* txtNodes = nullptr;
    QLineEdit* txtSlabs = nullptr;
    QLineEdit* txtBeams = nullptr;
    QLineEdit* TxtSecType = nullptr;
    QLineEdit* txtSecTypeCol = nullptr;
    QLineEdit* txtLineloads = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
};

}  // namespace dorvek
