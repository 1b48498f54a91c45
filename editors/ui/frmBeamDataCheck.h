#pragma once
// The beam check view: one beam line at a time drawn to scale over the whole window,
// with the count of its supports in a hint; Next and Select change the line, and in edit
// mode the hand pointer turns a node carrying a crossing line into a support. The main
// window's plan shows the same line highlighted. Opened modally by the status editor's
// assistant button; its close button shows that editor again.
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "common/prompt.h"
#include "editors/beamcheck.h"
#include "model/project.h"

namespace dorvek {

class SurfaceCanvas;

inline constexpr const char* kCaptionBeamCheckClose = "ออก";
inline constexpr const char* kCaptionBeamCheckEdit = "แก้ไข";
inline constexpr const char* kCaptionBeamCheckSelect = "เลือก";
inline constexpr const char* kCaptionBeamCheckNext = "ถัดไป";

class frmBeamDataCheck : public QDialog {
    Q_OBJECT
public:
    // `plotBeamCheck` draws the main window's plan for checking the given beam line.
    frmBeamDataCheck(Project& project, Prompt& prompt, std::function<void(int16_t)> plotBeamCheck,
                     QWidget* parent = nullptr);

    // False when there is nothing the view can show: no beam lines, or a line that
    // cannot be built (its message has been shown). The status editor comes back then.
    bool loaded() const { return loaded_; }
    // Closed by its close button (or not loaded): the status editor is to be shown again.
    bool editorRequested() const { return editorRequested_; }

    int16_t CheckBeamNo = 1;
    bool EditMode = false;
    const BeamCheckFrame& frame() const { return frame_; }
    const BeamCheckPlot& plot() const { return plot_; }
    SurfaceCanvas* canvas() const { return canvas_; }
    // The window's client size for a frame: its width, and three quarters of it high, px.
    static QSize clientSize(const BeamCheckFrame& f);

    void Form_Load();
    void Form_Activate();
    // The pointer at (x, y) m over the drawing.
    void Form_MouseMove(double x, double y);
    void cmdOK_Click();
    void cmdEdit_Click();
    void cmdNext_Click();
    void cmdSelect_Click();

    QPushButton* cmdOK = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdNext = nullptr;
    QLabel* lblHint = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    // The activation's work; raises RunError when the line cannot be shown.
    void showLine();
    // lblHint shows the hint of the last drawing in its colour.
    void showHint();
    // Section type, section text and caption of the line CheckBeamNo.
    void setCaption();

    Project& project_;
    Prompt& prompt_;
    std::function<void(int16_t)> plotBeamCheck_;
    SurfaceCanvas* canvas_ = nullptr;
    QCursor hand_;
    BeamCheckFrame frame_;
    BeamCheckPlot plot_;
    bool loaded_ = false;
    bool shown_ = false;  // a line has been drawn
    bool activatedOnce_ = false;
    bool editorRequested_ = false;
    // The node position the pointer was on at its last movement (0: none): the question
    // is asked once on arriving at a node, again only after leaving it.
    int onNode_ = 0;
};

}  // namespace dorvek
