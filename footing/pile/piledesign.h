#pragma once
// The working-stress design of a pile cap on one to five piles: pure functions of an
// inputs record, shared by the frame run and the standalone designer. Every named
// quantity is held as a 32-bit real where it is stored; the rounding rules rely on it.
// Units: cap sizes in m, the effective depth d and the thickness during the search in cm,
// loads in t, moments in kg-m, stresses in ksc, steel in sq.cm, perimeters in cm.
// Faults of the data (root of a negative, zero divisor, a value not finite, a bar count
// beyond 16 bits, a thickness beyond 1000 cm, a column side not above 0) raise RunError; a
// cap its rules cannot make raises PileCapRefused, which says why.
#include <cstdint>
#include <string>

#include "common/runerror.h"
#include "model/pilecaps.h"
#include "model/results.h"

namespace dorvek {

// Why a cap is refused, as its message names it: its plan does not hold its column (for
// three piles also the circle of the column's area reaching the piles, which turns the
// moment negative); the cover leaves no concrete above the bars or no room between them;
// a moment, depth or steel area comes out below 0.
inline constexpr const char* kPileCapColumnNotHeld = "ฐานรากไม่สามารถรองรับขนาดของเสาได้";
inline constexpr const char* kPileCapCoverNotHeld = "ระยะหุ้มเหล็กเสริมมากเกินขนาดของฐานราก";
inline constexpr const char* kPileCapBelowZero = "โมเมนต์ ความลึก หรือเนื้อที่หน้าตัดเหล็กเสริมมีค่าน้อยกว่า 0";

class PileCapRefused : public RunError {
public:
    explicit PileCapRefused(const char* cause) : RunError(RunErrorKind::BadData, cause), cause_(cause) {}
    const char* cause() const { return cause_; }

private:
    const char* cause_;
};

// Material constants of one design run.
struct PileCapConstants {
    float fcu = 0;  // fc', ksc
    float fs = 0;   // allowable steel stress of the bar kind, ksc
    float j = 0;
    float R = 0;    // ksc
    float vcb = 0;  // allowable beam shear, ksc
    float vcp = 0;  // allowable punching shear, ksc
    uint8_t BarType = 0;  // 1 RB, 2 DB
    int16_t BarDia = 0;   // mm
    double Pi = 0;
    float BarDiaCm = 0;
    float BarArea = 0;       // one bar, sq.cm
    float BarPerimeter = 0;  // one bar, cm
};

// The frame's constants: fc' of the parameters, fs, j and R of the bar kind from the run's
// design constants (another kind leaves them 0, which no design survives), the run's
// allowable shears and the bar geometry.
PileCapConstants SolveParameter(int16_t fcu, const DesignParameters& dp, uint8_t barType,
                                int16_t barDia);
// Pi and the bar geometry from BarDia (the standalone designer sets the rest itself).
void SetBarGeometry(PileCapConstants& k);

struct PileCapInputs {
    float P = 0;   // column load, t
    float Pd = 0;  // estimated design load, t (first depth estimate only)
    float Pa = 0;  // pile count x safe load, t
    float PileSize = 0;  // s, m
    float Cover = 0;     // c, m
    float ColA = 0;      // a, along X, m
    float ColB = 0;      // b, along Y, m
    // The column the cap's plan must hold (a group: its largest sides along X and Y), the
    // two-pile width growing to HoldColB; 0 means ColA or ColB.
    float HoldColA = 0, HoldColB = 0;
    PileCapConstants k;
};

// What one design leaves: it starts cleared, so a failed design never carries another
// cap's values. Fields a design does not reach stay 0 or empty.
struct PileCapWorking {
    float CapLength = 0, CapWidth = 0, EdgeDist = 0, Spacing = 0, T = 0, DesignLoad = 0;
    float Mc = 0, M = 0, vp = 0, vb = 0, AsReq = 0, PerimReq = 0;
    int16_t Bars = 0, Bars2 = 0;
    std::string TieText;
    PileCapStatus Status = PileCapStatus::NotDesigned;
};

// x rounded up to the next multiple of 0.05 (ten times x held as a 32-bit real; a value
// already on the step stays). Taken as a double so that a sum such as 1.05 stays 1.05.
float RoundUpHalfStep(double x);
// A first depth estimate in cm rounded up to the next multiple of 5 cm.
float RoundUpDepth(double dcm);
// Share of a pile at a critical section, x (cm) from the section to the pile centre,
// positive outside: 0 below -15, 1 above 15, linear between.
double PileShareAtSection(double xcm);
// The three-pile rule: x in m, the band is half a pile size either side.
double ThreePileShare(double xm, double pileSize);
// Allowable bond stress u (ksc) for the bar kind and diameter (mm) at depth d (cm).
float BondStress(uint8_t barType, int16_t barDiaMm, float fcu, float dcm);
// trunc(need / per) + 1: a bar is added on an exact quotient.
int16_t BarCountFor(double need, double per);

PileCapWorking DesignOnePile(const PileCapInputs& in);
PileCapWorking DesignTwopile(const PileCapInputs& in);
PileCapWorking DesignThreepile(const PileCapInputs& in);
PileCapWorking DesignFourpile(const PileCapInputs& in);
PileCapWorking DesignFivepile(const PileCapInputs& in);
// The design of n piles; a count outside 1..5 returns a cleared result, NotDesigned.
PileCapWorking DesignPileCap(int n, const PileCapInputs& in);

inline constexpr const char* kMsgPileLoadCheck =
    "น้ำหนักที่กระทำกับฐานรากจริง มากกว่าน้ำหนักที่ประเมินไว้";
inline constexpr const char* kMsgPileBarsTooSmall =
    "เส้นผ่านศูนย์กลางเหล็กเสริมมีขนาดเล็กไป ต้องกลับไปเลือกขนาดใหม่";
// The message a design's status shows (critical, no title); empty when it passed.
const char* PileCapStatusMessage(PileCapStatus s);

}  // namespace dorvek
