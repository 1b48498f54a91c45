#pragma once
// frmGrid, the grid dialog: the plan grid in dots or in lines.
#include <QDialog>
#include <cstdint>

class QRadioButton;
class QPushButton;

namespace dorvek {

// Modal: OK sets GridStyle to 0 when the dots option is chosen, otherwise 1, and closes
// with Accepted. There is no Cancel button; closing the window changes nothing.
class frmGrid : public QDialog {
    Q_OBJECT
public:
    frmGrid(uint8_t& GridStyle, QWidget* parent = nullptr);

private:
    void cmdOK_Click();

    uint8_t& GridStyle_;
    QRadioButton* optGrid[2] = {nullptr, nullptr};  // 0 dots, 1 lines
    QPushButton* cmdOK = nullptr;
};

}  // namespace dorvek
