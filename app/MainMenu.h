#pragma once
// MainMenu, the DORVEK-RC main window: the plan canvas, the menus and toolbar built from
// the command table, the file commands and the view commands.
#include <QCursor>
#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QVector>
#include <memory>
#include <string>
#include <vector>

#include "app/commands.h"
#include "model/project.h"
#include "model/projectfiles.h"
#include "plan/slabpick.h"
#include "plan/view.h"

class QActionGroup;
class QDialog;
class QLabel;
class QMenu;
class QScrollBar;
class QStatusBar;
class QWindow;

namespace dorvek {

class PrintTarget;
class Prompt;
class StepDesignSheet;
class SurfaceCanvas;
class WrappingToolBar;
enum class BeamAssistant;
enum class ReportId;

inline constexpr const char* kCaptionStart = "DORVEK-RC เวอร์ชัน 0.9";
inline constexpr const char* kCaptionFilePrefix = "DORVEK-RC version 0.9 : ";
inline constexpr const char* kFilterProject = "Data File (*.hcd)|*.hcd";
inline constexpr const char* kFilterParameterSave = "Default Data (*.dft)|*.dft";
inline constexpr const char* kFilterParameterOpen = "Default Data  (*.dft)|*.dft";
inline constexpr const char* kAskSaveOnExit = "บันทึกแฟ้มข้อมูล?";
inline constexpr const char* kTitleExit = "ออกจากโปรแกรม";
inline constexpr const char* kAskSaveOnNew = "บันทึกแฟ้มข้อมูลเก่า?";
inline constexpr const char* kTitleNew = "สร้างแฟ้มใหม่";

// The DORVEK-RC main window: the plan canvas with its scroll bars, the menus, the toolbar
// and the status bar. Every message and file dialog goes through `prompt`.
class MainMenu : public QMainWindow {
    Q_OBJECT
public:
    // `programFolder`: where Default.dft is read from; the program's own folder when empty.
    MainMenu(Project& project, Prompt& prompt, QWidget* parent = nullptr, const QString& programFolder = QString());
    ~MainMenu() override;

    Project& project() { return project_; }
    Prompt& prompt() { return prompt_; }
    PlanViewState& view() { return view_; }
    const ProjectFileNames& fileNames() const { return fileNames_; }
    // The project file the model in hand was opened from or saved to; empty from start-up
    // and after New until the next Save, while the file names still hold the last file
    // for the report headers and the next Save. Printouts written as PDFs are named after
    // it, or after the project's name while it is empty.
    const std::string& projectFile() const { return projectFile_; }
    const std::string& DftFileName() const { return dftFileName_; }
    // Full redraws done so far (the plan is redrawn only on its occasions).
    int redrawCount() const { return redrawCount_; }

    // The full redraw: world window, clear, grid, origin mark and the current view's layers.
    void Form_Activate();
    void Form_MouseMove(double x, double y);

    // File commands. New and Save return whether they went through (a cancelled dialog
    // or a failed write returns false with nothing changed).
    bool New_Project();
    void Open_File();
    bool Save_File();
    void SaveParameterFile();
    void OpenParameterFile();

    void ZoomIn();
    void ZoomOut();
    void ShowNormalView();
    // Selects a plan view: presses its toolbar button, sets PlanView and redraws.
    void ShowPlanView(PlanViewKind planView);
    // Sets FootingKind and shows the one run-with-footings window (modeless).
    void SolveWithFootings(FootingType kind);
    // Shows the beam diagram window (modeless); an open one is brought to the front.
    void ShowBeamDiagrams();

    // The one-cap designer (Footing item 2 and "PileFooting"), modal: one window for the
    // program run, so that what it keeps shows again at the next opening.
    void ShowPileCapDesigner();
    QDialog* pileCapDesigner() const { return pileCapDesigner_; }

    // The slab editor, modal; its assistant button switches slab-corner picking on.
    void ShowSlabEditor();
    // A press on the plan (x, y in plan metres): while slab-corner picking is on it picks
    // the next slab, and shows the slab editor again when picking ends.
    void Form_MouseDown(Qt::MouseButton button, double x, double y);
    const SlabPicker& slabPicker() const { return slabPick_; }
    // The beam-line editor, modal; when it was closed for an assistant, the assistant runs
    // and the editor is shown again, until it is closed otherwise.
    void ShowBeamEditor();
    // The assistants of the beam-line editor: all lines at once, or one at a time on the
    // plan; each shows the editor again when it ends.
    void CheckBeamConnectContinue();
    void CheckBeamConnect();

    // The beam-crossing status editor, modeless (one at a time); its assistant button
    // hands over to the beam check view.
    void ShowNodeStatusEditor();
    // The beam check view, modal; its close button shows the status editor again,
    // modally, whose assistant button shows the view again, until one is closed otherwise.
    void ShowBeamCheck();
    // Clears the plan and draws it for checking beam line CheckBeamNo (the beam check
    // view calls it for the line it shows); the next redraw brings the plan back.
    void PlotBeamCheck(int16_t CheckBeamNo);

    // Runs a command of the table: its guard, then its plan view and its action.
    void runCommand(CommandId id);
    // The toolbar's handler: the command of the button with this key (compared exactly).
    void tbrMain_ButtonClick(const QString& key);
    // Replaces what a command does once its guard has passed (tests watch commands so).
    void setCommandAction(CommandId id, Command::Action action);

    // A modal window of the program: shown, then the plan redrawn once it has closed.
    void showModal(QDialog& dialog);
    // A modeless window of the program (closed with the main window).
    void showModeless(QWidget* window);
    // Brings an open modeless window to the front; false when it is not open.
    static bool raiseIfOpen(QWidget* window);

    // The print menus: each report a print job of its own on the print target.
    void printReports(const std::vector<ReportId>& reports);
    // Where printouts go: the default printer, or PDF files without one (tests put a
    // recording target here).
    PrintTarget& printTarget();
    void setPrintTarget(std::unique_ptr<PrintTarget> target);
    // The slab and beam results tables, modal or modeless; while one is open modeless,
    // asking for it again only brings it to the front.
    void ShowSlabResults(bool modeless);
    void ShowBeamResults(bool modeless);
    // The program's step-by-step slab sheet, which the slab results table shows.
    StepDesignSheet& stepSheet() { return *stepSheet_; }

    // Closes every other window of the program and this one, without a question: the
    // program ends.
    void EndProgram();

    // Item `index` of a menu by its name ("mnuFile", "ColumnChoice", "GraphicPrint" ...);
    // null for a separator or an unknown item.
    QAction* menuItem(const QString& menu, int index) const;
    // Toolbar button by key.
    QAction* button(const QString& key) const { return buttons_.value(key); }
    // Keys of the toolbar, left to right, with "|" for each separator.
    QStringList toolbarLayout() const;

    SurfaceCanvas* canvas = nullptr;
    QScrollBar* hsbMain = nullptr;
    QScrollBar* vsbMain = nullptr;
    QStatusBar* stbMain = nullptr;
    QLabel* stbPanel1 = nullptr;
    WrappingToolBar* tbrMain = nullptr;
    QActionGroup* planViewGroup = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Form_Load();
    void Form_Resize();
    // True when the window may close for good (after the question and a save if asked).
    bool Form_Unload();
    void buildMenus();
    void buildToolbar();
    void buildCanvas();
    void setScrollBars();
    void hsbMain_Change(int value);
    void vsbMain_Change(int qtValue);
    void readDefaultParameters();
    void setFileCaption();

    // Whether a command's guard lets it act; shows the message when it does not.
    bool guardPasses(Guard guard);
    const Command* commandOfKey(const QString& key) const;
    void pressPlanViewButton(PlanViewKind planView);
    // Shows the beam-line editor once; the assistant it was closed for.
    BeamAssistant showBeamEditorOnce();
    // Runs the assistants the editor asks for, showing it again after each.
    void runBeamAssistants(BeamAssistant next);

    Project& project_;
    Prompt& prompt_;
    QString programFolder_;
    PlanViewState view_;
    ProjectFileNames fileNames_;
    std::string projectFile_;
    // Each kind of file offers the last one of its kind the file dialog returned.
    std::string projectDialogName_;
    std::string parameterDialogName_;
    std::string dftFileName_;
    std::vector<Command> commands_;
    QMap<QString, QVector<QAction*>> menuItems_;
    QMap<QString, QAction*> buttons_;
    QStringList toolbarLayout_;
    QPointer<QWidget> solveAll_;
    QPointer<QWidget> beamDiagrams_;
    QPointer<QWidget> nodeStatus_;
    QDialog* pileCapDesigner_ = nullptr;  // a child of the window, made at its first opening
    bool redrawing_ = false;
    bool resizeRedrawPending_ = false;
    QSize drawnCanvasSize_;  // the canvas size of the last redraw, px
    int aspectRequested_ = -1;  // outer width asked for by the 4:3 rule, px
    bool shownOnce_ = false;
    bool endingProgram_ = false;
    int redrawCount_ = 0;
    QCursor handCursor_;
    SlabPicker slabPick_;
    std::unique_ptr<PrintTarget> printTarget_;
    QPointer<QWidget> resSlabs_;
    QPointer<QWidget> resBeams_;
    // Its slab number lives as long as the program.
    std::unique_ptr<StepDesignSheet> stepSheet_;
};

}  // namespace dorvek
