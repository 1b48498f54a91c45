#include "editors/tableeditor.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "common/checked.h"
#include "common/numtext.h"
#include "common/runerror.h"

namespace dorvek {

double EntryNumber(std::string_view text) { return readLeadingNumber(text); }

EditorColumn NumberColumn(std::string header, int width) {
    EditorColumn c;
    c.Header = std::move(header);
    c.Width = width;
    c.Show = [](const Model&, int i) { return numberText(i); };
    return c;
}

namespace {

// A column of a field of type T, shown by `show` and taking the entry `entry` gives.
template <class T>
EditorColumn fieldColumn(std::string header, int width, FieldOf<T> field,
                         std::function<std::string(T)> show, std::function<double(std::string_view)> entry,
                         bool editable) {
    EditorColumn c;
    c.Header = std::move(header);
    c.Width = width;
    c.Show = [read = field.Read, show](const Model& m, int i) { return show(read(m, i)); };
    if (editable) {
        c.Entry = std::move(entry);
        c.Value = [read = field.Read](const Model& m, int i) { return static_cast<double>(read(m, i)); };
        c.Put = [write = field.Write](Model& m, int i, double v) { write(m, i) = static_cast<T>(v); };
    }
    return c;
}

}  // namespace

EditorColumn Int16Column(std::string header, int width, Int16Field field, bool editable) {
    return fieldColumn<int16_t>(
        std::move(header), width, std::move(field), [](int16_t v) { return numberText(v); },
        [](std::string_view t) { return static_cast<double>(toInt16(EntryNumber(t))); }, editable);
}

EditorColumn ByteColumn(std::string header, int width, ByteField field, bool editable) {
    return fieldColumn<uint8_t>(
        std::move(header), width, std::move(field), [](uint8_t v) { return numberText(v); },
        [](std::string_view t) { return static_cast<double>(toByte(EntryNumber(t))); }, editable);
}

EditorColumn SingleColumn(std::string header, int width, int decimals, SingleField field, bool editable) {
    return fieldColumn<float>(
        std::move(header), width, std::move(field), [decimals](float v) { return formatFixed(v, decimals); },
        [](std::string_view t) { return static_cast<double>(toSingle(EntryNumber(t))); }, editable);
}

TableEditor::TableEditor(Project& project, Prompt& prompt, TableEditorSetup setup)
    : project_(project), prompt_(prompt), setup_(std::move(setup)) {}

void TableEditor::Load() {
    // A default set as its cell is filled is a model change: the whole fill is one pass
    // through the door, marked when it set a field.
    project_.change([this](Model& m) { return fill(m); });
}

bool TableEditor::fill(Model& m) {
    const int cols = static_cast<int>(setup_.Columns.size());
    const int keepRow = grid_.row(), keepCol = grid_.col();
    bool filled = false;  // a field set as its cell was filled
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
            const EditorColumn& column = setup_.Columns[c];
            grid_.select(i, c);
            grid_.setAlignment(i, c, kAlignCenterCenter);
            if (column.Fill && column.Fill(m, i)) filled = true;
            grid_.setCurrentText(column.Show(m, i));
        };
        if (setup_.FillByRow) {
            for (int i = 1; i <= count_; ++i)
                for (int c = 0; c < cols; ++c) fill(i, c);
        } else {
            for (int c = 0; c < cols; ++c)
                for (int i = 1; i <= count_; ++i) fill(i, c);
        }
        // A refill leaves the user where they were: the entry box goes on editing the
        // cell it shows.
        if (loaded_ && keepRow >= 1 && keepRow <= count_ && keepCol < cols && !grid_.isFixed(keepRow, keepCol))
            grid_.select(keepRow, keepCol);
    } catch (const RunError&) {
        // A count beyond its table: the rows that could be read stay shown.
        prompt_.message(kMsgBadInput, kTitleError, MsgIcon::Critical);
    }
    loaded_ = true;
    remember();
    return filled;
}

const EditorColumn* TableEditor::currentField() const {
    const int row = grid_.row(), col = grid_.col();
    if (row < 1 || row > count_ || col < 0 || col >= static_cast<int>(setup_.Columns.size())) return nullptr;
    const EditorColumn& c = setup_.Columns[static_cast<std::size_t>(col)];
    return c.editable() ? &c : nullptr;
}

void TableEditor::remember() {
    chosen_.reset();
    try {
        if (const EditorColumn* c = currentField())
            chosen_ = Chosen{grid_.row(), grid_.col(), c->Value(project_.model(), grid_.row())};
    } catch (const RunError&) {
        // A row beyond its table (a count the table does not hold): nothing to put back.
    }
}

void TableEditor::put(const EditorColumn& c, double v) {
    const int row = grid_.row();
    if (std::bit_cast<uint64_t>(c.Value(project_.model(), row)) == std::bit_cast<uint64_t>(v)) return;
    // The results no longer belong to the model, even if the editor is left without its
    // accept.
    project_.change([&](Model& m) { c.Put(m, row, v); });
}

std::optional<std::string> TableEditor::choose() {
    if (grid_.col() < setup_.FirstCopiedCol) return std::nullopt;
    std::string text = grid_.currentText();
    if (const EditorColumn* c = currentField()) {
        // The cell's text is what the field holds (or was taken from): storing it only
        // rounds a finer value to what the column shows.
        try {
            put(*c, c->Entry(text));
        } catch (const RunError&) {
        }
    }
    remember();
    return text;
}

std::optional<std::string> TableEditor::Click(int row, int col) {
    grid_.click(row, col);
    return choose();
}

std::optional<std::string> TableEditor::MoveTo(int row, int col) { return Click(row, col); }

std::optional<std::string> TableEditor::NextInColumn() {
    const int row = grid_.row();
    if (row < 1 || row > count_) return std::nullopt;
    return Click(std::min(row + 1, count_), grid_.col());
}

std::string TableEditor::EntryText() const {
    if (grid_.row() < 1 || grid_.row() > count_) return {};
    return grid_.currentText();
}

std::optional<std::string> TableEditor::Change(std::string_view entryText) {
    grid_.setCurrentText(std::string(entryText));
    const EditorColumn* c = currentField();
    if (!c) return std::nullopt;
    const int row = grid_.row();
    if (!chosen_ || chosen_->row != row || chosen_->col != grid_.col()) remember();
    std::optional<std::string> refused;
    try {
        if (c->Guard) {
            if (auto message = c->Guard(project_, row, entryText)) refused = *message + numberText(row);
        }
        if (!refused) {
            put(*c, c->Entry(entryText));
            return std::nullopt;
        }
    } catch (const RunError&) {
        refused = setup_.EntryFault;
    }
    // Back to the value of the choice, before the message: the keys typed since then
    // leave nothing behind. Nothing goes through the guard again, so a stored value the
    // guard would refuse cannot bring its message back.
    std::string shown;
    try {
        if (chosen_) put(*c, chosen_->value);
        shown = c->Show(project_.model(), row);
    } catch (const RunError&) {
        // A row beyond its table shows nothing.
    }
    grid_.setCurrentText(shown);
    prompt_.message(*refused, kTitleError, MsgIcon::Critical);
    return shown;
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
    // The accept marks the model changed, as every editor's OK does, whatever was typed.
    project_.change([](Model&) {});
    return true;
}

}  // namespace dorvek
