#pragma once
// The frame's spread footings as the last completed footing design left them, and the
// footing settings that every footing window shares (frame chain, pile caps and both
// one-footing designers). None of it is ever stored in a file: results come from the next
// run with footings, settings from their windows' defaults after a restart.
// Units: m, t, t/sq.m, t-m, kg (bond shear), ksc, sq.cm, cm (bar perimeters), mm (bars).
#include <cstdint>
#include <string>

#include "common/table.h"
#include "model/records.h"  // bar kinds kBarRB, kBarDB

namespace dorvek {

// One designed spread footing: of group k (grouped design) or of column i of ColumnLoads
// (every footing).
struct GroundFootingResult {
    float C1 = 0;  // m, column side along X the footing was designed for
    float C2 = 0;  // m, column side along Y
    int16_t Node = 0;  // column node in every-footing design; 0 for a group
    float EstLoad = 0;  // t, column load plus the estimated footing weight
    std::string Name;   // "F1", "F2", ...
    float DesignLoad = 0;  // t, column load plus the real footing weight
    float B = 0;  // m, side of the square footing
    float T = 0;  // m, thickness: cover plus effective depth
    float D = 0;  // m, effective depth, a multiple of 0.1 m
    float Q = 0;  // t/sq.m, soil pressure under the design load
    float Mx = 0, My = 0;                  // t-m, moments at the column faces (X bars, Y bars)
    float BondShearX = 0, BondShearY = 0;  // kg, shears at the column faces for bond
    float MRx = 0, MRy = 0;                // t-m, resisting moments R·b·d²
    float ShearStressX = 0, ShearStressY = 0;  // ksc, beam shear at d from the faces
    float PunchStress = 0;                 // ksc, at d/2 around the column
    float Asx = 0, Asy = 0;                // sq.cm
    float ux = 0, uy = 0;                  // ksc, allowable bond stresses
    float Sox = 0, Soy = 0;                // cm, required sums of bar perimeters
    int16_t nX = 0, nY = 0;                // bar counts
    // What the footing was designed with: its bars, the allowable bearing, the cover and
    // the run's allowable shears. Views read them here, not from the settings or the
    // design constants, which later windows and runs change.
    uint8_t LongBarType = 0;   // X bars, kBarRB or kBarDB
    int16_t LongBarDia = 0;    // mm
    uint8_t ShortBarType = 0;  // Y bars
    int16_t ShortBarDia = 0;   // mm
    float AllowableBearing = 0;  // t/sq.m
    float Cover = 0;             // m
    float vcb = 0, vcp = 0;      // ksc, allowable beam and punching shear
    bool operator==(const GroundFootingResult&) const = default;
};

// One loaded column in order of ascending estimated design load, with its group and, after
// a grouped design, the group's footing.
struct GroundFootingColumn {
    std::string TypeName;  // the group's footing name (grouped design)
    int16_t Node = 0;
    float GroupEstLoad = 0;     // t, EstLoad of the group's footing
    float GroupDesignLoad = 0;  // t, DesignLoad of the group's footing
    float DesignLoad = 0;  // t, column load plus the estimated footing weight: the sort key
    float ColumnLoad = 0;  // t
    float Side = 0;        // m, footing side rounded up to 0.5 m; equal sides form a group
    float T = 0;           // m, thickness of the group's footing
    int16_t nX = 0, nY = 0;
    float AreaReq = 0;     // sq.m
    int16_t Group = 0;     // 1..FootingGroupCount, ascending with the load
    uint8_t LastOfGroup = 0;  // 1 on the heaviest record of each group
    uint8_t LongBarType = 0;  // bars of the group's footing, as in GroundFootingResult
    int16_t LongBarDia = 0;
    uint8_t ShortBarType = 0;
    int16_t ShortBarDia = 0;
    bool operator==(const GroundFootingColumn&) const = default;
};

// The last completed spread-footing design of the frame. Only a completed design replaces
// it; New and Open clear it. Views read its own mode and row count: the shared design-mode
// flag and the run's ColumnCount may have changed since.
struct SpreadFootingDesign {
    bool Grouped = false;     // one footing per group (else one per column)
    int16_t ColumnCount = 0;  // rows of both tables
    int16_t FootingGroupCount = 0;
    Table<GroundFootingColumn> GroundFootingColumns;  // 0..ColumnCount, by load
    Table<GroundFootingResult> GroundFootingResults;  // 0..ColumnCount; groups or columns
    // A design to show: tables sized by a completed design.
    bool exists() const { return GroundFootingResults.allocated() && GroundFootingColumns.allocated(); }
    // Footing records in use: the groups, or the columns.
    int footingCount() const { return Grouped ? FootingGroupCount : ColumnCount; }
    bool operator==(const SpreadFootingDesign&) const = default;
};

// The settings every footing window shares for the whole program run. The last value
// stored by any window is what the next one shows; zero or empty at start.
struct FootingSettings {
    // Frame spread footings.
    float AllowableBearing = 0;       // t/sq.m
    float FootingWeightFraction = 0;  // estimated footing weight over the column load (0.2 = 20 %)
    // Shared by the spread-footing windows, the pile caps and both one-footing designers.
    float FootingCover = 0;        // m
    uint8_t FootLongBarType = 0;   // bars parallel to X, pile-cap main bars: kBarRB, kBarDB
    uint8_t FootShortBarType = 0;  // bars parallel to Y
    int16_t FootLongBarDia = 0;    // mm
    int16_t FootShortBarDia = 0;   // mm
    // Names printed on the footing sheets.
    std::string FootingProject, FootingEngineer, FootingName;
    // The one-footing designer's own soil bearing, t/sq.m.
    float AllowableBearingSingle = 0;
    // The pile choice, shared by the pile-cap parameters window and the one-cap designer.
    int16_t PileTypeIndex = 0;  // catalogue row
    std::string PileTypeName;
    float PileSafeLoad = 0;           // t, one pile
    float PileSize = 0;               // m, side of the pile section
    float PileCapCover = 0;           // m, the frame's pile caps
    float PileCapWeightFraction = 0;  // estimated cap weight over the column load
    bool PileManualEntry = false;     // a typed-in pile rather than a catalogue row
    bool operator==(const FootingSettings&) const = default;
};

// One footing designed by the one-footing designer from typed data: the inputs it was
// designed for and what the design found. Its result page, drawing and sheets read it.
struct SingleFootingResult {
    bool Rectangular = false;  // else square
    float AxialLoad = 0;         // t, P from the column
    float AllowableBearing = 0;  // t/sq.m
    float ColumnSideX = 0, ColumnSideY = 0;  // m, a and b
    float Cover = 0;             // m
    float SideX = 0, SideY = 0;  // m; X the long side of a rectangle, Y = X for a square
    float EffectiveDepth = 0;    // m, d as typed
    float Thickness = 0;         // m, cover + d
    float DesignLoad = 0;        // t, P plus the footing at 2.4 t/cu.m
    float SoilPressure = 0;      // t/sq.m
    float vcb = 0, vcp = 0;      // ksc, allowable beam and punching shear of its material
    float Mx = 0, My = 0;        // t-m, moments at the column faces (X bars, Y bars)
    float MRx = 0, MRy = 0;      // t-m, resisting moments
    float BondShearX = 0, BondShearY = 0;      // kg
    float ShearStressX = 0, ShearStressY = 0;  // ksc
    float PunchStress = 0;       // ksc
    float Asx = 0, Asy = 0;      // sq.cm
    float ux = 0, uy = 0;        // ksc, allowable bond stresses
    float Sox = 0, Soy = 0;      // cm
    float nX = 0, nY = 0;        // bars, whole numbers
    uint8_t LongBarType = 0;     // X bars, kBarRB or kBarDB
    int16_t LongBarDia = 0;      // mm
    uint8_t ShortBarType = 0;    // Y bars
    int16_t ShortBarDia = 0;     // mm
    bool operator==(const SingleFootingResult&) const = default;
};

// What the one-footing designer keeps for the whole program run, window or no window:
// the load and column sides of its last Compute (its bearing and cover are settings) and
// its last completed design.
struct SingleFootingState {
    float AxialLoad = 0;    // t
    float ColumnSideX = 0;  // m
    float ColumnSideY = 0;  // m
    bool Designed = false;  // Result holds a design
    SingleFootingResult Result;
    bool operator==(const SingleFootingState&) const = default;
};

}  // namespace dorvek
