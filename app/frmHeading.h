#pragma once
// frmHeading, the heading dialog: project, engineer and floor names shown by the printed reports.
#include <QDialog>

#include "model/project.h"

class QLineEdit;
class QPushButton;

namespace dorvek {

// Modal: shows the three texts without their padding blanks; OK stores them cut or
// blank-padded to their fixed lengths (80, 40, 40) and closes with Accepted; Cancel
// changes nothing. Counts and ResultsValid are untouched.
class frmHeading : public QDialog {
    Q_OBJECT
public:
    frmHeading(Project& project, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void cmdOK_Click();
    void cmdCancel_Click();

    Project& project_;
    QLineEdit* txtProject = nullptr;
    QLineEdit* txtEngineer = nullptr;
    QLineEdit* txtLayer = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
};

}  // namespace dorvek
