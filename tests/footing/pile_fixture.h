#pragma once
// Design inputs of hand-worked caps: the shipped default materials (fs 1500, j 0.8976,
// R 8.948, vcp 6.971, vcb 3.814 for deformed bars), cover 0.075 m, a column 0.30 x 0.30 m.
#include <gtest/gtest.h>

#include "common/scripted_prompt.h"
#include "footing/pile/pilecatalogue.h"
#include "footing/pile/pilecount.h"
#include "footing/pile/pilerun.h"
#include "footing/pile/piledesign.h"
#include "model/paramfile.h"
#include "model/records.h"
#include "solver/constants.h"

namespace dorvek::test {

inline DesignParameters DefaultDesignParameters() {
    DesignParameters dp;
    ComputeDesignConstants(DefaultParameters(), dp);
    return dp;
}

inline PileCapConstants DefaultPileConstants(uint8_t barType = kBarDB, int16_t barDia = 12) {
    return SolveParameter(DefaultParameters().fcu, DefaultDesignParameters(), barType, barDia);
}

// A column load P (t) on `piles` piles of catalogue row `row`, the cap weight estimated at
// `fraction` of P.
inline PileCapInputs CapOnRow(float P, int piles, int row, float fraction = 0.2f,
                              float side = 0.30f) {
    PileCapInputs in;
    in.P = P;
    in.Pd = static_cast<float>(static_cast<float>(fraction * P) + P);
    in.Pa = static_cast<float>(piles * PileRow(row).SafeLoad);
    in.PileSize = PileRow(row).Size;
    in.Cover = 0.075f;
    in.ColA = in.ColB = side;
    in.k = DefaultPileConstants();
    return in;
}

// The published run of a floor of `columns` columns of 50, 100, 150 ... t on 0.40 m
// sections, one cap per column on the piles and bars of `s` (I-40 piles of 70 t with
// deformed bars of 20 mm give caps on one, two, three ... piles).
inline Project PileCapFrame(int columns, const PileCapSettings& s) {
    Project p;
    p.change([&](Model& m) {
        m.Parameters = DefaultParameters();
        m.NodeRecords.reset(columns);
        m.ColumnSectionTypes.reset(1);
        m.ColumnSectionTypes[1].SideA = m.ColumnSectionTypes[1].SideB = 0.4f;
        for (int i = 1; i <= columns; ++i) m.NodeRecords[i].ColSecType = 1;
    });
    ComputeDesignConstants(p.model().Parameters, p.results().Design);
    p.results().ColumnCount = static_cast<int16_t>(columns);
    p.results().ColumnLoads.reset(columns);
    for (int i = 1; i <= columns; ++i) p.results().ColumnLoads[i] = {static_cast<int16_t>(i), 50.0f * i};
    ScriptedPrompt prompt;
    const PileCountTables counts =
        InitialDesign(p.results().ColumnLoads, static_cast<int16_t>(columns), 0.2f, s.PileSafeLoad);
    EXPECT_TRUE(RunPileCapDesign(p, counts, false, s, prompt));
    EXPECT_TRUE(prompt.asked.empty());
    p.session().FootingKind = FootingType::PileCap;
    return p;
}

inline const PileCapSettings kI40Piles{"I-40 (0.40 x 0.40 x 21.00 m)", 70, 0.4f, 0.075f, kBarDB, 20};

}  // namespace dorvek::test
