#include "editors/tableeditor.h"

#include <algorithm>

#include "common/checked.h"
#include "common/numtext.h"
#include "common/runerror.h"

namespace dorvek {

double EntryNumber(std::string_view text) { return readLeadingNumber(text); }

EditorColumn NumberColumn(std::string header, int width) {
    return {std::move(header), width, [](Project&, int i) { return numberText(i); }, {}, {}};
}

EditorColumn Int16Column(std::string header, int width, Int16Field field, bool editable) {
    EditorColumn c{std::move(header), width, [field](Project& p, int i) { return numberText(field(p, i)); }, {}, {}};
    if (editable)
        c.Store = [field](Project& p, int i, std::string_view t) {
            const int16_t v = toInt16(EntryNumber(t));
            field(p, i) = v;
        };
    return c;
}

EditorColumn ByteColumn(std::string header, int width, ByteField field, bool editable) {
    EditorColumn c{std::move(header), width, [field](Project& p, int i) { return numberText(field(p, i)); }, {}, {}};
    if (editable)
        c.Store = [field](Project& p, int i, std::string_view t) {
            const uint8_t v = toByte(EntryNumber(t));
            field(p, i) = v;
        };
    return c;
}

EditorColumn SingleColumn(std::string header, int width, int decimals, SingleField field, bool editable) {
    EditorColumn c{std::move(header), width,
                   [field, decimals](Project& p, int i) { return formatFixed(field(p, i), decimals); }, {}, {}};
    if (editable)
        c.Store = [field](Project& p, int i, std::string_view t) {
            const float v = toSingle(EntryNumber(t));
            field(p, i) = v;
        };
    return c;
}

TableEditor::TableEditor(Project& project, Prompt& prompt, TableEditorSetup setup)
    : project_(project), prompt_(prompt), setup_(std::move(setup)) {}

void TableEditor::Load() {
    const int cols = static_cast<int>(setup_.Columns.size());
    try {
        count_ = std::max(setup_.Count(project_), 0);
        grid_.setFixedCols(0);
        grid_.setFixedRows(0);
        grid_.setCols(cols);
        grid_.setRows(count_ + 1);
        grid_.setFixedRows(1);
        grid_.setFixedCols(std::min(setup_.FixedCols, cols));
        for (int c = 0; c < cols; ++c) {
            grid_.select(0, c);
            grid_.setAlignment(0, c, setup_.HeaderAlignment);
            grid_.setColWidth(c, setup_.Columns[c].Width);
            grid_.setCurrentText(setup_.Columns[c].Header);
        }
        auto fill = [&](int i, int c) {
            grid_.select(i, c);
            grid_.setAlignment(i, c, kAlignCenterCenter);
            grid_.setCurrentText(setup_.Columns[c].Show(project_, i));
        };
        if (setup_.FillByRow) {
            for (int i = 1; i <= count_; ++i)
                for (int c = 0; c < cols; ++c) fill(i, c);
        } else {
            for (int c = 0; c < cols; ++c)
                for (int i = 1; i <= count_; ++i) fill(i, c);
        }
    } catch (const RunError&) {
        // A count beyond its table: the rows that could be read stay shown.
        prompt_.message(kMsgBadInput, kTitleError, MsgIcon::Critical);
    }
}

std::optional<std::string> TableEditor::Click(int row, int col) {
    grid_.click(row, col);
    if (grid_.col() < setup_.FirstCopiedCol) return std::nullopt;
    return grid_.currentText();
}

void TableEditor::MoveTo(int row, int col) { grid_.click(row, col); }

std::optional<std::string> TableEditor::Change(std::string_view entryText) {
    grid_.setCurrentText(std::string(entryText));
    const int row = grid_.row(), col = grid_.col();
    if (row < 1 || row > count_ || col >= static_cast<int>(setup_.Columns.size())) return std::nullopt;
    const EditorColumn& c = setup_.Columns[static_cast<std::size_t>(col)];
    if (!c.Store) return std::nullopt;
    try {
        if (c.Guard) {
            if (const auto refused = c.Guard(project_, row, entryText)) {
                prompt_.message(*refused + numberText(row), kTitleError, MsgIcon::Critical);
                // The field keeps its value: the cell shows it again, and nothing goes
                // through the guard a second time, so a stored value the guard would
                // refuse cannot bring its message back.
                std::string previous = c.Show(project_, row);
                grid_.setCurrentText(previous);
                return previous;
            }
        }
        c.Store(project_, row, entryText);
        // Every entry is in the model at once, so the results no longer belong to it,
        // even if the editor is left without its accept.
        MarkModelChanged(project_);
    } catch (const RunError&) {
        prompt_.message(setup_.EntryFault, kTitleError, MsgIcon::Critical);
    }
    return std::nullopt;
}

bool TableEditor::Accept() {
    try {
        const int count = setup_.Count(project_);
        for (int i = 1; setup_.Check && i <= count; ++i) {
            if (const auto fault = setup_.Check(project_, i)) {
                prompt_.message(*fault + numberText(i), kTitleError, MsgIcon::Critical);
                return false;
            }
        }
    } catch (...) {
        // Bad data, and equally a table too large for memory: the editor stays open.
        prompt_.message(kMsgBadInput, kTitleError, MsgIcon::Critical);
        return false;
    }
    MarkModelChanged(project_);
    return true;
}

}  // namespace dorvek
