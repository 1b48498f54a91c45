#pragma once
// The material and design parameters as the parameters dialog edits them: the nine typed
// inputs with their display patterns, suggestions, checks and defaults, the bar-kind
// choices, and the all-or-nothing store of its OK. The window only gathers and shows.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/prompt.h"
#include "model/project.h"

namespace dorvek {

// The typed inputs, in the order of their checks.
enum class ParameterInput { W, Fcu, FyRB, FyDB, CF, SF, SFc, PercentCont, Cover };
inline constexpr int kParameterInputCount = 9;
// All nine, in check order.
const std::array<ParameterInput, kParameterInputCount>& ParameterInputs();

// The list items a combo suggests (empty for a text box); typed values need not be among them.
const std::vector<std::string>& ParameterSuggestions(ParameterInput input);
// The slab bar diameters of a bar kind, mm, in list order; empty for a kind that is
// neither RB nor DB.
const std::vector<int>& SlabDiameters(uint8_t barKind);

// Sets the display patterns of the dialog's quantities (FmtW "0.000", FmtFcu "0", ...,
// FmtDim "0").
void SetParameterFormats(DisplayFormats& formats);
// The text of an input's value in its display pattern, as its control shows it.
std::string ParameterText(const DisplayFormats& formats, ParameterInput input, double value);
// The value of an input's field in a parameter record.
double ParameterFieldValue(const ParameterBlock& p, ParameterInput input);

// An input's pending value from its control's text: the leading number, blanks ignored,
// 0 when there is none. A number beyond any range reads as infinity, which fails its check.
double PendingValue(std::string_view text);

// What the dialog holds while it is open. The pending values follow the typed texts; the
// choices are read from the option buttons and the diameter list when OK is pressed.
struct ParameterEntries {
    std::array<double, kParameterInputCount> Pending{};
    uint8_t SlabMainType = 0;  // selected option: 1 RB, 2 DB, 0 neither
    int SlabMainDia = 0;       // selected diameter, mm; 0 none selected
    uint8_t BeamMainType = 0, BeamTempType = 0, ColMainType = 0, ColTempType = 0;  // 1, 2 or 0
    double& pending(ParameterInput input) { return Pending[static_cast<std::size_t>(input)]; }
    double pending(ParameterInput input) const { return Pending[static_cast<std::size_t>(input)]; }
};

// The entries of a dialog opened on `p`: each pending value as its control shows it,
// the stored choices, a diameter not in its kind's list (or a kind neither RB nor DB) not
// selected.
ParameterEntries EntriesFromParameters(const DisplayFormats& formats, const ParameterBlock& p);

// An input's check: nullptr when a pending value passes, else the message that refuses
// it. A value passes when it meets its bounds both as typed and as its field would hold
// it (a 16-bit integer rounded halves to even, or a 32-bit real), and fits that field.
// A value outside its bounds is told the bounds ("... > 0"); one within them that the
// field cannot hold within them (fc' 99999, or 0.4 held as 0) is told the field's range
// within the bounds ("... >= 1 และ <= 32767").
const char* ParameterRefusal(ParameterInput input, double pending);
// The value an input is reset to when its check fails (the shipped defaults).
double ParameterDefault(ParameterInput input);

// OK: checks the pending values in order. The first that fails shows its message (critical
// icon, title "เกิดข้อผิดพลาด"), its pending value becomes its default as the control will
// show it, nothing is stored, and that input is returned for the window to show the
// default. When all nine pass, every field of Parameters is stored at once (Reserved2 and
// Reserved3 := 0, Reserved1 kept; an unselected slab diameter takes the first of the
// stored kind's list) through the change door, and nullopt is returned.
std::optional<ParameterInput> AcceptParameters(Project& p, ParameterEntries& entries, Prompt& prompt);

}  // namespace dorvek
