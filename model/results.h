#pragma once
// The tables a design run fills. Nothing here is stored in a file: every run rebuilds
// them. Units: m, mm for bar diameters, sq.cm for steel, t, t/m, t-m, ksc.
#include <cstdint>
#include <string>

#include "common/table.h"
#include "model/records.h"

namespace dorvek {

struct DesignParameters {
    float fc = 0;  // allowable concrete stress in flexure, ksc
    float n = 0;   // modular ratio
    float kRB = 0, jRB = 0, RRB = 0;  // R in ksc
    float kDB = 0, jDB = 0, RDB = 0;
    float fsRB = 0, fsDB = 0;         // ksc
    float fsColRB = 0, fsColDB = 0;   // ksc
    float vcb = 0;  // allowable beam shear stress, ksc
    float vcp = 0;  // allowable punching shear stress, ksc
    bool operator==(const DesignParameters&) const = default;
};

struct SlabResult {
    float Load = 0;       // t/sq.m, self weight included
    float LengthX = 0;    // m
    float LengthY = 0;    // m
    float Thickness = 0;  // m
    std::string EdgeCase;  // continuity case text
    std::string SpanType;  // 8 code-page characters, blank-padded
    Fixed<float, 1, 6> As;       // sq.cm per m width
    Fixed<float, 1, 6> Spacing;  // m
    bool operator==(const SlabResult&) const = default;
};

enum : int16_t { kStatusFree = 0, kStatusColumn = 1, kStatusRests = 2, kStatusCarries = 3 };

struct BeamLine {
    int16_t NodeCount = 0;
    int16_t SegmentCount = 0;
    Table<float> SegLoad;        // t/m, 0..SegmentCount
    Table<int16_t> NodeNo;       // 0..NodeCount
    Table<NodeCoord> Coords;     // 0..NodeCount
    Table<int16_t> NodeStatus;   // 0..NodeCount
    Table<float> NodeLoad;       // t, 0..NodeCount
    bool Vertical = false;       // runs along y
    bool operator==(const BeamLine&) const = default;
};

struct BeamAnalysisResult {
    int16_t SpanCount = 0;
    bool LeftOverhang = false;
    bool RightOverhang = false;
    Table<float> SpanLength;  // m, 0..SpanCount+1
    Table<float> MLeft;       // t-m
    Table<float> MRight;      // t-m
    Table<float> MMax;        // t-m
    Table<float> XMax;        // m, 0..SpanCount
    Table<float> VLeft;       // t
    Table<float> VRight;      // t
    bool Analysed = false;
    bool operator==(const BeamAnalysisResult&) const = default;
};

struct BeamDesignResult {
    int16_t SpanCount = 0;
    Table<float> AsBotLeft, AsTopLeft, AsBotRight, AsTopRight, AsBotMid, AsTopMid;  // sq.cm
    Table<float> StirLeft6, StirLeft9, StirLeft12;     // m
    Table<float> StirRight6, StirRight9, StirRight12;  // m
    bool operator==(const BeamDesignResult&) const = default;
};

struct BeamSupports {
    int16_t SupportCount = 0;
    Table<int16_t> SupportNode;
    Table<int16_t> SupportStatus;
    Table<float> Reaction;  // t
    bool operator==(const BeamSupports&) const = default;
};

struct ColumnLoad {
    int16_t Node = 0;
    float Load = 0;  // t
    bool operator==(const ColumnLoad&) const = default;
};

struct ColumnDesignResult {
    int16_t Node = 0;
    float P = 0;      // kg
    float AsReq = 0;  // sq.cm
    Fixed<int16_t, 1, 6> BarCount;  // bars of 12, 15, 16, 19, 20, 25 mm
    Fixed<float, 1, 6> Pg;
    Fixed<float, 1, 12> TieSpacing;  // m
    bool operator==(const ColumnDesignResult&) const = default;
};

// Everything a run replaces.
struct DesignTables {
    DesignParameters Design;
    Table<SlabResult> SlabResults;
    Table<BeamLine> BeamLines;
    Table<BeamAnalysisResult> BeamAnalysisResults;
    Table<BeamDesignResult> BeamDesignResults;
    Table<BeamSupports> BeamReactions;
    int16_t ColumnCount = 0;
    Table<ColumnLoad> ColumnLoads;
    Table<ColumnDesignResult> ColumnResults;
};

}  // namespace dorvek
