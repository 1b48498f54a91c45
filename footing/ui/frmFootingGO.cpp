/*
 * Pages through the detail results of several spread footings of a project that it never changes.
 * The current footing number and the count are set once at load. Every showing of the window and
 * every step runs Form_Activate, which refills the result texts from ResultGF and redraws the
 * picture with GraphicGF for that number. Select asks for a number and jumps to it only when it
 * reads as valid. ShowFootingDetails is the entry point: it refuses with a message when there are
 * no details, otherwise it builds the viewer and either hands it to a callback or runs it modally.
 */
#include "footing/ui/frmFootingGO.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "common/ui/qtsurface.h"
#include "common/ui/windowutil.h"
#include "footing/drawings/spreadfigures.h"
#include "footing/shared/viewerstepping.h"
#include "footing/sheets/footingsheets.h"
#include "footing/spread/footingviewer.h"
#include "footing/ui/footingcontrols.h"

namespace dorvek {

using namespace footingui;

namespace {

QString text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

frmFootingGO::frmFootingGO(const Project& project, Prompt& prompt, PrintTarget& target, std::string hcdFileName,
                           QWidget* parent)
    : QDialog(parent), project_(project), prompt_(prompt), target_(target), hcdFileName_(std::move(hcdFileName)) {
    picture = detailWindow(this, "แบบรายละเอียดของฐานรากวางบนดิน", 11990, 8820);

    fmeResult = new QGroupBox(this);
    fmeResult->setObjectName(QStringLiteral("fmeResult"));
    // The controls go on the inner page that boldCaptionFrame returns; fmeResult itself carries
    // the caption set per footing.
    QWidget* page = boldCaptionFrame(fmeResult, twipsRect(0, 0, 5655, 8295));

    label(page, "ขนาดหน้าตัด", 360, 390);
    // Wider than the layout's 855 and moved right: "2.50 x 2.50" and the captions take more
    // room in this font.
    lblSize = valueLabel(page, "lblSize", twipsRect(1440, 360, 1095, 285));
    label(page, "m", 2595, 390);
    label(page, "ความหนา", 3240, 390);
    lblT = valueLabel(page, "lblT", twipsRect(3960, 360, 855, 285));
    label(page, "m", 4890, 390);
    rows = std::make_unique<StressRows>(page, 720, 360, 3600, "lblQa", "โมเมนต์ดัดที่หน้าตัดวิกฤต ");

    cmdExit = button(page, "cmdExit", "&ออก", twipsRect(120, 7800, 855, 375));
    cmdPrint = button(page, "cmdPrint", "&พิมพ์", twipsRect(1080, 7800, 855, 375));
    cmdSelect = button(page, "cmdSelect", "เ&ลือก", twipsRect(2040, 7800, 855, 375));
    cmdBack = button(page, "cmdBack", "<< &ย้อนกลับ", twipsRect(3240, 7800, 1095, 375));
    cmdNext = button(page, "cmdNext", "&ต่อไป >>", twipsRect(4440, 7800, 1095, 375));
    connect(cmdExit, &QPushButton::clicked, this, &frmFootingGO::cmdExit_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmFootingGO::cmdPrint_Click);
    connect(cmdSelect, &QPushButton::clicked, this, &frmFootingGO::cmdSelect_Click);
    connect(cmdBack, &QPushButton::clicked, this, &frmFootingGO::cmdBack_Click);
    connect(cmdNext, &QPushButton::clicked, this, &frmFootingGO::cmdNext_Click);
    Form_Load();
}

void frmFootingGO::Form_Load() {
    move(twipsToPixels(960), twipsToPixels(1200));
    // Footings are numbered from 1. The count is taken once here, so it stays the same while the
    // window is open.
    CurrentFooting = 1;
    FootingCount = ViewerFootingCount(project_);
}

void frmFootingGO::showEvent(QShowEvent* e) {
    // Each time the window is shown, the current footing is refilled and redrawn.
    QDialog::showEvent(e);
    Form_Activate();
}

void frmFootingGO::Form_Activate() {
    ResultGF(CurrentFooting);
    GraphicGF(CurrentFooting);
}

void frmFootingGO::ResultGF(int n) {
    // The qualifier calls the free function that builds the texts, not this member of the same
    // name.
    const FootingViewerTexts t = dorvek::ResultGF(project_, n);
    fmeResult->setTitle(text(t.Caption));
    lblSize->setText(text(t.Size));
    lblT->setText(text(t.T));
    rows->show(t.Rows);
}

void frmFootingGO::GraphicGF(int n) {
    // Fitted again before each drawing, so the image follows the current widget size.
    picture->fitImageToWidget();
    dorvek::GraphicGF(picture->surface(), project_, n);
    picture->update();
}

void frmFootingGO::cmdBack_Click() {
    // How the number steps at either end is decided by PreviousFooting and NextFooting; only Next
    // is given the count.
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
    // A text that does not read as a footing number in range leaves the current footing as it was
    // and shows the error.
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

void frmFootingGO::CloseFootingView() { close(); }

void ShowFootingDetails(const Project& p, Prompt& prompt, PrintTarget& target, const std::string& hcdFileName,
                        QWidget* parent, const std::function<void(QDialog&)>& show) {
    // Without details the viewer is never built, and only the error is shown.
    if (!HasFootingDetails(p)) {
        prompt.message(kMsgRunFirst, kTitleError, MsgIcon::Critical);
        return;
    }
    // The viewer is local and is destroyed when this function returns, so a `show` callback must
    // finish with it before it returns.
    frmFootingGO viewer(p, prompt, target, hcdFileName, parent);
    if (show) show(viewer);
    else viewer.exec();
}

}  // namespace dorvek
