#pragma once
// The model-size dialog: the six model counts, and resizing the model tables to them.
#include <QDialog>
#include <array>
#include <cstdint>
#include <string_view>

#include "common/prompt.h"
#include "model/project.h"
#include "plan/view.h"

class QLineEdit;
class QPushButton;

namespace dorvek {

// Counts as entered: whole numbers (halves to even), not yet limited to 16 bits; a text
// whose number is too large to read is an infinity of its sign.
struct ModelCounts {
    double Nodes = 0;
    double Slabs = 0;
    double Beams = 0;
    double BeamSecTypes = 0;
    double ColSecTypes = 0;
    double LineLoads = 0;
};

// The entered value of a count box: the leading number of the text, rounded halves to even.
// Never fails: typing must not stop the dialog.
double ReadCount(std::string_view text);

enum class ModelSizeVerdict { Accept, TooFewNodes, BadCount };
// The check at OK: fewer than 2 nodes first, then any count beyond 16 bits, a negative
// slab or wall-load count, or fewer than one beam or section type.
ModelSizeVerdict CheckModelCounts(const ModelCounts& c);

// Sets the counts and resizes the model tables to them, keeping the records that still
// fit and zero-filling new ones; clears ResultsValid. `c` must pass CheckModelCounts.
void ApplyModelCounts(Project& p, const ModelCounts& c);

inline constexpr const char* kMsgTooFewNodes = "จุดต่อ ต้องมีอย่างน้อย 2 จุดต่อ";
inline constexpr const char* kMsgTooFewBeams = "คาน ต้องมีอย่างน้อย 1 คาน";
inline constexpr const char* kMsgTooFewBeamSections = "หน้าตัดคาน ต้องมีอย่างน้อย 1 หน้าตัด";
inline constexpr const char* kMsgTooFewColumnSections = "หน้าตัดเสา ต้องมีอย่างน้อย 1 หน้าตัด";

// Modal: on OK the counts and tables change, ResultsValid is cleared and PlanView becomes
// 1 (the whole plan); the dialog then closes with Accepted. Cancel changes nothing.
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
