#pragma once
// Wexa_Beam's main window: the drawing of the beam in metres, the toolbar that drives
// the program, the pointer position and hints in the status bar, and the three modes
// (normal, uniform load, point load) with the span under the pointer outlined.
#include <QActionGroup>
#include <QCursor>
#include <QLabel>
#include <QMainWindow>
#include <QMap>
#include <QStatusBar>
#include <QToolBar>
#include <functional>
#include <memory>

#include "beamcalc/beammodel.h"
#include "beamcalc/drawframe.h"
#include "common/prompt.h"

class QDialog;

namespace dorvek {
class SurfaceCanvas;
}

namespace dorvek::beam {

inline constexpr const char* kMainCaption = " Wexa_Beam version 1.10  : ซอฟต์แวร์สำหรับช่วยวิเคราะห์โครงสร้างคาน";
inline constexpr const char* kPointerPrefix = "พิกัดแนวราบ = ";
inline constexpr const char* kHintPickSpan = "คลิกเมาส์ที่ช่วงคานที่จะใส่น้ำหนักบรรทุก";

enum class BeamMode { Normal, UniformLoad, PointLoad };

class MainMenu : public QMainWindow {
    Q_OBJECT
public:
    // `programFolder`: where the load-mode pointers are read from; the program's own
    // folder when empty.
    MainMenu(Varibles& v, Prompt& prompt, QWidget* parent = nullptr, const QString& programFolder = QString());

    Varibles& model() { return v_; }
    BeamMode mode() const { return mode_; }
    bool NormalMode() const { return mode_ == BeamMode::Normal; }
    bool UniformLoadMode() const { return mode_ == BeamMode::UniformLoad; }
    bool PointLoadMode() const { return mode_ == BeamMode::PointLoad; }
    // x of the ends of every span in use, as the last beam drawing left them.
    const SpanEnds& spanEnds() const { return ends_; }
    int redrawCount() const { return redrawCount_; }

    // The full redraw from the model and the results.
    void Form_Activate();
    void Toolbar1_ButtonClick(const QString& key);
    // Pointer events in the drawing frame (m).
    void Form_MouseMove(double x, double y);
    void Form_MouseDown(double x, double y);
    void DefaultMouse();

    // Toolbar button by key; keys left to right with "|" for each separator.
    QAction* button(const QString& key) const { return buttons_.value(key); }
    QStringList toolbarLayout() const { return toolbarLayout_; }

    // The load dialogs: shown modally for the picked span on a click on the beam in a
    // load mode; the window redraws when they return.
    std::function<void(BeamMode mode, int span)> showLoadDialog;
    // The beam-shape dialog of "New" (the real one unless a test puts its own).
    std::function<void()> showBeamDialog;

    SurfaceCanvas* canvas = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QStatusBar* stbMain = nullptr;
    QLabel* stbPanel1 = nullptr;
    QLabel* stbPanel2 = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void Form_Load();
    void Form_Resize();
    void buildToolbar();
    void pressNoActive();
    // The screen the window shows on, for the frame's proportions (pixels).
    QSize screenSize() const;
    // The pointer of a load mode, read from its file beside the program; the standard
    // arrow when the file is missing or unreadable.
    QCursor loadCursor(const char* file) const;
    // Metres in the frame of the pixels about the beam's axis that are always on its row.
    double pickHalfBand() const;
    void showBeamShape();
    void showLoads(BeamMode mode, int span);
    // Shows a window made by `make` modally, then redraws.
    void showModal(const std::function<std::unique_ptr<QDialog>()>& make);

    Varibles& v_;
    Prompt& prompt_;
    QString programFolder_;
    BeamMode mode_ = BeamMode::Normal;
    SpanEnds ends_;
    QMap<QString, QAction*> buttons_;
    QStringList toolbarLayout_;
    QActionGroup* modeGroup_ = nullptr;
    bool redrawing_ = false;
    bool shownOnce_ = false;
    int redrawCount_ = 0;
};

}  // namespace dorvek::beam
