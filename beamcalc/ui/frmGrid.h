#pragma once
// Wexa_Beam's grid-style window: no grid, dots or lines behind the beam. OK stores the
// style chosen; closing it any other way stores nothing.
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "beamcalc/beammodel.h"

namespace dorvek::beam {

inline constexpr const char* kGridCaption = "ตารางกริด";

class frmGrid : public QDialog {
    Q_OBJECT
public:
    explicit frmGrid(Varibles& v, QWidget* parent = nullptr);

    void cmdOK_Click();

    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 3> optGrid{};  // the index is the style it stands for
    QPushButton* cmdOK = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Form_Load();

    Varibles& v_;
};

}  // namespace dorvek::beam
