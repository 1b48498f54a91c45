#pragma once
// The design of the frame's square spread footings (the Design command of the sizing
// window): one footing per group, for the group's heaviest load, or one per column. It
// shows nothing: warnings, a bearing failure and a failure of the arithmetic go back to
// the caller, which shows them. Only a completed design is committed to the project.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/prompt.h"
#include "footing/spread/spreadrules.h"
#include "footing/spread/spreadsizing.h"
#include "model/project.h"

namespace dorvek {

// The run's design constants and fc' as the footing design uses them.
FootingMaterial LoadMaterialConstants(const Project& p);

// A failed check of one footing; the design goes on.
struct FootingWarning {
    int16_t Footing = 0;  // group number, or column position in every-footing design
    std::string Text;
};

enum class SpreadDesignEnd {
    Designed,        // every footing designed: `Design` is complete
    BearingFailure,  // a soil pressure above the allowable bearing stopped the design
    DesignError,     // the arithmetic failed (the run-time-error path)
};

struct SpreadDesignOutcome {
    SpreadDesignEnd End = SpreadDesignEnd::Designed;
    std::vector<FootingWarning> Warnings;  // in the order they arose
    int16_t FailedFooting = 0;             // BearingFailure: the footing number
    std::string Error;                     // DesignError: what failed
    // Complete when Designed; otherwise what was designed before the stop.
    SpreadFootingDesign Design;
};

// Designs every footing of `sizing` in the mode `grouped`, with the shared footing
// settings and the run's design constants of `p`; each footing keeps the bars, allowable
// bearing, cover and allowable shears it was designed with. A group is designed for its
// governing (heaviest) load with the smallest column sides of its members. A footing side
// not larger than every side of the columns it carries is a design error.
SpreadDesignOutcome DesignSpreadFootings(const Project& p, const SpreadFootingSizing& sizing, bool grouped);

// The single footings: SolveFGgroup designs one per group into `out` (with its
// TransferVariables onto the group's columns), SolveFGall one per column. Warnings are
// appended to `warnings`. They return the number of a footing that failed the bearing
// check (the design stops there), else 0; a failure of the arithmetic raises RunError.
int16_t SolveFGgroup(const Project& p, const FootingMaterial& m, SpreadFootingDesign& out,
                     std::vector<FootingWarning>& warnings);
int16_t SolveFGall(const Project& p, const FootingMaterial& m, const SpreadFootingSizing& sizing,
                   SpreadFootingDesign& out, std::vector<FootingWarning>& warnings);
// Each column of a group takes its group's footing: name, loads, thickness, bar counts
// and bars.
void TransferVariables(SpreadFootingDesign& design);

// Makes a completed design the project's footing design and sets FootingDoneFlag.
void CommitSpreadFootings(Project& p, SpreadFootingDesign design);

// The Design command of the sizing window: designs `sizing` in the mode of the shared
// GroupedFootingDesign and commits the design when it completes (the outcome's Design then
// moves into the project). With no loaded columns there is nothing to design: no outcome,
// nothing changed.
std::optional<SpreadDesignOutcome> DesignAndCommitSpreadFootings(Project& p, const SpreadFootingSizing& sizing);

// Shows what a design reported, in order: each warning (exclamation icon, titled with its
// footing), then the bearing failure (exclamation, titled with its footing) or the
// input-error box (critical, "เกิดข้อผิดพลาด") of a failed calculation.
void ShowSpreadDesignMessages(const SpreadDesignOutcome& o, Prompt& prompt);

// Texts of the footing messages: the title of footing n and the bearing failure.
std::string FootingMessageTitle(int footing);
inline constexpr const char* kMsgBearingFailure =
    "หน่วยแรงแบกทานที่เกิดขึ้นมากกว่าค่าที่ยอมให้\r\nกรุณากลับไปเปลี่ยนค่าประมาณน้ำหนักฐานราก";

}  // namespace dorvek
