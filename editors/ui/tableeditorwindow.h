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

    // The pattern's steps; each window calls them from its named handlers.
    void fillGrid();
    void cellClick(int row, int col);
    void entryChange();
    void acceptClick();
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
};

// A label that wraps its text, for the editors' notes.
QLabel* noteLabel(const char* text, QWidget* parent);

}  // namespace dorvek
