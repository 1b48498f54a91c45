#include "app/MainMenu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <cmath>

#include "app/frmAboutDorvek.h"
#include "app/frmControl.h"
#include "app/frmGrid.h"
#include "app/frmHeading.h"
#include "app/frmScale.h"
#include "app/handcursor.h"
#include "app/toolbaricons.h"
#include "common/numtext.h"
#include "model/paramfile.h"
#include "plan/redraw.h"
#include "solver/ui/frmSolve.h"

namespace dorvek {

namespace {

QString q(const char* utf8) { return QString::fromUtf8(utf8); }

// Toolbar, left to right: key and tooltip; an empty key is a separator.
struct ButtonSpec {
    const char* key;
    const char* tip;
};
constexpr ButtonSpec kButtons[] = {
    {"New", "สร้างแฟ้ม"},
    {"Open", "เปิดแฟ้ม"},
    {"Save", "บันทึกแฟ้ม"},
    {"", ""},
    {"Control Data", "ข้อมูลควบคุม"},
    {"NodeCoor", "พิกัดของจุดต่อ"},
    {"Slabs", "แผ่นพื้น"},
    {"ColumnNode", "เสา: จุดต่อ"},
    {"ColumnSect", "เสา: ขนาดหน้าตัด"},
    {"BeamConnect", "คาน: จุดเชื่อมต่อ"},
    {"BeamSect", "คาน: ขนาดหน้าตัด"},
    {"BeamStatus", "คาน: สถานะของจุดตัด"},
    {"LineLoads", "น้ำหนักผนังตามแนวคาน"},
    {"PointLoads", "น้ำหนักกระทำที่จุดต่อ"},
    {"", ""},
    {"MaterialOpt", "สมบัติของวัสดุ: ตัวเลือก"},
    {"", ""},
    {"Solve", "คำนวนแผ่นพื้น-คาน-เสา"},
    {"", ""},
    {"Parameter", "ผลลัพธ์: พารามิเตอร์"},
    {"ResSlabs", "ผลลัพธ์: แผ่นพื้น"},
    {"ResBeams", "ผลลัพธ์: คาน"},
    {"ResColumns", "ผลลัพธ์: เสา"},
    {"ResFooting", "ผลลัพธ์ : ฐานราก"},
    {"", ""},
    {"GrOverall", "กราฟิก: ผังข้อมูลทั้งหมด"},
    {"GrNodes", "กราฟิก: ผังจุดต่อ"},
    {"GrSlabs", "กราฟิก: ผังแผ่นพื้น"},
    {"GrBeams", "กราฟิก: ผังคาน"},
    {"GrLineLoads", "กราฟิก: ผังน้ำหนักผนังตามแนวคาน"},
    {"GrPointLoads", "กราฟิก: ผังน้ำหนักกระทำที่จุดต่อ"},
    {"GrPlan", "กราฟิก: ผังคานพร้อมมิติ"},
    {"GrReaction", "กราฟิก: ผังแรงปฏิกิริยา"},
    {"GrFooting", "กราฟิก: ผังฐานราก"},
    {"", ""},
    {"GrSFDBMD", "FBD, SFD และ BMD ของคาน"},
    {"DetailFooting", "แบบรายละเอียดฐานราก"},
    {"", ""},
    {"GroundFooting", "ออกแบบฐานรากวางบนดินแบบทีละต้น"},
    {"PileFooting", "ออกแบบฐานรากวางบนเสาเข็มแบบทีละต้น"},
    {"", ""},
    {"Normal", "มุมมองปกติ"},
    {"ZoomIn", "ซูมเข้า"},
    {"ZoomOut", "ซูมออก"},
    {"", ""},
    {"PrintInput", "พิมพ์ : ข้อมูลนำเข้าทั้งหมด"},
    {"PrintResult", "พิมพ์ : ผลลัพธ์ทั้งหมด"},
    {"PrintGraphic", "พิมพ์ : กราฟิกผังทั้งหมด"},
};

// The plan-view buttons in the order of their view numbers 1..9.
const char* const kPlanViewKeys[] = {"GrOverall", "GrNodes", "GrSlabs",    "GrBeams",  "GrLineLoads",
                                     "GrPointLoads", "GrPlan", "GrReaction", "GrFooting"};

QStringList captions(std::initializer_list<const char*> items) {
    QStringList l;
    for (const char* s : items) l << QString::fromUtf8(s);
    return l;
}

bool endsWith(const std::string& s, const char* tail) {
    const std::string t(tail);
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

}  // namespace

MainMenu::MainMenu(Project& project, Prompt& prompt, QWidget* parent, const QString& programFolder)
    : QMainWindow(parent), project_(project), prompt_(prompt), programFolder_(programFolder) {
    if (programFolder_.isEmpty()) programFolder_ = QCoreApplication::applicationDirPath();
    buildCanvas();
    buildMenus();
    buildToolbar();
    stbMain = statusBar();
    stbPanel1 = new QLabel(this);
    stbPanel1->setMinimumWidth(360);
    stbMain->addWidget(stbPanel1, 1);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &MainMenu::focusWindowChanged);
    setWindowIcon(QIcon(DorvekIcon(64)));
    handCursor_ = HandCursor();
    Form_Load();

    // First size: 4:3 and well inside the screen.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int h = screen ? std::min(900, screen->availableGeometry().height() * 6 / 7) : 600;
    resize(h * 4 / 3, h);
}

// ---- Start-up, redraw, resize, pointer, closing ----

void MainMenu::Form_Load() {
    view_ = StartUpViewState();
    setScrollBars();
    SetDefaultData(project_);
    project_.ResultsValid = false;
    readDefaultParameters();
    view_.SlabPickMode = false;
    setWindowTitle(q(kCaptionStart));
}

void MainMenu::readDefaultParameters() {
    const std::string path = (programFolder_ + QStringLiteral("/Default.dft")).toStdString();
    // The file is installed with the program and never written here; without it the
    // parameters stay zero until entered, and the user has to know that.
    if (!ReadParameterFile(path, project_.Parameters)) prompt_.message(kMsgFileError, kTitleError, MsgIcon::Critical);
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
    RedrawPlan(project_, view_, canvas->surface(), prompt_);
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

void MainMenu::focusWindowChanged(QWindow* now) {
    if (!now) return;
    if (now == windowHandle()) {
        // The main window is active again. Windows of the program that leave it open
        // hand the focus back: redraw. Coming back from a message box, an input box or
        // a file dialog (all modal), from a menu, or from a modal window (redrawn when
        // it closed) draws nothing: a layer's message must not bring back the redraw
        // that showed it.
        if (focusFromProgramWindow_) {
            focusFromProgramWindow_ = false;
            Form_Activate();
        }
        return;
    }
    QWidget* w = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->windowHandle() == now) w = t;
    const Qt::WindowType type = w ? w->windowType() : Qt::Widget;
    focusFromProgramWindow_ = w && w != this && w->windowModality() == Qt::NonModal && type != Qt::Popup &&
                              type != Qt::ToolTip && type != Qt::SplashScreen;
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
    // One redraw once the size has settled (setting the width above resizes again).
    if (!resizeRedrawPending_) {
        resizeRedrawPending_ = true;
        QTimer::singleShot(0, this, [this] {
            resizeRedrawPending_ = false;
            if (!isMinimized() && !isMaximized() && !isFullScreen()) Form_Activate();
        });
    }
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

// ---- Menus and toolbar ----

QMenu* MainMenu::makeMenu(QMenu* menu, const QString& name, const QStringList& items,
                          void (MainMenu::*handler)(int)) {
    menu->setObjectName(name);
    QVector<QAction*> actions(items.size() + 1, nullptr);
    for (int i = 0; i < items.size(); ++i) {
        const int index = i + 1;
        if (items[i] == QStringLiteral("-")) {
            menu->addSeparator();
            continue;
        }
        QAction* a = menu->addAction(items[i]);
        a->setObjectName(name + QString::number(index));
        if (handler) connect(a, &QAction::triggered, this, [this, handler, index] { (this->*handler)(index); });
        actions[index] = a;
    }
    menuItems_[name] = actions;
    return menu;
}

QAction* MainMenu::menuItem(const QString& menu, int index) const {
    const auto it = menuItems_.find(menu);
    if (it == menuItems_.end() || index < 1 || index >= it->size()) return nullptr;
    return it->at(index);
}

void MainMenu::buildMenus() {
    QMenuBar* bar = menuBar();
    makeMenu(bar->addMenu(q("แฟ้ม")), QStringLiteral("mnuFile"),
             captions({"สร้างแฟ้ม", "-", "เปิดแฟ้ม", "บันทึกแฟ้ม", "ปิดแฟ้ม", "-", "ออกจากโปรแกรม"}),
             &MainMenu::mnuFileChoice_Click);
    menuItem(QStringLiteral("mnuFile"), 5)->setEnabled(false);  // "ปิดแฟ้ม" is not available

    makeMenu(bar->addMenu(q("ป้อนข้อมูล")), QStringLiteral("mnuInput"),
             captions({"หัวกระดาษ", "ข้อมูลควบคุม", "-", "พิกัดจุดต่อ", "แผ่นพื้น", "เสา", "คาน", "-",
                       "น้ำหนักบรรทุกตามแนวคาน", "น้ำหนักกระทำที่จุดต่อ"}),
             &MainMenu::mnuInputChoice_Click);
    menuItem(QStringLiteral("mnuInput"), 6)
        ->setMenu(makeMenu(new QMenu(this), QStringLiteral("ColumnChoice"), captions({"จุดต่อ", "ขนาดหน้าตัด"}),
                           &MainMenu::ColumnChoice_Click));
    menuItem(QStringLiteral("mnuInput"), 7)
        ->setMenu(makeMenu(new QMenu(this), QStringLiteral("BeamChoice"),
                           captions({"จุดเชื่อมต่อ", "ขนาดหน้าตัด", "สถานะของจุดตัด"}), &MainMenu::BeamChoice_Click));

    makeMenu(bar->addMenu(q("สมบัติของวัสดุ")), QStringLiteral("mnuMaterial"),
             captions({"ตัวเลือก", "-", "เก็บข้อมูลตัวเลือกลงแฟ้ม", "เปิดแฟ้มข้อมูลตัวเลือก"}),
             &MainMenu::mnuMatChoice_Click);
    makeMenu(bar->addMenu(q("ประมวลผล")), QStringLiteral("mnuProcess"),
             captions({"แผ่นพื้น-คาน-เสา", "-", "แผ่นพื้น-คาน-เสา-ฐานรากวางบนดิน", "-",
                       "แผ่นพื้น-คาน-เสา-ฐานรากวางบนเสาเข็ม"}),
             &MainMenu::mnuProcessChoice_Click);
    makeMenu(bar->addMenu(q("ผลลัพธ์")), QStringLiteral("mnuResult"),
             captions({"พารามิเตอร์", "-", "แผ่นพื้น", "คาน", "เสา", "ฐานราก"}), &MainMenu::mnuResultChoice_Click);
    makeMenu(bar->addMenu(q("กราฟิก")), QStringLiteral("mnuGraphic"),
             captions({"ผังข้อมูลทั้งหมด", "ผังจุดต่อ", "ผังแผ่นพื้น", "ผังคาน", "ผังน้ำหนักผนังตามแนวคาน",
                       "ผังน้ำหนักกระทำที่จุดต่อ", "ผังคานพร้อมมิติ", "ผังแรงปฏิกิริยา", "ผังฐานราก", "-",
                       "FBD, SFD และ BMD ของคาน", "แบบรายละเอียดของฐานราก"}),
             &MainMenu::mnuGraphicChoice_Click);
    makeMenu(bar->addMenu(q("ฐานราก")), QStringLiteral("mnuFooting"),
             captions({"ฐานรากวางบนดิน", "ฐานรากวางบนเสาเข็ม"}), &MainMenu::FootingChoice_Click);
    makeMenu(bar->addMenu(q("มุมมอง")), QStringLiteral("mnuView"),
             captions({"กรอบการแสดงผล", "การแสดงกริด", "-", "ปกติ", "ซูมเข้า", "ซูมออก"}),
             &MainMenu::mnuViewChoice_Click);
    menuItem(QStringLiteral("mnuView"), 4)->setShortcut(Qt::Key_F1);
    menuItem(QStringLiteral("mnuView"), 5)->setShortcut(Qt::Key_F2);
    menuItem(QStringLiteral("mnuView"), 6)->setShortcut(Qt::Key_F3);

    QMenu* print = bar->addMenu(q("พิมพ์"));
    print->setObjectName(QStringLiteral("mnuPrint"));
    makeMenu(print->addMenu(q("ข้อมูลนำเข้า")), QStringLiteral("InputPrint"),
             captions({"พิกัดจุดต่อ", "แผ่นพื้น", "เสา", "คาน", "น้ำหนักผนังตามแนวคาน", "น้ำหนักกระทำที่จุดต่อ", "-",
                       "ข้อมูลนำเข้าทั้งหมด"}),
             &MainMenu::InputPrintChoice_Click);
    makeMenu(print->addMenu(q("ผลลัพธ์")), QStringLiteral("ResultPrint"),
             captions({"พารามิเตอร์", "แผ่นพื้น", "คาน", "เสา", "-", "ผลลัพธ์ทั้งหมด"}),
             &MainMenu::ResultPrintChoice_Click);
    makeMenu(print->addMenu(q("กราฟิก")), QStringLiteral("GraphicPrint"),
             captions({"ผังข้อมูลทั้งหมด", "ผังจุดต่อ", "ผังแผ่นพื้น", "ผังคาน", "ผังน้ำหนักบรรทุกตามแนวคาน",
                       "ผังน้ำหนักกระทำที่จุดต่อ", "ผังคานพร้อมมิติ", "ผังแรงปฏิกิริยา", "ผังฐานราก", "-",
                       "กราฟิกผังทั้งหมด"}),
             nullptr);

    makeMenu(bar->addMenu(q("ช่วยเหลือ")), QStringLiteral("mnuHelp"), captions({"&เกี่ยวกับโปรแกรม"}),
             &MainMenu::mnuHelpChoice_Click);
}

void MainMenu::buildToolbar() {
    tbrMain->setIconSize(QSize(24, 24));
    planViewGroup = new QActionGroup(this);
    planViewGroup->setExclusive(true);
    for (const ButtonSpec& b : kButtons) {
        const QString key = q(b.key);
        if (key.isEmpty()) {
            tbrMain->addSeparator();
            toolbarLayout_ << QStringLiteral("|");
            continue;
        }
        auto* a = new QAction(ToolbarIcon(key), q(b.tip), this);
        a->setObjectName(key);
        a->setToolTip(q(b.tip));
        connect(a, &QAction::triggered, this, [this, key] { tbrMain_ButtonClick(key); });
        tbrMain->addAction(a);
        buttons_.insert(key, a);
        toolbarLayout_ << key;
    }
    for (const char* k : kPlanViewKeys) {
        QAction* a = buttons_.value(q(k));
        a->setCheckable(true);
        planViewGroup->addAction(a);
    }
}

QStringList MainMenu::toolbarLayout() const { return toolbarLayout_; }

void MainMenu::pressPlanViewButton(uint8_t planView) {
    if (planView >= 1 && planView <= 9) buttons_.value(q(kPlanViewKeys[planView - 1]))->setChecked(true);
}

void MainMenu::ShowPlanView(uint8_t planView) {
    pressPlanViewButton(planView);
    view_.PlanView = planView;
    Form_Activate();
}

bool MainMenu::ResultsNeeded() {
    if (project_.ResultsValid) return true;
    prompt_.message(kMsgRunFirst, kTitleError, MsgIcon::Critical);
    return false;
}

bool MainMenu::FootingsNeeded() {
    if (project_.ResultsValid || project_.FootingDoneFlag) return true;
    prompt_.message(kMsgRunFirst, kTitleError, MsgIcon::Critical);
    return false;
}

void MainMenu::showModal(QDialog& dialog) {
    dialog.exec();
    // A dialog may have chosen the view (the model-size dialog shows the whole plan).
    pressPlanViewButton(view_.PlanView);
    Form_Activate();
}

void MainMenu::showModeless(QWidget* window) {
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

// ---- Commands ----

void MainMenu::mnuFileChoice_Click(int index) {
    switch (index) {
        case 1: New_Project(); break;
        case 3: Open_File(); break;
        case 4: Save_File(); break;
        case 7: EndProgram(); break;
        default: break;  // 5 "ปิดแฟ้ม" is not available
    }
}

void MainMenu::mnuInputChoice_Click(int index) {
    switch (index) {
        case 1: {
            frmHeading heading(project_, this);
            showModal(heading);
            break;
        }
        case 2: {
            frmControl control(project_, view_.PlanView, prompt_, this);
            showModal(control);
            break;
        }
        case 4: break;   // node editor frmNodes
        case 5: break;   // slab editor frmSlabs
        case 9: break;   // wall-load editor frmLineLoads
        case 10: break;  // point-load editor frmPointLoads
        default: break;
    }
}

void MainMenu::ColumnChoice_Click(int index) {
    switch (index) {
        case 1: break;  // column-node editor frmColumnNode
        case 2: break;  // column section editor frmSecTypeCol
        default: break;
    }
}

void MainMenu::BeamChoice_Click(int index) {
    switch (index) {
        case 1: break;  // beam editor frmBeams
        case 2: break;  // beam section editor frmTypeOfSection
        case 3: break;  // crossing-status editor frmNodeStatus, modeless
        default: break;
    }
}

void MainMenu::mnuMatChoice_Click(int index) {
    switch (index) {
        case 1: break;  // parameters dialog frmParameterAll
        case 3: SaveParameterFile(); break;
        case 4: OpenParameterFile(); break;
        default: break;
    }
}

void MainMenu::mnuProcessChoice_Click(int index) {
    switch (index) {
        case 1: {
            frmSolve solve(project_, prompt_, this);
            showModal(solve);
            break;
        }
        case 3:
        case 5: {
            project_.FootingKind = index == 3 ? 1 : 2;
            if (solveAll_) {
                solveAll_->raise();
                solveAll_->activateWindow();
            } else {
                solveAll_ = new frmSolveAll(project_, prompt_, this);
                showModeless(solveAll_);
            }
            break;
        }
        default: break;
    }
}

void MainMenu::mnuResultChoice_Click(int index) {
    switch (index) {
        case 1:  // design constants frmParaShow
        case 3:  // slab results frmResSlabs
        case 4:  // beam results frmResBeams
        case 5:  // column results frmResColumns
            if (!ResultsNeeded()) return;
            break;
        case 6:  // footing tables frmFootingGOall / frmFootingPOall by footing kind
            if (!FootingsNeeded()) return;
            break;
        default: break;
    }
}

void MainMenu::mnuGraphicChoice_Click(int index) {
    if (index >= 1 && index <= 7) {
        ShowPlanView(static_cast<uint8_t>(index));
        return;
    }
    switch (index) {
        case 8:
            if (ResultsNeeded()) ShowPlanView(kViewReaction);
            break;
        case 9:
            if (FootingsNeeded()) ShowPlanView(kViewFooting);
            break;
        case 11:  // beam diagrams frmBeamAandD, modeless
            if (!ResultsNeeded()) return;
            break;
        case 12:  // footing viewer frmFootingGO / frmFootingPO by footing kind
            if (!FootingsNeeded()) return;
            break;
        default: break;
    }
}

void MainMenu::FootingChoice_Click(int index) {
    switch (index) {
        case 1: break;  // one-footing designer frmFootingGN
        case 2: break;  // one-pile-cap designer frmFootingPN
        default: break;
    }
}

void MainMenu::mnuViewChoice_Click(int index) {
    switch (index) {
        case 1: {
            frmScale scale(view_.DisplayFrame, view_.ViewWindow, view_.NormalWindow, prompt_, this);
            showModal(scale);
            break;
        }
        case 2: {
            frmGrid grid(view_.GridStyle, this);
            showModal(grid);
            break;
        }
        case 4: ShowNormalView(); break;
        case 5: ZoomIn(); break;
        case 6: ZoomOut(); break;
        default: break;
    }
}

// The printouts come with the printed reports; items 3 and 8 have no action.
void MainMenu::InputPrintChoice_Click(int) {}
void MainMenu::ResultPrintChoice_Click(int) {}

void MainMenu::mnuHelpChoice_Click(int index) {
    if (index == 1) {
        frmAbout about(DorvekAboutLabels(), prompt_, this);
        showModal(about);
    }
}

void MainMenu::tbrMain_ButtonClick(const QString& key) {
    // Keys are compared exactly, case included.
    if (key == QStringLiteral("New")) New_Project();
    else if (key == QStringLiteral("Open")) Open_File();
    else if (key == QStringLiteral("Save")) Save_File();
    else if (key == QStringLiteral("Control Data")) mnuInputChoice_Click(2);
    else if (key == QStringLiteral("NodeCoor")) mnuInputChoice_Click(4);
    else if (key == QStringLiteral("Slabs")) mnuInputChoice_Click(5);
    else if (key == QStringLiteral("ColumnNode")) ColumnChoice_Click(1);
    else if (key == QStringLiteral("ColumnSect")) ColumnChoice_Click(2);
    else if (key == QStringLiteral("BeamConnect")) BeamChoice_Click(1);
    else if (key == QStringLiteral("BeamSect")) BeamChoice_Click(2);
    else if (key == QStringLiteral("BeamStatus")) BeamChoice_Click(3);
    else if (key == QStringLiteral("LineLoads")) mnuInputChoice_Click(9);
    else if (key == QStringLiteral("PointLoads")) mnuInputChoice_Click(10);
    else if (key == QStringLiteral("MaterialOpt")) mnuMatChoice_Click(1);
    else if (key == QStringLiteral("Solve")) mnuProcessChoice_Click(1);
    else if (key == QStringLiteral("Parameter")) mnuResultChoice_Click(1);
    else if (key == QStringLiteral("ResSlabs")) {
        if (!ResultsNeeded()) return;  // slab results frmResSlabs, modeless
    } else if (key == QStringLiteral("ResBeams")) {
        if (!ResultsNeeded()) return;  // beam results frmResBeams, modeless
    } else if (key == QStringLiteral("ResColumns")) mnuResultChoice_Click(5);
    else if (key == QStringLiteral("ResFooting")) mnuResultChoice_Click(6);
    else if (key == QStringLiteral("GrReaction")) {
        if (project_.ResultsValid) {
            ShowPlanView(kViewReaction);
        } else {
            prompt_.message(kMsgRunFirst, kTitleError, MsgIcon::Critical);
            ShowPlanView(kViewAll);
        }
    } else if (key == QStringLiteral("GrFooting")) {
        if (project_.ResultsValid || project_.FootingDoneFlag) {
            ShowPlanView(kViewFooting);
        } else {
            prompt_.message(kMsgRunFirst, kTitleError, MsgIcon::Critical);
            ShowPlanView(kViewAll);
        }
    } else if (key == QStringLiteral("GrSFDBMD")) mnuGraphicChoice_Click(11);
    else if (key == QStringLiteral("DetailFooting")) mnuGraphicChoice_Click(12);
    else if (key == QStringLiteral("GroundFooting")) FootingChoice_Click(1);
    else if (key == QStringLiteral("PileFooting")) FootingChoice_Click(2);
    else if (key == QStringLiteral("Normal")) ShowNormalView();
    else if (key == QStringLiteral("ZoomIn")) ZoomIn();
    else if (key == QStringLiteral("ZoomOut")) ZoomOut();
    else {
        for (int v = 1; v <= 7; ++v)
            if (key == q(kPlanViewKeys[v - 1])) ShowPlanView(static_cast<uint8_t>(v));
        // "PrintInput", "PrintResult" and "PrintGraphic" have no action.
    }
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
    const auto chosen = prompt_.fileDialog(true, kFilterProject, fileDialogName_);
    if (!chosen) return false;
    fileDialogName_ = *chosen;
    if (!SaveProject(project_, *chosen, fileNames_)) {
        prompt_.message(kMsgFileError, kTitleError, MsgIcon::Critical);
        return false;
    }
    setFileCaption();
    return true;
}

void MainMenu::Open_File() {
    const auto chosen = prompt_.fileDialog(false, kFilterProject, fileDialogName_);
    if (!chosen) return;
    fileDialogName_ = *chosen;
    if (!OpenProject(project_, *chosen, fileNames_)) {
        prompt_.message(kMsgFileError, kTitleError, MsgIcon::Critical);
        return;
    }
    setFileCaption();
    ShowPlanView(kViewAll);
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
    ShowPlanView(kViewAll);
    return true;
}

void MainMenu::SaveParameterFile() {
    const auto chosen = prompt_.fileDialog(true, kFilterParameterSave, fileDialogName_);
    if (!chosen) return;
    fileDialogName_ = *chosen;
    const std::string path = ParameterFilePath(*chosen);
    if (!WriteParameterFile(path, project_.Parameters)) {
        prompt_.message(kMsgFileError, kTitleError, MsgIcon::Critical);
        return;
    }
    dftFileName_ = path;
}

void MainMenu::OpenParameterFile() {
    const auto chosen = prompt_.fileDialog(false, kFilterParameterOpen, fileDialogName_);
    if (!chosen) return;
    fileDialogName_ = *chosen;
    // The three plain boxes show the path as chosen, without ".dft" and as read.
    std::string path = *chosen;
    prompt_.message(path);
    if (endsWith(path, ".dft")) path.resize(path.size() - 4);
    prompt_.message(path);
    path += ".dft";
    prompt_.message(path);
    if (!ReadParameterFile(path, project_.Parameters)) {
        prompt_.message(kMsgFileError, kTitleError, MsgIcon::Critical);
        return;
    }
    dftFileName_ = path;
    // Results computed with other parameters must not be shown beside the new ones.
    project_.ResultsValid = false;
}

}  // namespace dorvek
