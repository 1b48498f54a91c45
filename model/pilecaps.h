#pragma once
// Records of the frame's pile caps: one designed cap, one column of the pile-cap chain,
// and the published run that the viewer, the table, the plan and the drawings read.
// Units: m for sizes, t for loads, kg-m for moments, ksc for stresses, sq.cm for steel,
// cm for bar perimeters, mm for bar diameters.
#include <cstdint>
#include <string>

#include "common/table.h"

namespace dorvek {

// How a cap's design ended. A cap whose count is outside 1..5 is never designed.
enum class PileCapStatus : uint8_t { NotDesigned, Designed, LoadCheckFailed, BarsTooSmall };

struct PileFootingResult {
    float ColA = 0;  // column side along X, m (a group: the smallest of its members)
    float ColB = 0;  // column side along Y, m (a group: the smallest of its members)
    std::string Name;  // "F" and the group or column number
    int16_t Node = 0;
    float EstLoad = 0;     // column load plus the estimated cap weight, t
    float DesignLoad = 0;  // column load plus the designed cap's weight, t
    float AllowLoad = 0;   // pile count x safe load of one pile, t
    std::string PileType;
    int16_t PileCount = 0;
    float CapWidth = 0;   // side along Y, m
    float CapLength = 0;  // side along X (two piles: along the line of the piles), m
    float EdgeDist = 0;   // pile centre to cap edge, m
    float Spacing = 0;    // centre distance of neighbouring piles, m
    float T = 0;          // thickness, m
    float Mc = 0;         // resisting moment, kg-m
    float M = 0;          // moment at the critical section, kg-m
    float vp = 0;         // punching shear stress, ksc
    float vb = 0;         // beam shear stress, ksc
    int16_t Bars = 0;     // one pile: vertical bars (8 or 16); otherwise main bars
    int16_t Bars2 = 0;    // crack-control bars, two piles only
    std::string TieText;  // one pile only
    float AsReq = 0;      // sq.cm
    float PerimReq = 0;   // cm

    PileCapStatus Status = PileCapStatus::NotDesigned;
    // What the cap was designed with, so that a later change of the settings does not
    // change what is shown of it.
    uint8_t BarType = 0;     // 1 RB, 2 DB
    int16_t BarDia = 0;      // mm
    float PileSafeLoad = 0;  // t
    float PileSize = 0;      // m
    float Cover = 0;         // m
    float vcb = 0;           // allowable beam shear, ksc
    float vcp = 0;           // allowable punching shear, ksc

    bool operator==(const PileFootingResult&) const = default;
};

struct PileFootingColumn {
    std::string Name;  // the group's cap name (grouped design)
    int16_t Node = 0;
    float GroupEstLoad = 0;     // t
    float GroupActualLoad = 0;  // t
    float GroupAllowLoad = 0;   // t
    float DesignLoad = 0;  // estimated design load of the column, the key of the order, t
    float ColumnLoad = 0;  // t
    std::string PileType;
    int16_t PileCount = 0;
    float CapWidth = 0;   // m
    float CapLength = 0;  // m
    float EdgeDist = 0;   // m
    float Spacing = 0;    // m
    float T = 0;          // m
    int16_t Group = 0;
    uint8_t Governing = 0;  // 1 for the last member of its group in the order
    bool operator==(const PileFootingColumn&) const = default;
};

// A completed pile-cap run, published whole. Only a completed run replaces it; New, Open
// and the start of a pile-cap footing step clear it. Views read its own mode and row
// count: the shared mode flag and the run's ColumnCount may have changed since.
struct PileCapRun {
    bool Grouped = false;       // one cap per group (else one per column)
    int16_t ColumnCount = 0;    // the column count the run designed for
    int16_t PileGroupCount = 0;
    Table<PileFootingColumn> PileFootingColumns;  // 0..ColumnCount, in order of design load
    Table<PileFootingResult> PileFootingResults;  // 0..ColumnCount
    // A run to show: tables sized by a completed run.
    bool exists() const { return PileFootingResults.allocated() && PileFootingColumns.allocated(); }
    // Cap records in use: the groups, or the columns.
    int capCount() const { return Grouped ? PileGroupCount : ColumnCount; }
    bool operator==(const PileCapRun&) const = default;
};

}  // namespace dorvek
