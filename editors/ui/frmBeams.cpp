/*
 * Beam table editor window built on TableEditorWindow with BeamEditorSetup. A group with two
 * assistant buttons goes beside the grid, and a group of notes goes below it. Grid clicks, entry
 * changes and OK are passed on to the shared editor through wire. The assistant buttons record
 * which assistant the caller should run and close the window by rejecting it.
 */
#include "editors/ui/frmBeams.h"

#include <QGroupBox>
#include <QLabel>
#include <algorithm>
#include <QPushButton>
#include <QVBoxLayout>

#include "editors/beameditor.h"

namespace dorvek {

namespace {
QString q(const char* utf8) { return QString::fromUtf8(utf8); }
}  // namespace

frmBeams::frmBeams(Project& project, Prompt& prompt, QWidget* parent)
    : TableEditorWindow(project, prompt, BeamEditorSetup(),
                        {kCaptionBeams, "grdBeams", "txtBeams", "cmdOK", false, true}, parent) {
    auto* wizards = new QGroupBox(q(kFrameBeamWizard), this);
    wizards->setObjectName(QStringLiteral("fmeWizard"));
    auto* cmdBestWizard = new QPushButton(q(kCaptionBestWizard), wizards);
    cmdBestWizard->setObjectName(QStringLiteral("cmdBestWizard"));
    auto* cmdWizard = new QPushButton(q(kCaptionBeamWizard), wizards);
    cmdWizard->setObjectName(QStringLiteral("cmdWizard"));
    // Neither assistant button becomes the default.
    for (QPushButton* b : {cmdBestWizard, cmdWizard}) b->setAutoDefault(false);
    auto* wizardColumn = new QVBoxLayout(wizards);
    wizardColumn->addWidget(cmdBestWizard);
    wizardColumn->addWidget(cmdWizard);
    side()->addWidget(wizards);

    auto* notes = new QGroupBox(q(kFrameBeamNotes), this);
    notes->setObjectName(QStringLiteral("fmeNotes"));
    auto* noteColumn = new QVBoxLayout(notes);
    noteColumn->addWidget(noteLabel(kNoteBeamSections, notes));
    // The two direction notes are as wide as their first part, so that the blanks after
    // it carry "ของแนวนั้น" onto the second line.
    int width = 0;
    for (const char* n : {kNoteVerticalBeams, kNoteHorizontalBeams}) {
        const QString text = q(n);
        // Only the text before the first double blank is measured; with none, QString::left of -1
        // takes the whole note.
        width = std::max(width, fontMetrics().horizontalAdvance(text.left(text.indexOf(QStringLiteral("  ")))));
    }
    for (const char* n : {kNoteVerticalBeams, kNoteHorizontalBeams}) {
        QLabel* l = noteLabel(n, notes);
        // One average character of slack beyond the widest first part; the minimum height keeps
        // the wrapped second line from being cut off.
        l->setFixedWidth(width + fontMetrics().averageCharWidth());
        l->setMinimumHeight(l->heightForWidth(l->width()));
        noteColumn->addWidget(l);
    }
    below()->addWidget(notes);

    wire(this, &frmBeams::grdBeams_Click, &frmBeams::txtBeams_Change, &frmBeams::cmdOK_Click);
    connect(cmdBestWizard, &QPushButton::clicked, this, &frmBeams::cmdBestWizard_Click);
    connect(cmdWizard, &QPushButton::clicked, this, &frmBeams::cmdWizard_Click);
    Form_Load();
}

void frmBeams::Form_Load() {
    // The beam lines are prepared before the grid is filled from the model.
    PrepareBeamLines(project());
    fillGrid();
}

void frmBeams::grdBeams_Click(int row, int col) { cellClick(row, col); }
void frmBeams::txtBeams_Change() { entryChange(); }
void frmBeams::cmdOK_Click() { acceptClick(); }

void frmBeams::cmdBestWizard_Click() {
    // reject closes without the table's accept checks; assistant_ is all the caller learns of
    // which button was pressed.
    assistant_ = BeamAssistant::AllAtOnce;
    reject();
}

void frmBeams::cmdWizard_Click() {
    assistant_ = BeamAssistant::OneByOne;
    reject();
}

}  // namespace dorvek
