#pragma once
// frmAbout, the About box shared by DORVEK-RC and Wexa_Beam; each program brings its own labels.
#include <QDialog>
#include <QPixmap>
#include <QString>
#include <array>

#include "common/prompt.h"

class QLabel;
class QPushButton;

namespace dorvek {

struct AboutLabels {
    QString Caption;      // window caption
    QPixmap Icon;         // picIcon
    QString Title;        // lblTitle
    QString Version;      // lblVersion
    QString Description;  // lblDescription
    std::array<QString, 6> Developers;  // the labels of the frame " ผู้พัฒนา "
    QString Note;         // the label of the frame " หมายเหตุ "
    QString Warning;      // the label of the frame " คำเตือน "
};

inline constexpr const char* kMsgNoSysInfo = "System Information Is Unavailable At This Time";

// Modal. "&ออก" closes the box; "&ข้อมูลระบบ..." would start the system-information
// program, which this platform does not have: it says so and the box stays open.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    frmAbout(const AboutLabels& labels, Prompt& prompt, QWidget* parent = nullptr);

    void StartSysInfo();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    Prompt& prompt_;
    QLabel* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;
};

}  // namespace dorvek
