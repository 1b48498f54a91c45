#pragma once
// The one-cap designer without its window: what it shows when it opens, Compute with its
// checks, the working-stress constants of its own material, the smallest pile count and
// the count asked for, and the design of the cap into PileCapResult. What it keeps lives
// in a PileCapDesigner that outlives the window, and in the shared footing settings.
#include <cstdint>
#include <optional>
#include <string>

#include "common/prompt.h"
#include "footing/pile/piledesign.h"
#include "footing/pile/pileparams.h"
#include "model/footingdata.h"

namespace dorvek {

// The material of the designer's boxes, as their change handlers read them.
struct PileCapMaterial {
    float w = 0;     // unit weight of concrete, t/cu.m
    float fcu = 0;   // fc', ksc
    float fyRB = 0;  // ksc
    float fyDB = 0;  // ksc
    float CF = 0;    // fc / fc'
    float SF = 0;    // fs / fy
};

// What the designer keeps for the program run: the load and column sides of its last
// computation and the cap it designed then.
struct PileCapDesigner {
    float CapColumnLoad = 0;  // t
    float ColumnSideA = 0;    // m, along X
    float ColumnSideB = 0;    // m, along Y
    PileFootingResult PileCapResult;
};

// Loading: a kept load, column side or cover (FootingCover) of exactly 0 becomes 20 t,
// 0.2 m or 0.075 m; empty sheet names become "Project01", "Noname" and "F1"; a catalogue
// row not chosen becomes row 1; the catalogue pile is in use.
void LoadPileCapDesigner(PileCapDesigner& d, FootingSettings& s);

// The designer's constants: fc, n and, of the chosen bar kind only, fs, k, j and R; the
// allowable shears; pi and the bar's geometry. Raises RunError where the material makes
// them undefined.
struct PileAloneConstants {
    float fc = 0;  // ksc
    float n = 0;
    float k = 0;
    PileCapConstants cap;  // what the designs read
};
PileAloneConstants SolveParameter(const PileCapMaterial& m, uint8_t barType, int16_t barDia);

// The input page when "คำนวณ" is pressed: the boxes as typed, the options and lists as
// chosen, the material as its boxes last set it.
struct PileAloneEntry : PileChoiceEntry {
    std::string Load, SideA, SideB, Cover;
    uint8_t BarType = 0;  // 1 RB, 2 DB, 0 neither option
    int16_t BarDia = 0;   // mm, 0 none shown
    PileCapMaterial Material;
};

// An entry that passed every check.
struct PileAloneAccepted {
    float Load = 0;   // t
    float SideA = 0;  // m
    float SideB = 0;  // m
    float Cover = 0;  // m
    std::string PileTypeName;
    float PileSize = 0;      // m
    float PileSafeLoad = 0;  // t
    uint8_t BarType = 0;
    int16_t BarDia = 0;
    PileCapMaterial Material;
};
// Every value checked before any is stored: the pile's name, a size and a safe load, the
// load, the column sides and the cover above 0; w, fc', the fy of the chosen bar kind, CF
// and SF above 0; a bar kind and a diameter. Nothing when any fails.
std::optional<PileAloneAccepted> CheckPileAlone(const PileAloneEntry& e);

// floor(Pd / safe load) + 1: an exact quotient still adds a pile. A count beyond 16 bits
// gives 32767 (more than five).
int16_t SmallestPileCount(float estLoad, float safeLoad);

inline constexpr const char* kMsgPilesBeyondFive =
    "จำนวนเสาเข็มมากกว่า 5 ซึ่งเกินขอบเขตของโปรแกรม\r\n"
    "กรุณาเปลี่ยนแปลงชนิดเสาเข็มให้รับน้ำหนักปลอดภัยต่อต้นมากขึ้น";
inline constexpr const char* kAskPileCount = "เลือกจำนวนเสาเข็ม ";
// The count box's title: "จำนวนเสาเข็มน้อยสุดเท่ากับ " and the smallest count.
std::string PileCountTitle(int16_t smallest);

// The count box's answer: a number rounded to a whole one (halves to even) from the
// smallest count to 5 is accepted; Cancel or an empty answer ends the computation; any
// other answer asks again.
enum class PileCountAnswer { Accepted, AskAgain, Ended };
PileCountAnswer ReadPileCount(const std::optional<std::string>& answer, int16_t smallest, int16_t& count);

// The cap of `count` piles for the accepted entry (FootingDesign): named `name`, its
// design's message shown when it stopped. Raises RunError where the arithmetic fails.
PileFootingResult FootingDesign(const PileAloneAccepted& a, const PileAloneConstants& k, int16_t count,
                                const std::string& name, Prompt& prompt);

struct PileAloneOutcome {
    bool Designed = false;  // PileCapResult holds a designed cap: the result page follows
    std::optional<PileAloneConstants> Constants;  // once worked
    int16_t SmallestCount = 0;                    // once worked
};

// Compute ("คำนวณ"): checks the entry (the input-error box when it fails), works the
// constants and the smallest count (more than five: its message), asks the count, and
// designs the cap. A design that stops at its load or bar check shows its message. A
// design that fails shows the input-error box once, naming the cap and the rule that
// refused it (PileCapFailureText); any other failure of the arithmetic shows it alone.
// Only a designed cap stores anything: the load, sides and cover, the bar kind, the pile,
// and the cap as PileCapResult named after FootingName.
PileAloneOutcome ComputePileCap(const PileAloneEntry& e, PileCapDesigner& d, FootingSettings& s, Prompt& prompt);

}  // namespace dorvek
