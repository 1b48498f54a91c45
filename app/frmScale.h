#pragma once
// frmScale, the display-frame dialog: the frame from which the plan window and the normal window
// are derived.
#include <QDialog>

#include "common/prompt.h"
#include "plan/frame_rules.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace dorvek {

// Modal: OK reads the left, right and bottom edges, derives the top by the 4:3 rule and
// sets DisplayFrame, and ViewWindow and NormalWindow to the frame with one metre added
// below and above; then closes with Accepted. A frame the plan window cannot show is
// refused with the bad-input message and the dialog stays open. Cancel changes nothing.
class frmScale : public QDialog {
    Q_OBJECT
public:
    frmScale(WindowEdges& DisplayFrame, WindowEdges& ViewWindow, WindowEdges& NormalWindow,
             Prompt& prompt, QWidget* parent = nullptr);

private:
    void cmdOK_Click();
    void cmdCancel_Click();

    WindowEdges& DisplayFrame_;
    WindowEdges& ViewWindow_;
    WindowEdges& NormalWindow_;
    Prompt& prompt_;
    QLineEdit* txtXL = nullptr;
    QLineEdit* txtXR = nullptr;
    QLineEdit* txtYB = nullptr;
    QLabel* lblYT = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
};

}  // namespace dorvek
