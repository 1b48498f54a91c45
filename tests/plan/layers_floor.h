#pragma once
// A small real floor: two bays of 4 m by one bay of 5 m on six columns, a cantilever
// of 1.5 m, a secondary beam in the first bay resting on both girders, two crossing
// secondary beams in the second bay (the one along y resting on the one along x),
// cast-in-place and precast slabs, walls of six weights and point loads on columns.
// The same floor is stored as the project set tests/data/smallfloor.* and
// examples/smallfloor.*.
//
//   y=5   7 ---- 8 ---- 9 ---- 10 ---- 11
//         |  S1  |  S2  |  S5  |  S6   |
//   y=2.5 |      |      12 --- 13 ---- 14
//         |      |      |  S3  |  S4   |
//   y=0   1 ---- 2 ---- 3 ---- 4 ----- 5 ------ 6
//        x=0    x=2    x=4    x=6     x=8     x=9.5
#include <gtest/gtest.h>

#include "common/codepage.h"
#include "model/project.h"

namespace dorvek::testing {

inline void BuildSmallFloor(Project& p) {
    HeadingBlock& h = p.Heading;
    h.ProjectName = fixedText("อาคารพักอาศัย 2 ชั้น (ตัวอย่าง)", kProjectNameLength);
    h.EngineerName = fixedText("วิศวกรผู้ออกแบบ", kEngineerNameLength);
    h.FloorName = fixedText("แปลนพื้นชั้น 2", kFloorNameLength);
    h.NodeCount = 14;
    h.NodeRecordCount = 14;
    h.SlabCount = 6;
    h.BeamCount = 8;
    h.BeamSecTypeCount = 2;
    h.ColSecTypeCount = 2;
    h.LineLoadCount = 7;
    AllocateModelTables(p);

    const NodeCoord nodes[] = {{0, 0},   {2, 0}, {4, 0},   {6, 0},   {8, 0},   {9.5f, 0}, {0, 5},
                               {2, 5},   {4, 5}, {6, 5},   {8, 5},   {4, 2.5f}, {6, 2.5f}, {8, 2.5f}};
    for (int i = 1; i <= 14; ++i) {
        p.Nodes[i] = nodes[i - 1];
        p.NodeRecords[i].X = nodes[i - 1].X;
        p.NodeRecords[i].Y = nodes[i - 1].Y;
    }
    // Columns: corner and edge columns 0.20 x 0.20 m, the two middle ones 0.25 x 0.25 m,
    // each carrying the column of the floor above as a point load.
    auto column = [&](int n, int16_t type, float load) {
        p.NodeRecords[n].Status = kNodeColumn;
        p.NodeRecords[n].ColSecType = type;
        p.NodeRecords[n].PointLoad = load;
    };
    column(1, 1, 2.5f);
    column(3, 2, 4.0f);
    column(5, 1, 2.5f);
    column(7, 1, 2.5f);
    column(9, 2, 4.0f);
    column(11, 1, 2.5f);
    // Where the two secondary beams cross, the one along y rests on the one along x.
    p.NodeRecords[13].Status = kNodeCrossingRests;

    p.ColumnSectionTypes[1] = ColumnSectionType{0.20f, 0.20f, 0, 0, 0, 0.025f};
    p.ColumnSectionTypes[2] = ColumnSectionType{0.25f, 0.25f, 0, 0, 0, 0.025f};
    p.BeamSectionTypes[1] = BeamSectionType{0.20f, 0.40f, 0.03f, 0.03f};  // girders
    p.BeamSectionTypes[2] = BeamSectionType{0.15f, 0.30f, 0.025f, 0.025f};  // secondary beams

    auto beam = [&](int k, int16_t first, int16_t last, int16_t type) {
        BeamRecord& b = p.Beams[k];
        b.SectionCount = 1;
        b.Node[0] = first;
        b.Node[1] = last;
        b.SecType[1] = type;
    };
    beam(1, 1, 6, 1);   // girder along y = 0 with the cantilever to x = 9.5
    beam(2, 7, 11, 1);  // girder along y = 5
    beam(3, 1, 7, 1);   // girders along y
    beam(4, 3, 9, 1);
    beam(5, 5, 11, 1);
    beam(6, 2, 8, 2);    // secondary beam of the first bay, resting on both girders
    beam(7, 12, 14, 2);  // secondary beam along x of the second bay
    beam(8, 4, 10, 2);   // secondary beam along y, resting on beam 7 at node 13

    // Slabs I, J, K, L counter-clockwise from the lower left; S2 is precast, spanning along y.
    p.Slabs[1] = SlabRecord{1, 2, 8, 7, 0.10f, 0.20f, 0.10f, kSlabCastInPlace};
    p.Slabs[2] = SlabRecord{2, 3, 9, 8, 0.05f, 0.20f, 0.05f, kSlabPrecastY};
    p.Slabs[3] = SlabRecord{3, 4, 13, 12, 0.10f, 0.20f, 0, kSlabCastInPlace};
    p.Slabs[4] = SlabRecord{4, 5, 14, 13, 0.10f, 0.20f, 0, kSlabCastInPlace};
    p.Slabs[5] = SlabRecord{12, 13, 10, 9, 0.10f, 0.20f, 0, kSlabCastInPlace};
    p.Slabs[6] = SlabRecord{13, 14, 11, 10, 0.10f, 0.30f, 0, kSlabCastInPlace};

    // Walls, t/m: full-height and part-height brick walls, a partition and a parapet.
    p.LineLoads[1] = WallLineLoad{1, 5, 0.72f};
    p.LineLoads[2] = WallLineLoad{1, 7, 0.72f};
    p.LineLoads[3] = WallLineLoad{7, 11, 0.54f};
    p.LineLoads[4] = WallLineLoad{5, 11, 0.36f};
    p.LineLoads[5] = WallLineLoad{12, 14, 0.27f};
    p.LineLoads[6] = WallLineLoad{5, 6, 0.15f};
    p.LineLoads[7] = WallLineLoad{2, 8, 0.45f};

    ParameterBlock& m = p.Parameters;
    m.w = 2.4f;
    m.fcu = 173;
    m.fyRB = 2400;
    m.fyDB = 3000;
    m.CF = 0.375f;
    m.SF = 0.5f;
    m.SFc = 0.4f;
    m.SlabMainType = kBarRB;
    m.SlabMainDia = 9;
    m.PercentCont = 50;
    m.Cover = 0.02f;
    m.BeamMainType = kBarDB;
    m.BeamTempType = kBarRB;
    m.ColMainType = kBarDB;
    m.ColTempType = kBarRB;
}

// The model tables of two projects are equal, record by record (the heading aside).
inline void ExpectSameModelTables(const Project& got, const Project& want) {
    EXPECT_EQ(got.Nodes, want.Nodes);
    EXPECT_EQ(got.Slabs, want.Slabs);
    EXPECT_EQ(got.Beams, want.Beams);
    EXPECT_EQ(got.BeamSectionTypes, want.BeamSectionTypes);
    EXPECT_EQ(got.ColumnSectionTypes, want.ColumnSectionTypes);
    EXPECT_EQ(got.LineLoads, want.LineLoads);
    EXPECT_EQ(got.NodeRecords, want.NodeRecords);
}

}  // namespace dorvek::testing
