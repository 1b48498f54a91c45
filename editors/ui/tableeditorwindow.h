#pragma once
// The window of the table-editor pattern: the grid, the entry box with its label and
// hint, and the accept button, over a TableEditor. Each editor window names its controls
// and handlers and adds its own controls beside the entry box or under the grid.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/prompt.h"
#include "common/ui/gridview.h"
#include "editors/tableeditor.h"

class QVBoxLayout;

namespace dorvek {

inline constexpr const char* kCaptionAccept = "&ตกลง";
inline constexpr const char* kLabelEntry = "ป้อนข้อมูล";
inline constexpr const char* kLabelHint = "คลิ๊กที่ช่องตัวเลข ใส่ค่าที่ช่องป้อนข้อมูล";

class TableEditorWindow : public QDialog {
    Q_OBJECT
public:
    ~TableEditorWindow() override;
    TableEditor& editor() { return editor_; }
    GridView* gridView() const { return grid_; }
    QLineEdit* entryBox() const { return entry_; }
    QPushButton* acceptButton() const { return accept_; }

protected:
    struct Names {
        const char* caption;
        const char* grid;
        const char* entry;
        const char* accept;
        bool sizable;  // a sizable frame (else a fixed dialog)
        bool centres;  // centred on the screen when shown and resized
        int visibleRows = 14;
        // The window places every control itself (twips) instead of the pattern's layout.
        bool placed = false;
    };
    TableEditorWindow(Project& project, Prompt& prompt, TableEditorSetup setup, const Names& names,
                      QWidget* parent);

    // The pattern's steps; each window calls them from its named handlers. Filling again
    // keeps the current cell, and the entry box shows the current cell after each.
    void fillGrid();
    void cellClick(int row, int col);
    void entryChange();
    void acceptClick();
    // The window's own edit is going into the model (a choice of a cell or an entry): a
    // window that refills its grid on model changes waits for it.
    bool ownEdit() const { return ownEdit_; }
    // Connects the grid, the entry box and the accept button to a window's handlers.
    template <class W>
    void wire(W* w, void (W::*click)(int, int), void (W::*change)(), void (W::*acceptHandler)()) {
        connect(grid_, &GridView::cellClicked, w, click);
        connect(entry_, &QLineEdit::textChanged, w, change);
        connect(accept_, &QPushButton::clicked, w, acceptHandler);
    }

    QLabel* entryLabel() const { return lblEntry_; }
    QLabel* hintLabel() const { return lblHint_; }
    // Room for a window's own controls: beside the entry box (above the accept button),
    // and under the grid; null in a window that places its controls.
    QVBoxLayout* side() const { return side_; }
    QVBoxLayout* below() const { return below_; }
    Project& project() { return project_; }
    Prompt& prompt() { return prompt_; }

    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // The pattern's layout: the grid on the left, the entry box, the window's own
    // controls and the accept button on the right, notes below.
    void layOut(const Names& names);
    // The current cell moved by the keyboard; Enter in the entry box.
    void keyMove(int row, int col);
    void enterInEntry();
    // The entry box takes the text of the chosen cell, all of it selected so that typing
    // replaces it; the editor has stored it already.
    void showChoice(const std::optional<std::string>& text);

    Project& project_;
    Prompt& prompt_;
    TableEditor editor_;
    bool centres_;
    GridView* grid_ = nullptr;
    QLineEdit* entry_ = nullptr;
    QPushButton* accept_ = nullptr;
    QLabel* lblEntry_ = nullptr;
    QLabel* lblHint_ = nullptr;
    QVBoxLayout* side_ = nullptr;
    QVBoxLayout* below_ = nullptr;
    bool ownEdit_ = false;
};

// A label that wraps its text, for the editors' notes.
QLabel* noteLabel(const char* text, QWidget* parent);

}  // namespace dorvek
