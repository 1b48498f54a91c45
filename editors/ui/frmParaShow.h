#pragma once
// The design constants display: the constants the last run worked with, read only.
#include <QDialog>

#include "model/project.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace dorvek {

class frmParaShow : public QDialog {
    Q_OBJECT
public:
    // Shows `project`'s constants as they stand; the caller opens it only while the
    // results are valid.
    explicit frmParaShow(Project& project, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Form_Load();
    void cmdOK_Click();

    Project& project_;
    QLineEdit *txtfcu = nullptr, *txtfc = nullptr, *txtn = nullptr;
    QLineEdit *txtfyRB = nullptr, *txtfsRB = nullptr, *txtkRB = nullptr, *txtjRB = nullptr, *txtRRB = nullptr;
    QLineEdit *txtfyDB = nullptr, *txtfsDB = nullptr, *txtkDB = nullptr, *txtjDB = nullptr, *txtRDB = nullptr;
    QLabel *lblVcb = nullptr, *lblVcp = nullptr;
    QPushButton* cmdOK = nullptr;
};

}  // namespace dorvek
