/*
 * The base dialog of the table editors. It creates the grid, entry box, labels and accept button,
 * and lays them out unless the window places them itself. It then sends every user action through
 * the TableEditor. Each step calls the editor with ownEdit_ set, shows the editor's current cell
 * in the grid, and puts any returned text in the entry box. Subclasses call wire() and fillGrid();
 * keyboard moves and Enter are connected here.
 */
#include "editors/ui/tableeditorwindow.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

#include "common/ui/windowutil.h"

namespace dorvek {

namespace {
QString q(const char* utf8) { return QString::fromUtf8(utf8); }
}  // namespace

QLabel* noteLabel(const char* text, QWidget* parent) {
    auto* l = new QLabel(q(text), parent);
    l->setWordWrap(true);
    return l;
}

TableEditorWindow::TableEditorWindow(Project& project, Prompt& prompt, TableEditorSetup setup, const Names& names,
                                     QWidget* parent)
    : QDialog(parent), project_(project), prompt_(prompt), editor_(project, prompt, std::move(setup)),
      centres_(names.centres) {
    setWindowTitle(q(names.caption));
    // Removes the title-bar help button.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    grid_ = new GridView(this);
    grid_->setObjectName(QString::fromLatin1(names.grid));
    entry_ = new QLineEdit(this);
    entry_->setObjectName(QString::fromLatin1(names.entry));
    accept_ = new QPushButton(q(kCaptionAccept), this);
    accept_->setObjectName(QString::fromLatin1(names.accept));
    // Enter in the entry box must not close the editor.
    accept_->setAutoDefault(false);
    accept_->setDefault(false);
    lblEntry_ = new QLabel(q(kLabelEntry), this);
    lblEntry_->setObjectName(QStringLiteral("lblEntry"));
    lblEntry_->setBuddy(entry_);
    lblHint_ = noteLabel(kLabelHint, this);
    lblHint_->setObjectName(QStringLiteral("lblHint"));
    // When the window places its controls itself, side_ and below_ stay null.
    if (!names.placed) layOut(names);

    // Arrow keys move the current cell; Tab leaves the grid for the entry box.
    grid_->setTabKeyNavigation(false);
    setTabOrder(grid_, entry_);
    connect(grid_, &GridView::currentMoved, this, &TableEditorWindow::keyMove);
    connect(entry_, &QLineEdit::returnPressed, this, &TableEditorWindow::enterInEntry);
}

void TableEditorWindow::layOut(const Names& names) {
    entry_->setMinimumWidth(110);
    // The grid as wide as its columns, about `visibleRows` rows high.
    int width = 2 * grid_->frameWidth() + grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (const EditorColumn& c : editor_.setup().Columns) width += twipsToPixels(c.Width);
    grid_->setMinimumWidth(width);
    // Height = header + (visibleRows + 1) row heights + both frames; with 10 visible rows that is
    // 11 row heights.
    grid_->setMinimumHeight(grid_->horizontalHeader()->sizeHint().height() +
                            (names.visibleRows + 1) * grid_->verticalHeader()->defaultSectionSize() +
                            2 * grid_->frameWidth());

    side_ = new QVBoxLayout;
    auto* entryColumn = new QVBoxLayout;
    entryColumn->addWidget(lblHint_);
    entryColumn->addSpacing(8);
    entryColumn->addWidget(lblEntry_);
    entryColumn->addWidget(entry_);
    entryColumn->addSpacing(8);
    entryColumn->addLayout(side_);
    entryColumn->addStretch(1);
    entryColumn->addWidget(accept_);
    auto* sideWidget = new QWidget(this);
    sideWidget->setLayout(entryColumn);
    // The side panel is fixed at 250 px, and the wrapping hint is capped to the same width so it
    // cannot widen the panel.
    sideWidget->setFixedWidth(250);
    lblHint_->setMaximumWidth(250);

    auto* top = new QHBoxLayout;
    top->addWidget(grid_, 1);
    top->addWidget(sideWidget);
    below_ = new QVBoxLayout;
    auto* all = new QVBoxLayout(this);
    all->addLayout(top, 1);
    all->addLayout(below_);
    // A non-sizable window is fixed at its layout's size hint.
    if (!names.sizable) all->setSizeConstraint(QLayout::SetFixedSize);
}

// The grid the view reads goes with the editor, before the view itself.
TableEditorWindow::~TableEditorWindow() { grid_->clearGrid(); }

void TableEditorWindow::fillGrid() {
    {
        // The rollback resets ownEdit_ when the block ends, so ownEdit() is true only while the
        // editor works.
        const QScopedValueRollback<bool> own(ownEdit_, true);
        editor_.Load();
    }
    grid_->showGrid(editor_.grid());
    // An empty optional from EntryText leaves the entry box as it was.
    showChoice(editor_.EntryText());
}

void TableEditorWindow::showChoice(const std::optional<std::string>& text) {
    if (!text) return;
    // Blocking textChanged keeps this programmatic text from reaching entryChange and being
    // written back to the editor.
    const QSignalBlocker quiet(entry_);
    entry_->setText(QString::fromStdString(*text));
    entry_->selectAll();
}

void TableEditorWindow::cellClick(int row, int col) {
    std::optional<std::string> text;
    {
        const QScopedValueRollback<bool> own(ownEdit_, true);
        text = editor_.Click(row, col);
    }
    grid_->showCurrent();
    grid_->showCell(editor_.grid().row(), editor_.grid().col());
    // With no text from the editor, focus and the entry box stay unchanged.
    if (!text) return;
    // Focus moves to the entry box so typing edits the chosen cell.
    entry_->setFocus(Qt::MouseFocusReason);
    showChoice(text);
}

void TableEditorWindow::keyMove(int row, int col) {
    std::optional<std::string> text;
    {
        const QScopedValueRollback<bool> own(ownEdit_, true);
        text = editor_.MoveTo(row, col);
    }
    grid_->showCell(editor_.grid().row(), editor_.grid().col());
    // The focus stays in the grid, so that the arrows go on moving.
    showChoice(text);
}

void TableEditorWindow::enterInEntry() {
    std::optional<std::string> text;
    {
        const QScopedValueRollback<bool> own(ownEdit_, true);
        text = editor_.NextInColumn();
    }
    grid_->showCurrent();
    grid_->showCell(editor_.grid().row(), editor_.grid().col());
    showChoice(text);
}

void TableEditorWindow::entryChange() {
    std::optional<std::string> restored;
    {
        const QScopedValueRollback<bool> own(ownEdit_, true);
        // Called on every textChanged, with the whole box text; the editor may return a value to
        // put back.
        restored = editor_.Change(entry_->text().toStdString());
    }
    grid_->showCell(editor_.grid().row(), editor_.grid().col());
    // Put back without a change of the box: the restored value is not checked again.
    showChoice(restored);
}

void TableEditorWindow::acceptClick() {
    // If the editor refuses, the dialog stays open.
    if (editor_.Accept()) accept();
}

void TableEditorWindow::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // Re-centred after resizes only when Names.centres was set.
    if (centres_) centreIfNormal(this);
}

void TableEditorWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (centres_) centreIfNormal(this);
}

}  // namespace dorvek
