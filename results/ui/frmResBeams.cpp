#include "results/ui/frmResBeams.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/numtext.h"
#include "common/ui/gridview.h"
#include "common/ui/windowutil.h"
#include "model/ui/modelchanges.h"
#include "results/beamtable.h"
#include "results/ui/resultwidgets.h"

namespace dorvek {

namespace {

// A label sized to its text from its top-left corner, twips.
QLabel* autoLabel(QWidget* parent, const char* name, int left, int top, const QFont& font) {
    // Only the position is set here; setAutoText sizes the label later, so it grows from this
    // top-left corner.
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(font);
    l->move(twipsToPixels(left), twipsToPixels(top));
    return l;
}

void setAutoText(QLabel* l, const QString& text) {
    // adjustSize after the text changes makes the label fit the new text; without it a longer type
    // text would be clipped at the old size.
    l->setText(text);
    l->adjustSize();
}

}  // namespace

frmResBeams::frmResBeams(const Project& project, Prompt& prompt, QWidget* parent)
    : QDialog(parent), project_(project), prompt_(prompt) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The dialog cannot be resized; twips are turned into pixels so the layout matches the twips
    // rectangles below.
    setFixedSize(twipsToPixels(11415), twipsToPixels(5715));

    grdResBeams = PlacedGrid(this, "grdResBeams", 120, 240, 11175, 4335);
    Label1 = new QLabel(u8("ผลลัพธ์ของคานหมายเลข"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(SansSerifFont(12, true));
    Label1->setGeometry(twipsRect(600, 4680, 2550, 300));
    Text1 = new QLineEdit(QStringLiteral("1"), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(SansSerifFont(9.75, true));
    Text1->setGeometry(twipsRect(3240, 4680, 375, 315));
    lblBeamType = autoLabel(this, "lblBeamType", 3840, 4680, SansSerifFont(12, true));
    lblBeamMain = autoLabel(this, "lblBeamMain", 9360, 4800, SansSerifFont(8.25));
    setAutoText(lblBeamMain, u8("Main Beam"));
    SeparatingLine(this, 120, 5160, 6255);
    cmdSelect = PlacedButton(this, "cmdSelect", "เลือก", 6840, 5160, 1335, 375);
    cmdNext = PlacedButton(this, "cmdNext", "ต่อไป>>", 8400, 5160, 1335, 375);
    cmdOK = PlacedButton(this, "cmdOK", "&ออก", 9960, 5160, 1335, 375);
    connect(cmdSelect, &QPushButton::clicked, this, &frmResBeams::cmdSelect_Click);
    connect(cmdNext, &QPushButton::clicked, this, &frmResBeams::cmdNext_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmResBeams::cmdOK_Click);
    // Tab moves through grid, OK, Select, Next, then the line number box.
    setTabOrder(grdResBeams, cmdOK);
    setTabOrder(cmdOK, cmdSelect);
    setTabOrder(cmdSelect, cmdNext);
    setTabOrder(cmdNext, Text1);
    // The results shown belong to the model of the last run: once it changes, they go.
    connect(new ModelChanges(project, this), &ModelChanges::changed, this, [this] {
        // Any other edit leaves the dialog showing its grid.
        if (!project_.results().ResultsValid) close();
    });

    // Form_Load
    grid_ = BeamResultsGrid();
    grdResBeams->showGrid(grid_);
    // The main bar text is set once here and is not updated when another line is shown.
    setAutoText(lblBeamMain, QString::fromStdString(BeamMainBarText(project_)));
    CurrentBeam = 1;
    // ViewResBeam is called directly because Text1 already holds "1".
    ViewResBeam(CurrentBeam);
}

// grid_ is destroyed before the base destructor deletes the child view, so the view must let go of
// it here.
frmResBeams::~frmResBeams() { grdResBeams->clearGrid(); }

void frmResBeams::ViewResBeam(int16_t beam) {
    // The caption is set before the check, so on failure the title names the requested line while
    // the grid and type label still show the previous one.
    setWindowTitle(QString::fromStdString(BeamResultsCaption(beam)));
    std::string typeText;
    // Filling a separate grid means a failed fill leaves grid_ and the view untouched.
    Grid filled = BeamResultsGrid();
    if (!FillBeamResults(project_, beam, filled, typeText)) {
        prompt_.message(kMsgRunFirst, kTitleError, MsgIcon::Critical);
        return;
    }
    // The view lets go of the grid while it is replaced.
    grdResBeams->clearGrid();
    grid_ = std::move(filled);
    grdResBeams->showGrid(grid_);
    setAutoText(lblBeamType, QString::fromStdString(typeText));
}

void frmResBeams::showBeam(int16_t beam) {
    // CurrentBeam moves even if the line cannot be shown, so Next continues from the requested
    // line.
    CurrentBeam = beam;
    Text1->setText(QString::fromStdString(numberText(beam)));
    ViewResBeam(beam);
}

void frmResBeams::cmdNext_Click() { showBeam(NextBeam(project_, CurrentBeam)); }

void frmResBeams::cmdSelect_Click() {
    // An empty optional, when no line was chosen, leaves the number, grid and caption as they
    // were.
    if (const std::optional<int16_t> beam = SelectBeam(project_, prompt_, CurrentBeam)) showBeam(*beam);
}

void frmResBeams::cmdOK_Click() { close(); }

}  // namespace dorvek
