#pragma once
// The one-footing designer without its window: what it shows when it opens, Compute with
// its checks, the material constants of its own material, the interactive design of one
// square or rectangular footing (sides and depth asked in input boxes) and the texts of its
// result page; its drawing is GraphicGN (footing/drawings/spreadfigures.h). Everything it keeps
// lives in Project::SingleFooting and the shared footing settings, so it outlives the
// window for the program run.
#include <cstdint>
#include <string>
#include <vector>

#include "common/prompt.h"
#include "common/numtext.h"
#include "footing/spread/spreadrules.h"
#include "model/project.h"
#include "solver/constants.h"

namespace dorvek {

// The material lists of the designer, in their order, and the item each opening shows.
struct MaterialList {
    std::vector<std::string> items;
    int shown;  // 0-based
};
const MaterialList& UnitWeightList();     // w, t/cu.m
const MaterialList& ConcreteList();       // fc', ksc
const MaterialList& DeformedYieldList();  // fy of deformed bars, ksc
const MaterialList& ConcreteFactorList(); // fc / fc'
inline constexpr double kRoundYieldDefault = 2400;   // ksc
inline constexpr double kSteelFactorDefault = 0.5;   // fs / fy

// What the window shows at an opening.
struct SingleFootingForm {
    std::string w, fcu, fyRB, fyDB, CF, SF;               // material boxes
    std::string Load, Bearing, ColumnX, ColumnY, Cover;   // data boxes
    std::string ProjectName, Engineer, FootingName;       // print-data boxes
    uint8_t BarKind = 0;  // both directions; 0 leaves the options and lists empty
};

// Loading: sets the window's display patterns, puts both shared bar diameters to 12 when
// the column main bars are RB or DB, replaces a zero load (10 t), bearing (4 t/sq.m),
// column side (0.2 m), cover (0.05 m) and empty sheet names ("Project01", "Noname", "F1"),
// and returns the texts to show.
SingleFootingForm LoadSingleFooting(Project& p);

// What Compute reads from the window, as typed or picked.
struct SingleFootingEntry {
    std::string Load, Bearing, ColumnX, ColumnY, Cover;
    std::string w, fcu, fyRB, fyDB, CF, SF;
    bool Rectangular = false;
    uint8_t LongBarType = 0, ShortBarType = 0;  // 0: neither option set
    int16_t LongBarDia = 0, ShortBarDia = 0;    // mm; 0: no diameter
};

// The working-stress constants of the designer's own material; fc' kept as a real.
// Raises RunError where a value makes them undefined.
FootingMaterial ComputeMaterialConstants(const WorkingStressMaterial& m);

// What a design is worked from once Compute has checked the entry.
struct SingleFootingInputs {
    float P = 0, qa = 0, a = 0, b = 0, cover = 0;  // t, t/sq.m, m, m, m
    bool Rectangular = false;
    uint8_t LongBarType = kBarRB, ShortBarType = kBarRB;
    int16_t LongBarDia = 12, ShortBarDia = 12;  // mm
};

enum class SingleFootingEnd {
    Designed,      // every check passed: the result page and the drawing follow
    CheckFailed,   // a check failed: its warning was shown
    Cancelled,     // an input box was cancelled
    InputRefused,  // Compute refused the entry
    Failed,        // the arithmetic failed: the input-error box was shown
};

struct SingleFootingOutcome {
    SingleFootingEnd End = SingleFootingEnd::Failed;
    FootingMaterial Constants;  // from Compute, once computed
    std::string Warning;        // CheckFailed: the warning shown
    SingleFootingResult Result; // Designed
};

// The design of one footing: the minimum side offered in an input box (the rectangle's
// minimum area shown first), the depth estimates with the largest offered as the
// effective depth, then the bearing, bending, beam-shear and punching checks and the bars
// of both directions. Cancel in a box ends it; an answer that is not a number brings the
// same box again; a side or depth not above 0, or a side not above the column side in its
// direction, gets the input-error box and the box again (the rectangle: both sides); a
// square side below the minimum shown brings the box again silently. A failed check shows
// its warning (exclamation, "เปลี่ยนขนาดฐานราก") and ends it. Raises RunError where the
// arithmetic fails.
SingleFootingOutcome DesignSingleFooting(const SingleFootingInputs& in, const FootingMaterial& m, Prompt& prompt);

// Compute: checks the whole entry (load, bearing, column sides, cover and the six material
// values above 0, each read by its leading number; a bar kind and a diameter in each
// direction) and refuses it with the input-error box before anything is stored; then the
// material constants and the design, any failure of the arithmetic shown once with the
// input-error box. A design that ran to a result or to a failed check stores the load,
// column sides, bearing and cover; only a completed design replaces the kept design.
SingleFootingOutcome ComputeSingleFooting(Project& p, const SingleFootingEntry& e, Prompt& prompt);

// The texts of one direction's rows of a result page.
struct DirectionTexts {
    std::string ShearStress, ResistingMoment, Moment, SteelArea, Perimeter, BarText, BarCount;
};
// The rows a footing result page shows under its size and thickness: the allowable and
// the working soil pressure and punching stress, the allowable beam shear, and both
// directions, stresses to "0.00", moments to "0.000", the bar text and the count.
struct FootingStressTexts {
    std::string Qa, Qp, Vcp, Vp, Vcb;
    DirectionTexts X, Y;
};
// One direction's texts.
DirectionTexts DirectionResultTexts(float shearStress, float resistingMoment, float moment, float steelArea,
                                    float perimeter, uint8_t barKind, int16_t barDia, double barCount);
// The rows of a designed footing's record (a frame footing or the designer's) under the
// allowable bearing qa and beam and punching shears vcb, vcp.
template <class Record>
FootingStressTexts StressResultTexts(const Record& r, float qa, float q, float vcb, float vcp) {
    return {formatFixed(qa, 2),
            formatFixed(q, 2),
            formatFixed(vcp, 2),
            formatFixed(r.PunchStress, 2),
            formatFixed(vcb, 2),
            DirectionResultTexts(r.ShearStressX, r.MRx, r.Mx, r.Asx, r.Sox, r.LongBarType, r.LongBarDia, r.nX),
            DirectionResultTexts(r.ShearStressY, r.MRy, r.My, r.Asy, r.Soy, r.ShortBarType, r.ShortBarDia, r.nY)};
}

// The texts of the designer's result page: short and long side, thickness, the rows.
struct SingleFootingTexts {
    std::string Ly, Lx, T;
    FootingStressTexts Rows;
};
SingleFootingTexts SingleFootingResultTexts(const SingleFootingResult& r);

// Texts of the design's boxes and warnings.
inline constexpr const char* kTitleSide = "ขนาดหน้าตัดฐานราก";
inline constexpr const char* kAskSide = "ป้อนขนาดหน้าตัด (m)";
inline constexpr const char* kAskShortSide = "ป้อนขนาดหน้าตัดฐานรากด้านสั้น (m)";
inline constexpr const char* kTitleMinimumArea = "พื้นที่หน้าตัดน้อยสุดของฐานรากที่ต้องการ";
inline constexpr const char* kMsgShortSideFirst = "ขนาดหน้าตัดฐานรากทางด้าน Y ต้องน้อยกว่าทางด้าน X";
inline constexpr const char* kAskDepth = "ป้อนความลึกประสิทธิผล (m)";
inline constexpr const char* kTitleDepth = "ความลึกประสิทธิผล";
inline constexpr const char* kTitleChangeFooting = "เปลี่ยนขนาดฐานราก";
// The long side's two-line prompt, naming the short side.
std::string LongSidePrompt(float shortSide);

}  // namespace dorvek
