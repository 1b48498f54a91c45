#pragma once
// frmAbout, the About box shared by DORVEK-RC and Wexa_Beam; each program brings its own labels.
#include <QDialog>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <array>
#include <vector>

#include "common/prompt.h"

class QLabel;
class QPushButton;

namespace dorvek {

// A label of its own under the description.
struct AboutLine {
    QString Name;  // its object name
    QString Text;
    bool Bold = false;
};

// What a box shows; a label or frame left empty is not shown.
struct AboutLabels {
    QString Caption;      // window caption
    QPixmap Icon;         // picIcon
    QString Title;        // lblTitle
    QString TitleFace;    // its face and size in points; none: the box's font half again as large
    double TitlePoints = 0;
    QString Version;      // lblVersion
    QString Description;  // lblDescription
    std::vector<AboutLine> Lines;
    std::array<QString, 6> Developers;  // the labels of the frame " ผู้พัฒนา "
    QString Note;         // the label of the frame " หมายเหตุ "
    QString Warning;      // the label of the frame " คำเตือน "
    QString OkCaption = QStringLiteral("&ออก");
    QString SysInfoCaption = QStringLiteral("&ข้อมูลระบบ...");
    QSize ClientTwips;    // the client area when given, else what the contents need
};

inline constexpr const char* kMsgNoSysInfo = "System Information Is Unavailable At This Time";

// Modal. cmdOK (Enter or Esc) closes the box; cmdSysInfo would start the
// system-information program, which this platform does not have: it says so and the box
// stays open.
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
