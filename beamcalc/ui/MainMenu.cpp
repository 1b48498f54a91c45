#include "beamcalc/ui/MainMenu.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QToolButton>
#include <cmath>

#include "beamcalc/beamdraw.h"
#include "beamcalc/commands.h"
#include "beamcalc/cursoricons.h"
#include "beamcalc/picking.h"
#include "beamcalc/ui/aboutbeam.h"
#include "beamcalc/ui/frmBeam.h"
#include "beamcalc/ui/frmGrid.h"
#include "beamcalc/ui/frmHelp.h"
#include "beamcalc/ui/loaddialog.h"
#include "beamcalc/ui/toolbaricons.h"
#include "common/numtext.h"
#include "common/ui/qtsurface.h"

namespace dorvek::beam {

namespace {

QString q(const char* utf8) { return QString::fromUtf8(utf8); }

struct ButtonSpec {
    const char* key;
    const char* tip;
};
// Left to right; an empty key is a separator.
constexpr ButtonSpec kButtons[] = {
    {"New", "สร้างรูปทรงของคาน"},
    {"", ""},
    {"NoActive", "สถานะปกติ"},
    {"UniformLoad", "ใส่น้ำหนักบรรทุกแผ่สม่ำเสมอ"},
    {"PointLoad", "ใส่น้ำหนักบรรทุกแบบจุด"},
    {"Calculate", "วิเคราะห์คาน"},
    {"Normal", "มุมมองปกติ"},
    {"ZoomIn", "ซูมเข้า"},
    {"ZoomOut", "ซูมออก"},
    {"Grid", "ตารางกริด"},
    {"Help", "ข้อแนะนำ"},
    {"About", "เกี่ยวกับโปรแกรม"},
    {"Exit", "ออกจากโปรแกรม"},
};

}  // namespace

MainMenu::MainMenu(Varibles& v, Prompt& prompt, QWidget* parent, const QString& programFolder)
    : QMainWindow(parent), v_(v), prompt_(prompt), programFolder_(programFolder) {
    if (programFolder_.isEmpty()) programFolder_ = QCoreApplication::applicationDirPath();
    setWindowTitle(q(kMainCaption));
    canvas = new SurfaceCanvas(this);
    setCentralWidget(canvas);
    connect(canvas, &SurfaceCanvas::mouseMovedTo, this, [this](double x, double y) { Form_MouseMove(x, y); });
    connect(canvas, &SurfaceCanvas::mousePressedAt, this,
            [this](Qt::MouseButton, double x, double y) { Form_MouseDown(x, y); });
    buildToolbar();
    stbMain = statusBar();
    stbPanel1 = new QLabel(this);
    stbPanel1->setMinimumWidth(240);
    stbPanel2 = new QLabel(this);
    stbMain->addWidget(stbPanel1);
    stbMain->addWidget(stbPanel2, 1);
    showBeamDialog = [this] { showBeamShape(); };
    showLoadDialog = [this](BeamMode mode, int span) { showLoads(mode, span); };
    Form_Load();
}

// ---- Start-up, redraw, resize ----

void MainMenu::Form_Load() {
    ImageSurface& s = canvas->surface();
    s.setTextColour(Palette::DarkYellow);
    SetBeamWindowFont(s);
    const QSize screen = screenSize();
    // The window is maximised before it is ever shown: the size it comes back to when
    // restored is the one it has now, three quarters of the screen in its proportions.
    resize(screen.width() * 3 / 4, screen.height() * 3 / 4);
    move(0, 0);
    SetDrawScale(v_, screen.width(), screen.height());
    DefaultMouse();
    v_.BeamDefined = false;
    v_.Analysed = false;
    setWindowState(windowState() | Qt::WindowMaximized);
    v_.BeamGridStyle = kGridLines;
    // The redraw follows when the window is first shown, at its maximised size.
}

QSize MainMenu::screenSize() const {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    // Without a screen of any size the proportions of a common one serve.
    return s && !s->geometry().isEmpty() ? s->geometry().size() : QSize(800, 600);
}

void MainMenu::Form_Activate() {
    // A message box of a redraw runs an event loop; nothing may start another redraw.
    if (redrawing_) return;
    redrawing_ = true;
    canvas->fitImageToWidget();
    ends_ = RedrawBeamWindow(canvas->surface(), v_);
    ++redrawCount_;
    canvas->update();
    redrawing_ = false;
}

void MainMenu::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (!shownOnce_) {
        shownOnce_ = true;
        Form_Activate();
    }
}

void MainMenu::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && shownOnce_) Form_Activate();
}

void MainMenu::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    Form_Resize();
}

void MainMenu::Form_Resize() {
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) {
        if (shownOnce_) Form_Activate();
        return;
    }
    // The normal window keeps the screen's proportions.
    const QSize screen = screenSize();
    const int want = static_cast<int>(static_cast<long long>(screen.width()) * height() / screen.height());
    if (want != width()) {
        resize(want, height());
        return;  // the resize comes back here
    }
    if (shownOnce_) Form_Activate();
}

// ---- Toolbar ----

void MainMenu::buildToolbar() {
    Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setIconSize(QSize(24, 24));
    modeGroup_ = new QActionGroup(this);
    modeGroup_->setExclusive(true);
    for (const ButtonSpec& b : kButtons) {
        const QString key = q(b.key);
        if (key.isEmpty()) {
            Toolbar1->addSeparator();
            toolbarLayout_ << QStringLiteral("|");
            continue;
        }
        auto* a = new QAction(BeamToolbarIcon(key), q(b.tip), this);
        a->setObjectName(key);
        a->setToolTip(q(b.tip));
        // The three mode buttons stay pressed, one at a time.
        if (key == "NoActive" || key == "UniformLoad" || key == "PointLoad") {
            a->setCheckable(true);
            modeGroup_->addAction(a);
        }
        connect(a, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
        Toolbar1->addAction(a);
        buttons_.insert(key, a);
        toolbarLayout_ << key;
    }
    buttons_.value(QStringLiteral("NoActive"))->setChecked(true);
}

void MainMenu::pressNoActive() { buttons_.value(QStringLiteral("NoActive"))->setChecked(true); }

void MainMenu::DefaultMouse() { mode_ = BeamMode::Normal; }

void MainMenu::Toolbar1_ButtonClick(const QString& key) {
    if (key == "New") {
        v_.Analysed = false;
        pressNoActive();
        canvas->surface().clear();
        canvas->update();
        DefaultMouse();
        showBeamDialog();
        Form_Activate();
    } else if (key == "NoActive") {
        DefaultMouse();
    } else if (key == "UniformLoad" || key == "PointLoad") {
        if (!EnterLoadMode(v_, prompt_)) {
            pressNoActive();
            return;
        }
        mode_ = key == "UniformLoad" ? BeamMode::UniformLoad : BeamMode::PointLoad;
        buttons_.value(key)->setChecked(true);
    } else if (key == "Calculate") {
        pressNoActive();
        DefaultMouse();
        if (Calculate(v_, prompt_)) Form_Activate();
    } else if (key == "Grid") {
        showModal([this] { return std::make_unique<frmGrid>(v_, this); });
    } else if (key == "Help" || key == "About") {
        pressNoActive();
        DefaultMouse();
        if (key == "Help")
            showModal([this] { return std::make_unique<frmHelp>(this); });
        else
            showModal([this] { return std::make_unique<frmAbout>(BeamAboutLabels(), prompt_, this); });
    } else if (key == "Exit") {
        close();
    }
    // "Normal", "ZoomIn", "ZoomOut" do nothing.
}

void MainMenu::showModal(const std::function<std::unique_ptr<QDialog>()>& make) {
    // Created afresh at every opening; the window is redrawn when it closes.
    std::unique_ptr<QDialog> dialog = make();
    dialog->exec();
    dialog.reset();
    Form_Activate();
}

void MainMenu::showBeamShape() {
    frmBeam dialog(v_, prompt_, screenSize(), this);
    dialog.exec();
}

// ---- Pointer ----

QCursor MainMenu::loadCursor(const char* file) const {
    const QPixmap pm(programFolder_ + QLatin1Char('/') + QString::fromUtf8(file));
    return pm.isNull() ? QCursor(Qt::ArrowCursor) : QCursor(pm);
}

void MainMenu::Form_MouseMove(double x, double y) {
    stbPanel1->setText(q(kPointerPrefix) + QString::fromStdString(formatFixed(x, 2)) + QStringLiteral(" m"));
    stbPanel2->setText(NormalMode() ? QString() : q(kHintPickSpan));
    if (NormalMode()) {
        canvas->setCursor(Qt::ArrowCursor);
        return;
    }
    // The beam drawn again covers the last outline.
    ImageSurface& s = canvas->surface();
    ends_ = PlotBeam(s, v_);
    canvas->setCursor(loadCursor(UniformLoadMode() ? kUniformLoadCursorFile : kPointLoadCursorFile));
    for (int i : SpansUnderPointer(v_, ends_, x, y, pickHalfBand())) {
        HighlightSpan(s, v_, ends_, i);
        v_.SelSpan = static_cast<int16_t>(i);
    }
    canvas->update();
}

double MainMenu::pickHalfBand() const {
    const ImageSurface& s = canvas->surface();
    const double pixelsPerMetre = std::fabs(s.toDevice(0, 1).y() - s.toDevice(0, 0).y());
    return std::isfinite(pixelsPerMetre) && pixelsPerMetre > 0 ? kPickHalfBandPixels / pixelsPerMetre : 0;
}

void MainMenu::Form_MouseDown(double x, double y) {
    if (NormalMode()) return;
    // Only a click on a span in use opens a dialog, for the span under the pointer; the
    // loads drawn already stand as they are when no dialog opens.
    const int span = SpanUnderClick(v_, ends_, x, y, pickHalfBand());
    if (span < 0 || !showLoadDialog) return;
    v_.SelSpan = static_cast<int16_t>(span);
    showLoadDialog(mode_, span);
    // The closing dialog gives the window back: a full redraw.
    Form_Activate();
}

void MainMenu::showLoads(BeamMode mode, int span) {
    if (mode == BeamMode::UniformLoad) {
        frmUloadNew dialog(v_, span, prompt_, this);
        dialog.exec();
    } else if (mode == BeamMode::PointLoad) {
        frmPload dialog(v_, span, prompt_, this);
        dialog.exec();
    }
}

}  // namespace dorvek::beam
