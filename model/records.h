#pragma once
// Records of the project model. Lengths in m, loads in t, line loads in t/m,
// area loads in t/sq.m, stresses in ksc. Integers are 16-bit, reals 32-bit.
#include <cstdint>
#include <string>

#include "common/table.h"

namespace dorvek {

constexpr int kProjectNameLength = 80;
constexpr int kEngineerNameLength = 40;
constexpr int kFloorNameLength = 40;

struct HeadingBlock {
    // Fixed-length texts, UTF-8 in memory, always exactly their length in code-page
    // characters (blank-padded); see fixedText().
    std::string ProjectName;
    std::string EngineerName;
    std::string FloorName;
    int16_t NodeCount = 0;
    int16_t SlabCount = 0;
    int16_t BeamCount = 0;
    int16_t BeamSecTypeCount = 0;
    int16_t ColSecTypeCount = 0;
    int16_t NodeRecordCount = 0;
    int16_t LineLoadCount = 0;
    bool operator==(const HeadingBlock&) const = default;
};

struct NodeCoord {
    float X = 0;  // m
    float Y = 0;  // m, pointing up
    bool operator==(const NodeCoord&) const = default;
};

enum : uint8_t { kSlabCastInPlace = 0, kSlabPrecastX = 1, kSlabPrecastY = 2 };

struct SlabRecord {
    int16_t NodeI = 0;  // lower left
    int16_t NodeJ = 0;  // lower right
    int16_t NodeK = 0;  // upper right
    int16_t NodeL = 0;  // upper left
    float AddDeadLoad = 0;  // t/sq.m
    float LiveLoad = 0;     // t/sq.m
    float Thickness = 0;    // m; 0 lets the slab design choose
    uint8_t SlabKind = 0;
    bool operator==(const SlabRecord&) const = default;
};

struct BeamRecord {
    uint8_t Reserved = 0;
    int16_t SectionCount = 0;     // 1..5
    Fixed<int16_t, 0, 5> Node;    // 0 first node, k the node ending section k
    Fixed<int16_t, 1, 5> SecType; // section type of section k
    bool operator==(const BeamRecord&) const = default;
};

struct BeamEndNodes {
    int16_t FirstNode = 0;
    int16_t LastNode = 0;
    bool operator==(const BeamEndNodes&) const = default;
};

struct BeamSectionType {
    float Width = 0;        // b, m
    float Depth = 0;        // h, m
    float TopCover = 0;     // m
    float BottomCover = 0;  // m
    bool operator==(const BeamSectionType&) const = default;
};

struct ColumnSectionType {
    float SideA = 0;  // along x, m
    float SideB = 0;  // along y, m
    float Reserved1 = 0;
    float Reserved2 = 0;
    uint8_t Shape = 0;  // 0 rectangular
    float Cover = 0;    // m
    bool operator==(const ColumnSectionType&) const = default;
};

struct WallLineLoad {
    int16_t FirstNode = 0;
    int16_t EndNode = 0;
    float Load = 0;  // t/m
    bool operator==(const WallLineLoad&) const = default;
};

enum : uint8_t { kNodeCrossing = 0, kNodeColumn = 1, kNodeCrossingRests = 2 };

struct NodeRecord {
    float X = 0;          // copy of the node's x, m
    float Y = 0;          // copy of the node's y, m
    float PointLoad = 0;  // t
    uint8_t Status = 0;   // 1 column; 0 or 2 beam crossing
    int16_t ColSecType = 0;
    bool operator==(const NodeRecord&) const = default;
};

enum : uint8_t { kBarRB = 1, kBarDB = 2 };

struct ParameterBlock {
    float w = 0;        // unit weight of concrete, t/cu.m
    int16_t fcu = 0;    // fc', ksc
    int16_t fyRB = 0;   // ksc
    int16_t fyDB = 0;   // ksc
    float CF = 0;       // fc = CF x fc'
    float SF = 0;       // fs = SF x fy
    float SFc = 0;      // column steel: fs = SFc x fy
    uint8_t SlabMainType = 0;
    uint8_t SlabMainDia = 0;  // mm
    int16_t PercentCont = 0;  // %
    float Cover = 0;          // slab cover, m
    uint8_t BeamMainType = 0;
    uint8_t BeamTempType = 0;
    uint8_t Reserved1 = 0;
    uint8_t ColMainType = 0;
    uint8_t ColTempType = 0;
    uint8_t Reserved2 = 0;
    uint8_t Reserved3 = 0;
    bool operator==(const ParameterBlock&) const = default;
};

}  // namespace dorvek
