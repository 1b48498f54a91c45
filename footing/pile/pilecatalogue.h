#pragma once
// The catalogue of precast piles: 53 fixed rows carried as constants, never read from or
// written to a file. Rows are numbered 1..53 (no empty slot 0).
#include <string>

namespace dorvek {

struct PileDBRecord {
    std::string Name;     // as shown in the lists
    float Area = 0;       // sq.cm
    float Perimeter = 0;  // cm
    float Weight = 0;     // kg/m
    float SafeLoad = 0;   // t, one pile
    float Size = 0;       // m, side of the section
};

inline constexpr int kPileRowCount = 53;

// Row i of the catalogue; a number outside 1..53 raises RunError (SubscriptOutOfRange).
const PileDBRecord& PileRow(int i);

}  // namespace dorvek
