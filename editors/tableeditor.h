#pragma once
// The table-editor pattern, without a window: one table of the model in a grid with a
// header row and a numbering column, one entry box whose every change is written at
// once into the current cell and into the model record, and an accept that checks the
// records 1..count in order and stops at the first fault.
//
// The window (editors/ui/tableeditorwindow.h) only passes clicks and typed text here and
// shows the grid. Editing in place is the design: there is no edit buffer and no cancel;
// closing by the window frame keeps every edit and leaves ResultsValid as it was.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/grid.h"
#include "common/prompt.h"
#include "model/project.h"

namespace dorvek {

// One column of an editor's grid.
struct EditorColumn {
    std::string Header;
    int Width = 0;  // twips
    // The cell text of record i. A few editors set the field first (default covers).
    std::function<std::string(Project&, int)> Show;
    // Stores the entry box's text into record i; empty for a column that cannot be
    // edited. Raises RunError, leaving the field as it was, when the number does not fit.
    std::function<void(Project&, int, std::string_view)> Store;
    // Asked before an entry is stored into record i: the message of an entry the record
    // refuses (it ends in a blank; the record number follows), or nothing. A refused
    // entry leaves the field as it was, and the cell and the entry box show it again.
    std::function<std::optional<std::string>(const Project&, int, std::string_view)> Guard;
};

// Fields of record i that a column shows and edits.
using Int16Field = std::function<int16_t&(Project&, int)>;
using ByteField = std::function<uint8_t&(Project&, int)>;
using SingleField = std::function<float&(Project&, int)>;

// The record number, read-only.
EditorColumn NumberColumn(std::string header, int width);
// A 16-bit integer or byte shown as an integer; the entry's number is rounded halves
// to even. A number outside the field's range raises.
EditorColumn Int16Column(std::string header, int width, Int16Field field, bool editable = true);
EditorColumn ByteColumn(std::string header, int width, ByteField field, bool editable = true);
// A 32-bit real shown with `decimals` decimals ("0.00", "0.000"); the entry's number is
// rounded to the nearest 32-bit real, beyond whose range it raises.
EditorColumn SingleColumn(std::string header, int width, int decimals, SingleField field, bool editable = true);

// The number an entry box's text stands for (its leading number; none reads 0).
// Raises RunError when it is beyond the range of numbers.
double EntryNumber(std::string_view text);

struct TableEditorSetup {
    int FixedCols = 1;
    GridAlignment HeaderAlignment = kAlignCenterBottom;
    // Cells are filled column after column, or row after row.
    bool FillByRow = false;
    // A click copies the current cell into the entry box only from this column on.
    int FirstCopiedCol = 0;
    // Shown (critical icon, title "เกิดข้อผิดพลาด") when a typed number does not fit
    // its field; the field keeps its value, the cell keeps the typed text.
    std::string EntryFault = kMsgBadInput;
    std::function<int(const Project&)> Count;
    std::vector<EditorColumn> Columns;  // column 0 numbers the records
    // The message of the first check that record i fails (each ends in a blank, the
    // record number follows), or nothing when it passes. Empty: no checks.
    std::function<std::optional<std::string>(const Project&, int)> Check;
};

class TableEditor {
public:
    TableEditor(Project& project, Prompt& prompt, TableEditorSetup setup);

    // Grid set-up and fill from the model; afterwards the current cell is the last cell
    // written (the last record in the last column filled).
    void Load();
    // A click on a grid cell: the text the entry box takes, or nothing when the click
    // copies nothing.
    std::optional<std::string> Click(int row, int col);
    // The current cell moved by the keyboard.
    void MoveTo(int row, int col);
    // The entry box's text changed: it goes into the current cell as typed, and into the
    // field of the current column of the current record. When the column's guard refuses
    // it, the text the entry box must show instead (the field's value, now in the cell
    // again); the caller puts it there without a change of its own.
    std::optional<std::string> Change(std::string_view entryText);
    // Checks records 1..count; at the first fault shows its message with the record
    // number and returns false (the window stays). Otherwise the model change is marked
    // (ResultsValid cleared) and true returned: the window closes.
    bool Accept();

    const Grid& grid() const { return grid_; }
    Project& project() { return project_; }
    const TableEditorSetup& setup() const { return setup_; }
    // Records shown (the count when the grid was last filled).
    int count() const { return count_; }

private:
    Project& project_;
    Prompt& prompt_;
    TableEditorSetup setup_;
    Grid grid_;
    int count_ = 0;
};

}  // namespace dorvek
