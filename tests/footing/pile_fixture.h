#pragma once
// Design inputs of hand-worked caps: the shipped default materials (fs 1500, j 0.8976,
// R 8.948, vcp 6.971, vcb 3.814 for deformed bars), cover 0.075 m, a column 0.30 x 0.30 m.
#include "footing/pilecatalogue.h"
#include "footing/piledesign.h"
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

}  // namespace dorvek::test
