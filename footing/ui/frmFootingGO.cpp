#include "footing/ui/frmFootingGO.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "common/ui/qtsurface.h"
#include "common/ui/windowutil.h"
#include "footing/footingsheets.h"
#include "footing/footingviewer.h"
#include "footing/ui/footingcontrols.h"

namespace dorvek {

using namespace footingui;

namespace {

// A row of the upper part: caption at 360, value at 3600 (1215 wide), unit after it.
QLabel* upperRow(QWidget* frame, int top, const char* caption, const char* name, const char* unit) {
    label(frame, caption, 360, top + 30);
    QLabel* value = valueLabel(frame, name, twipsRect(3600, top, 1215, 285));
    label(frame, unit, 4890, top + 30);
    return value;
}

QString text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

frmFootingGO::frmFootingGO(Project& project, Prompt& prompt, PrintTarget& target, std::string hcdFileName,
                           QWidget* parent)
    : QDialog(parent), project_(project), prompt_(prompt), target_(target), hcdFileName_(std::move(hcdFileName)) {
    setWindowTitle(q("แบบรายละเอียดของฐานรากวางบนดิน"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(twipsToPixels(11990), twipsToPixels(8820));
    useLayoutFont(this);

    picture = new SurfaceCanvas(this);
    picture->setObjectName(QStringLiteral("picture"));
    picture->setGeometry(rect());

    fmeResult = new QGroupBox(this);
    fmeResult->setObjectName(QStringLiteral("fmeResult"));
    fmeResult->setGeometry(twipsRect(0, 0, 5655, 8295));
    fmeResult->setAutoFillBackground(true);
    // Only the caption is large and bold; its rows keep the window's font.
    QFont plain = font();
    plain.setBold(false);
    plain.setPointSizeF(font().pointSizeF());
    QFont bold = plain;
    bold.setPointSize(12);
    bold.setBold(true);
    fmeResult->setFont(bold);
    auto* rows = new QWidget(fmeResult);
    rows->setGeometry(twipsRect(0, 0, 5655, 8295));
    rows->setFont(plain);

    label(rows, "ขนาดหน้าตัด", 360, 390);
    // Wider than the layout's 855 and moved right: "2.50 x 2.50" and the captions take more
    // room in this font.
    lblSize = valueLabel(rows, "lblSize", twipsRect(1440, 360, 1095, 285));
    label(rows, "m", 2595, 390);
    label(rows, "ความหนา", 3240, 390);
    lblT = valueLabel(rows, "lblT", twipsRect(3960, 360, 855, 285));
    label(rows, "m", 4890, 390);
    lblQa = upperRow(rows, 720, "หน่วยแรงแบกทานที่ยอมให้ของดิน", "lblQa", "T/sq.m");
    lblQp = upperRow(rows, 1080, "หน่วยแรงแบกทานที่เกิดขึ้น", "lblQp", "T/sq.m");
    lblVcp = upperRow(rows, 1440, "หน่วยแรงเฉือนแบบเจาะทะลุที่ยอมให้", "lblVcp", "ksc");
    lblVp = upperRow(rows, 1800, "หน่วยแรงเฉือนแบบเจาะทะลุที่หน้าตัดวิกฤต", "lblVp", "ksc");
    lblVcb = upperRow(rows, 2160, "หน่วยแรงเฉือนแบบคานที่ยอมให้", "lblVcb", "ksc");
    rowsX = std::make_unique<DirectionRows>(rows, "X", twipsRect(120, 2520, 5415, 2535),
                                            "โมเมนต์ดัดที่หน้าตัดวิกฤต ");
    rowsY = std::make_unique<DirectionRows>(rows, "Y", twipsRect(120, 5160, 5415, 2535));

    cmdExit = button(rows, "cmdExit", "&ออก", twipsRect(120, 7800, 855, 375));
    cmdPrint = button(rows, "cmdPrint", "&พิมพ์", twipsRect(1080, 7800, 855, 375));
    cmdSelect = button(rows, "cmdSelect", "เ&ลือก", twipsRect(2040, 7800, 855, 375));
    cmdBack = button(rows, "cmdBack", "<< &ย้อนกลับ", twipsRect(3240, 7800, 1095, 375));
    cmdNext = button(rows, "cmdNext", "&ต่อไป >>", twipsRect(4440, 7800, 1095, 375));
    connect(cmdExit, &QPushButton::clicked, this, &frmFootingGO::cmdExit_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmFootingGO::cmdPrint_Click);
    connect(cmdSelect, &QPushButton::clicked, this, &frmFootingGO::cmdSelect_Click);
    connect(cmdBack, &QPushButton::clicked, this, &frmFootingGO::cmdBack_Click);
    connect(cmdNext, &QPushButton::clicked, this, &frmFootingGO::cmdNext_Click);
    Form_Load();
}

void frmFootingGO::Form_Load() {
    move(twipsToPixels(960), twipsToPixels(1200));
    CurrentFooting = 1;
    FootingCount = ViewerFootingCount(project_);
}

void frmFootingGO::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Form_Activate();
}

void frmFootingGO::Form_Activate() {
    ResultGF(CurrentFooting);
    GraphicGF(CurrentFooting);
}

void frmFootingGO::ResultGF(int n) {
    const FootingViewerTexts t = dorvek::ResultGF(project_, n);
    fmeResult->setTitle(text(t.Caption));
    lblSize->setText(text(t.Size));
    lblT->setText(text(t.T));
    lblQa->setText(text(t.Qa));
    lblQp->setText(text(t.Qp));
    lblVcp->setText(text(t.Vcp));
    lblVp->setText(text(t.Vp));
    lblVcb->setText(text(t.Vcb));
    rowsX->show(t.X);
    rowsY->show(t.Y);
}

void frmFootingGO::GraphicGF(int n) {
    picture->fitImageToWidget();
    dorvek::GraphicGF(picture->surface(), project_, n);
    picture->update();
}

void frmFootingGO::cmdBack_Click() {
    CurrentFooting = PreviousFooting(CurrentFooting);
    Form_Activate();
}

void frmFootingGO::cmdNext_Click() {
    CurrentFooting = NextFooting(CurrentFooting, FootingCount);
    Form_Activate();
}

void frmFootingGO::cmdSelect_Click() {
    const std::optional<std::string> answer = prompt_.input(
        SelectFootingPrompt(FootingCount), kTitleSelectFooting, SelectFootingDefault(CurrentFooting, FootingCount));
    if (!answer) return;  // cancelled: the footing stays
    const std::optional<int> n = ReadSelectedFooting(*answer, FootingCount);
    if (!n) {
        prompt_.message(kMsgBadInput, kTitleError, MsgIcon::Critical);
        return;
    }
    CurrentFooting = *n;
    Form_Activate();
}

void frmFootingGO::cmdPrint_Click() {
    PrintPrintouts({&FootingHeadingPrintout()}, project_, hcdFileName_, target_, prompt_);
}

void frmFootingGO::cmdExit_Click() { accept(); }

void ShowFootingDetails(Project& p, Prompt& prompt, PrintTarget& target, const std::string& hcdFileName,
                        QWidget* parent, const std::function<void(QDialog&)>& show) {
    if (!HasFootingDetails(p)) {
        prompt.message(kMsgRunFirst, kTitleError, MsgIcon::Critical);
        return;
    }
    frmFootingGO viewer(p, prompt, target, hcdFileName, parent);
    if (show) show(viewer);
    else viewer.exec();
}

}  // namespace dorvek
