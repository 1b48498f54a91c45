#include "app/MainMenu.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "app/frmAboutDorvek.h"
#include "app/wraptoolbar.h"
#include "common/ui/handcursor.h"
#include "app/toolbaricons.h"
#include "editors/ui/frmBeamDataCheck.h"
#include "editors/ui/frmBeams.h"
#include "editors/ui/frmNodeStatus.h"
#include "editors/ui/frmSlabs.h"
#include "plan/beamassist.h"
#include "common/numtext.h"
#include "common/print_target.h"
#include "common/prompt.h"
#include "common/trap.h"
#include "common/ui/qtprint.h"
#include "common/ui/qtsurface.h"
#include "common/ui/windowutil.h"
#include "footing/ui/footingstep.h"
#include "footing/ui/frmFootingPN.h"
#include "model/paramfile.h"
#include "plan/layers.h"
#include "plan/redraw.h"
#include "results/ui/frmResBeams.h"
#include "results/ui/frmResSlabs.h"
#include "results/ui/frmBeamAandD.h"
#include "results/ui/frmStepDesign.h"
#include "results/menu_printouts.h"
#include "solver/ui/frmSolve.h"

namespace dorvek {

namespace {

QString q(const char* utf8) { return QString::fromUtf8(utf8); }

// The name the project file dialog offers after `chosen`: the set's heading file.
std::string ProjectDialogName(const std::string& chosen) {
    return MakeProjectFileNames(NormaliseProjectPath(chosen)).HcdFileName;
}

}  // namespace

MainMenu::MainMenu(Project& project, Prompt& prompt, QWidget* parent, const QString& programFolder)
    : QMainWindow(parent),
      project_(project),
      prompt_(prompt),
      programFolder_(programFolder),
      commands_(MainCommands()),
      stepSheet_(std::make_unique<StepDesignSheet>(project, prompt)) {
    if (programFolder_.isEmpty()) programFolder_ = QCoreApplication::applicationDirPath();
    buildCanvas();
    buildMenus();
    buildToolbar();
    stbMain = statusBar();
    stbPanel1 = new QLabel(this);
    stbPanel1->setMinimumWidth(360);
    stbMain->addWidget(stbPanel1, 1);
    // Windows of the program that leave the main window open hand the focus back: redraw.
    new ReturnFromProgramWindow(this, [this] { Form_Activate(); });
    setWindowIcon(QIcon(DorvekIcon(64)));
    handCursor_ = HandCursor();
    Form_Load();

    // First size: 4:3 and well inside the screen.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int h = screen ? std::min(900, screen->availableGeometry().height() * 6 / 7) : 600;
    resize(h * 4 / 3, h);
}

// Out of line, where the step sheet and the print target are complete types.
MainMenu::~MainMenu() = default;

// ---- Start-up, redraw, resize, pointer, closing ----

void MainMenu::Form_Load() {
    view_ = StartUpViewState();
    setScrollBars();
    project_.change([](Model& m) { SetDefaultData(m); });
    readDefaultParameters();
    view_.SlabPickMode = false;
    setWindowTitle(q(kCaptionStart));
}

void MainMenu::readDefaultParameters() {
    const std::string path = (programFolder_ + QStringLiteral("/Default.dft")).toStdString();
    // The file is installed with the program and never written here; without it the
    // parameters stay zero until entered, and the user has to know that.
    ParameterBlock read;
    if (ReadParameterFile(path, read))
        project_.change([&](Model& m) { m.Parameters = read; });
    else
        prompt_.message(kMsgFileError, kTitleError, MsgIcon::Critical);
}

void MainMenu::buildCanvas() {
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    tbrMain = new WrappingToolBar(central);
    tbrMain->setObjectName(QStringLiteral("tbrMain"));
    column->addWidget(tbrMain);
    auto* rule = new QFrame(central);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    column->addWidget(rule);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    column->addLayout(grid, 1);
    canvas = new SurfaceCanvas(central);
    canvas->setMinimumSize(64, 48);
    hsbMain = new QScrollBar(Qt::Horizontal, central);
    vsbMain = new QScrollBar(Qt::Vertical, central);
    grid->addWidget(canvas, 0, 0);
    grid->addWidget(vsbMain, 0, 1);
    grid->addWidget(hsbMain, 1, 0);
    setCentralWidget(central);
    connect(canvas, &SurfaceCanvas::mouseMovedTo, this, &MainMenu::Form_MouseMove);
    canvas->installEventFilter(this);
    connect(canvas, &SurfaceCanvas::mousePressedAt, this, &MainMenu::Form_MouseDown);
    connect(hsbMain, &QScrollBar::valueChanged, this, &MainMenu::hsbMain_Change);
    connect(vsbMain, &QScrollBar::valueChanged, this, &MainMenu::vsbMain_Change);
}

void MainMenu::setScrollBars() {
    // The vertical bar has its high y at the top: Qt's minimum is at the top, so it runs
    // on the negated values.
    const QSignalBlocker bh(hsbMain), bv(vsbMain);
    hsbMain->setRange(view_.HScroll.Min, view_.HScroll.Max);
    hsbMain->setValue(view_.HScroll.Value);
    vsbMain->setRange(-view_.VScroll.Min, -view_.VScroll.Max);
    vsbMain->setValue(-view_.VScroll.Value);
}

void MainMenu::hsbMain_Change(int value) {
    if (PanHorizontal(view_, value)) Form_Activate();
}

void MainMenu::vsbMain_Change(int qtValue) {
    if (PanVertical(view_, -qtValue)) Form_Activate();
}

void MainMenu::Form_Activate() {
    // A layer's message box runs an event loop; nothing in it may start another redraw.
    if (redrawing_) return;
    struct Flag {
        bool& f;
        explicit Flag(bool& flag) : f(flag) { f = true; }
        ~Flag() { f = false; }
    } busy(redrawing_);
    canvas->fitImageToWidget();
    drawnCanvasSize_ = canvas->size();
    // Drawn to scale: the canvas's own proportions give the top of the window it shows.
    PlanViewState shown = view_;
    shown.ViewWindow = ShownWindow(view_.ViewWindow, drawnCanvasSize_.width(), drawnCanvasSize_.height());
    RedrawPlan(project_, shown, canvas->surface(), prompt_);
    ++redrawCount_;
    canvas->update();
}

void MainMenu::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (!shownOnce_) {
        shownOnce_ = true;
        Form_Activate();
    }
}

void MainMenu::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    Form_Resize();
}

void MainMenu::Form_Resize() {
    if (!isVisible() || isMinimized() || isMaximized() || isFullScreen()) return;
    const QRect outer = frameGeometry();
    const int wantWidth = static_cast<int>(std::lround(outer.height() * 4.0 / 3.0));
    if (outer.width() == wantWidth) {
        aspectRequested_ = -1;
    } else if (aspectRequested_ == wantWidth) {
        // Asked for this width already and got another: the window manager decides.
        aspectRequested_ = -1;
    } else {
        aspectRequested_ = wantWidth;
        resize(width() + wantWidth - outer.width(), height());
    }
}

bool MainMenu::eventFilter(QObject* watched, QEvent* e) {
    // A canvas of another size (resized, maximised, the toolbar wrapping anew) is redrawn
    // once its size has settled, so no picture of the old size stays in a corner.
    if (watched == canvas && e->type() == QEvent::Resize && shownOnce_ && !resizeRedrawPending_) {
        resizeRedrawPending_ = true;
        QTimer::singleShot(0, this, [this] {
            resizeRedrawPending_ = false;
            if (isVisible() && canvas->size() != drawnCanvasSize_) Form_Activate();
        });
    }
    return QMainWindow::eventFilter(watched, e);
}

void MainMenu::Form_MouseMove(double x, double y) {
    stbPanel1->setText(q("พิกัดแกน X = ") + QString::fromStdString(formatFixed(x, 1)) + q(" m") +
                       q("  พิกัดแกน Y = ") + QString::fromStdString(formatFixed(y, 1)) + q(" m"));
    if (view_.SlabPickMode)
        canvas->setCursor(handCursor_);
    else
        canvas->setCursor(Qt::ArrowCursor);
}

void MainMenu::closeEvent(QCloseEvent* e) {
    if (endingProgram_ || Form_Unload()) {
        e->accept();
        return;
    }
    e->ignore();
}

bool MainMenu::Form_Unload() {
    switch (prompt_.message(kAskSaveOnExit, kTitleExit, MsgIcon::None, MsgButtons::YesNoCancel)) {
        case MsgResult::Yes:
            // A cancelled or failed save keeps the window and the model.
            if (!Save_File()) return false;
            break;
        case MsgResult::No: break;
        default: return false;
    }
    EndProgram();
    return true;
}

void MainMenu::EndProgram() {
    if (endingProgram_) return;
    endingProgram_ = true;
    // No window may outlive the model it works on.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == this || !w->isVisible()) continue;
        w->close();
        if (w->isVisible()) w->hide();
    }
    close();
    QCoreApplication::quit();
}

// ---- Menus and toolbar, built from the command table ----

void MainMenu::buildMenus() {
    QMap<QString, QMenu*> menus;
    for (const MenuSpec& menuEntry : MainMenus()) {
        QMenu* menu = menuEntry.parent ? new QMenu(q(menuEntry.caption), this) : menuBar()->addMenu(q(menuEntry.caption));
        menu->setObjectName(q(menuEntry.name));
        menus.insert(q(menuEntry.name), menu);
    }
    // Items by menu and index; an index no command and no submenu takes is a separator.
    for (const MenuSpec& menuEntry : MainMenus()) {
        const QString name = q(menuEntry.name);
        QVector<QAction*> items(1, nullptr);
        for (const Command& c : commands_)
            if (c.menu && name == q(c.menu)) items.resize(std::max<qsizetype>(items.size(), c.index + 1));
        for (const MenuSpec& sub : MainMenus())
            if (sub.parent && name == q(sub.parent)) items.resize(std::max<qsizetype>(items.size(), sub.parentIndex + 1));
        menuItems_[name] = items;
    }
    for (const Command& c : commands_) {
        if (!c.menu) continue;
        auto* a = new QAction(q(c.caption), this);
        a->setObjectName(q(c.menu) + QString::number(c.index));
        a->setEnabled(c.enabled);
        if (c.shortcut) a->setShortcut(c.shortcut);
        const CommandId id = c.id;
        connect(a, &QAction::triggered, this, [this, id] { runCommand(id); });
        menuItems_[q(c.menu)][c.index] = a;
    }
    for (const MenuSpec& sub : MainMenus())
        if (sub.parent) menuItems_[q(sub.parent)][sub.parentIndex] = menus.value(q(sub.name))->menuAction();
    for (auto it = menuItems_.begin(); it != menuItems_.end(); ++it) {
        QMenu* menu = menus.value(it.key());
        for (int i = 1; i < it->size(); ++i) {
            if (QAction* a = it->at(i))
                menu->addAction(a);
            else
                menu->addSeparator();
        }
    }
}

QAction* MainMenu::menuItem(const QString& menu, int index) const {
    const auto it = menuItems_.find(menu);
    if (it == menuItems_.end() || index < 1 || index >= it->size()) return nullptr;
    return it->at(index);
}

void MainMenu::buildToolbar() {
    tbrMain->setIconSize(QSize(24, 24));
    planViewGroup = new QActionGroup(this);
    planViewGroup->setExclusive(true);
    for (const Command& c : commands_) {
        if (!c.key) continue;
        const QString key = q(c.key);
        if (c.groupStart) {
            tbrMain->addSeparator();
            toolbarLayout_ << QStringLiteral("|");
        }
        auto* a = new QAction(ToolbarIcon(key), q(c.tip), this);
        a->setObjectName(key);
        a->setToolTip(q(c.tip));
        a->setEnabled(c.enabled);
        if (c.view != PlanViewKind::None) {
            a->setCheckable(true);
            planViewGroup->addAction(a);
        }
        connect(a, &QAction::triggered, this, [this, key] { tbrMain_ButtonClick(key); });
        tbrMain->addAction(a);
        buttons_.insert(key, a);
        toolbarLayout_ << key;
    }
}

QStringList MainMenu::toolbarLayout() const { return toolbarLayout_; }

const Command* MainMenu::commandOfKey(const QString& key) const {
    for (const Command& c : commands_)
        if (c.key && key == q(c.key)) return &c;
    return nullptr;
}

void MainMenu::pressPlanViewButton(PlanViewKind planView) {
    if (planView == PlanViewKind::None) return;
    for (const Command& c : commands_)
        if (c.key && c.view == planView) buttons_.value(q(c.key))->setChecked(true);
}

void MainMenu::ShowPlanView(PlanViewKind planView) {
    pressPlanViewButton(planView);
    view_.PlanView = planView;
    Form_Activate();
}

bool MainMenu::guardPasses(Guard guard) {
    const bool passes = guard == Guard::None || project_.results().ResultsValid ||
                        (guard == Guard::Footings && project_.results().FootingDoneFlag);
    if (!passes) prompt_.message(kMsgRunFirst, kTitleError, MsgIcon::Critical);
    return passes;
}

void MainMenu::runCommand(CommandId id) {
    const auto it = std::find_if(commands_.begin(), commands_.end(), [id](const Command& c) { return c.id == id; });
    if (it == commands_.end()) return;
    // A copy: the action may change the rows while it runs.
    const Command c = *it;
    if (!guardPasses(c.guard)) {
        if (c.refusedShowsWholePlan) ShowPlanView(PlanViewKind::All);
        return;
    }
    // The commands own their failure paths; whatever still escapes one ends here, with
    // the message of incomplete data, and never in the window system's event loop.
    trapped(prompt_, kMsgRunFailed, [&] {
        if (c.view != PlanViewKind::None) ShowPlanView(c.view);
        if (c.action) c.action(*this);
    });
}

void MainMenu::tbrMain_ButtonClick(const QString& key) {
    if (const Command* c = commandOfKey(key)) runCommand(c->id);
}

void MainMenu::setCommandAction(CommandId id, Command::Action action) {
    for (Command& c : commands_)
        if (c.id == id) c.action = action;
}

void MainMenu::setPrintTarget(std::unique_ptr<PrintTarget> target) { printTarget_ = std::move(target); }

PrintTarget& MainMenu::printTarget() {
    if (!printTarget_) printTarget_ = std::make_unique<QtPrintTarget>();
    return *printTarget_;
}

void MainMenu::printReports(const std::vector<ReportId>& reports) {
    PrintFromMenu(reports, project_, fileNames_.HcdFileName, projectFile_, printTarget(), prompt_);
}

void MainMenu::showModal(QDialog& dialog) {
    dialog.exec();
    // A dialog may have chosen the view (the model-size dialog shows the whole plan).
    pressPlanViewButton(view_.PlanView);
    Form_Activate();
}

void MainMenu::ShowSlabEditor() {
    frmSlabs w(project_, view_, prompt_, this);
    showModal(w);
}

void MainMenu::Form_MouseDown(Qt::MouseButton, double x, double y) {
    const bool ended = SlabPickMouseDown(project_, view_, slabPick_, prompt_, canvas->surface(),
                                         [this] { Form_Activate(); }, static_cast<float>(x), static_cast<float>(y));
    if (!view_.SlabPickMode) canvas->setCursor(Qt::ArrowCursor);
    if (ended) ShowSlabEditor();
}

BeamAssistant MainMenu::showBeamEditorOnce() {
    frmBeams w(project_, prompt_, this);
    showModal(w);
    return w.requestedAssistant();
}

void MainMenu::runBeamAssistants(BeamAssistant next) {
    // A loop, not calls within calls: the user may run the assistants any number of times.
    while (next != BeamAssistant::None) {
        if (next == BeamAssistant::AllAtOnce)
            dorvek::CheckBeamConnectContinue(project_, prompt_);
        else
            dorvek::CheckBeamConnect(project_, prompt_, canvas->surface(), [this] { Form_Activate(); });
        next = showBeamEditorOnce();
    }
}

void MainMenu::ShowBeamEditor() { runBeamAssistants(showBeamEditorOnce()); }
void MainMenu::CheckBeamConnectContinue() { runBeamAssistants(BeamAssistant::AllAtOnce); }
void MainMenu::CheckBeamConnect() { runBeamAssistants(BeamAssistant::OneByOne); }

void MainMenu::ShowNodeStatusEditor() {
    if (raiseIfOpen(nodeStatus_)) return;
    auto* w = new frmNodeStatus(project_, prompt_, this);
    // Once the editor has gone: the view runs from the main window's own event, not
    // from within the handler of a window that is closing.
    connect(w, &frmNodeStatus::wizardRequested, this, &MainMenu::ShowBeamCheck, Qt::QueuedConnection);
    nodeStatus_ = w;
    showModeless(w);
}

void MainMenu::ShowBeamCheck() {
    // A loop, not calls within calls: the user may go back and forth any number of times.
    for (;;) {
        {
            frmBeamDataCheck view(project_, prompt_, [this](int16_t n) { PlotBeamCheck(n); }, this);
            if (view.loaded()) showModal(view);
            if (!view.editorRequested()) return;
        }
        frmNodeStatus editor(project_, prompt_, this);
        showModal(editor);
        if (!editor.checkViewRequested()) return;
    }
}

void MainMenu::PlotBeamCheck(int16_t CheckBeamNo) {
    dorvek::PlotBeamCheck(project_, canvas->surface(), prompt_, CheckBeamNo);
    canvas->update();
}

void MainMenu::showModeless(QWidget* window) {
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

bool MainMenu::raiseIfOpen(QWidget* window) {
    if (!window) return false;
    window->raise();
    window->activateWindow();
    return true;
}

void MainMenu::ShowSlabResults(bool modeless) {
    if (raiseIfOpen(resSlabs_)) return;
    if (modeless) {
        resSlabs_ = new frmResSlabs(project_, *stepSheet_, this);
        showModeless(resSlabs_);
        return;
    }
    frmResSlabs w(project_, *stepSheet_, this);
    // Modal to the main window only: the design sheet it opens has no owner and stays usable.
    w.setWindowModality(Qt::WindowModal);
    showModal(w);
}

void MainMenu::ShowBeamResults(bool modeless) {
    if (raiseIfOpen(resBeams_)) return;
    if (modeless) {
        resBeams_ = new frmResBeams(project_, prompt_, this);
        showModeless(resBeams_);
        return;
    }
    frmResBeams w(project_, prompt_, this);
    showModal(w);
}

void MainMenu::SolveWithFootings(FootingType kind) {
    project_.session().FootingKind = kind;
    if (!raiseIfOpen(solveAll_)) {
        auto* solve = new frmSolveAll(project_, prompt_, this);
        solve->setFootingWindows([this, solve] { ShowFootingWindows(project_, prompt_, solve); });
        solveAll_ = solve;
        showModeless(solve);
    }
}

void MainMenu::ShowPileCapDesigner() {
    if (!pileCapDesigner_) pileCapDesigner_ = new frmFootingPN(project_, prompt_, this);
    showModal(*pileCapDesigner_);
}

void MainMenu::ShowBeamDiagrams() {
    if (raiseIfOpen(beamDiagrams_)) return;
    beamDiagrams_ = new frmBeamAandD(project_, prompt_, this);
    showModeless(beamDiagrams_);
}

void MainMenu::ZoomIn() {
    dorvek::ZoomIn(view_.ViewWindow);
    Form_Activate();
}

void MainMenu::ZoomOut() {
    dorvek::ZoomOut(view_.ViewWindow);
    Form_Activate();
}

void MainMenu::ShowNormalView() {
    NormalView(view_);
    Form_Activate();
}

// ---- Files ----

void MainMenu::setFileCaption() {
    setWindowTitle(q(kCaptionFilePrefix) + QStringLiteral("[") + QString::fromStdString(fileNames_.HcdFileName) +
                   QStringLiteral("]"));
}

bool MainMenu::Save_File() {
    const auto chosen = prompt_.fileDialog(true, kFilterProject, projectDialogName_);
    if (!chosen) return false;
    projectDialogName_ = ProjectDialogName(*chosen);
    if (!trapped(prompt_, kMsgFileError, [&] { return SaveProject(project_, *chosen, fileNames_); })) return false;
    projectFile_ = fileNames_.HcdFileName;
    setFileCaption();
    return true;
}

void MainMenu::Open_File() {
    const auto chosen = prompt_.fileDialog(false, kFilterProject, projectDialogName_);
    if (!chosen) return;
    projectDialogName_ = ProjectDialogName(*chosen);
    if (!trapped(prompt_, kMsgFileError, [&] { return OpenProject(project_, *chosen, fileNames_); })) return;
    projectFile_ = fileNames_.HcdFileName;
    setFileCaption();
    ShowPlanView(PlanViewKind::All);
}

bool MainMenu::New_Project() {
    switch (prompt_.message(kAskSaveOnNew, kTitleNew, MsgIcon::None, MsgButtons::YesNoCancel)) {
        case MsgResult::Yes:
            if (!Save_File()) return false;
            break;
        case MsgResult::No: break;
        default: return false;
    }
    NewProject(project_);
    projectFile_.clear();  // the new project is no file's until it is saved
    ShowPlanView(PlanViewKind::All);
    return true;
}

void MainMenu::SaveParameterFile() {
    const auto chosen = prompt_.fileDialog(true, kFilterParameterSave, parameterDialogName_);
    if (!chosen) return;
    const std::string path = ParameterFilePath(*chosen);
    parameterDialogName_ = path;
    if (!trapped(prompt_, kMsgFileError, [&] { return WriteParameterFile(path, project_.model().Parameters); })) return;
    dftFileName_ = path;
}

void MainMenu::OpenParameterFile() {
    const auto chosen = prompt_.fileDialog(false, kFilterParameterOpen, parameterDialogName_);
    if (!chosen) return;
    const std::string path = ParameterFilePath(*chosen);
    parameterDialogName_ = path;
    // The three plain boxes show the path as chosen, without ".dft" and as read.
    prompt_.message(*chosen);
    prompt_.message(path.substr(0, path.size() - std::string_view(kDftExtension).size()));
    prompt_.message(path);
    ParameterBlock read;
    if (!trapped(prompt_, kMsgFileError, [&] { return ReadParameterFile(path, read); })) return;
    dftFileName_ = path;
    // Results computed with other parameters must not be shown beside the new ones.
    project_.change([&](Model& m) { m.Parameters = read; });
}

}  // namespace dorvek
