#pragma once
// Pile counts of the frame's columns, their order by design load and their groups.
#include <cstdint>
#include <optional>
#include <string>

#include "common/table.h"
#include "model/pilecaps.h"
#include "model/results.h"

namespace dorvek {

// The estimated cap weight fraction x P and the design load weight + P of every column
// (t), in the order of the column loads: what the parameters window lists and the count
// starts from.
void EstimateCapLoads(const Table<ColumnLoad>& loads, int columnCount, float weightFraction,
                      Table<float>& capWeights, Table<float>& designLoads);

// Number of piles for a design load Pd on piles of `safeLoad` (t, above 0): Pd / safe + 0.5
// held as a 32-bit real and rounded half to even (ratio 3 gives 4, ratio 2 gives 2). A
// ratio beyond 16 bits gives 32767 (more than five), a negative one -32768.
int16_t PileCountFor(float designLoad, float safeLoad);

inline constexpr int kMostPiles = 5;

struct PileCountTables {
    Table<float> CapWeights;   // t, order of the column loads
    Table<float> DesignLoads;  // t, order of the column loads
    Table<int16_t> PileCounts; // order of the column loads
    Table<PileFootingColumn> PileFootingColumns;  // ascending design load, with groups
    int16_t PileGroupCount = 0;
    // Some column needs more than five piles.
    bool TooMany() const;
};

// Counts, the stable order by design load and the groups of equal count, the last member
// of each group governing it. With no column there is no group.
PileCountTables InitialDesign(const Table<ColumnLoad>& loads, int columnCount, float weightFraction,
                         float safeLoad);

// A column the pile-cap step refuses before any design: its place in the column loads, its
// node and why: a load at or below 0, or a safe load so large that the load gives no pile.
struct ColumnWithoutPiles {
    int column = 0;
    int16_t node = 0;
    const char* cause = nullptr;
};
inline constexpr const char* kMsgPileLoadNotAboveZero =
    "น้ำหนักถ่ายจากเสาน้อยกว่าหรือเท่ากับ 0\r\nกรุณาตรวจสอบน้ำหนักบรรทุกของเสา";
inline constexpr const char* kMsgPileSafeLoadGivesNoPile =
    "น้ำหนักปลอดภัยต่อต้นของเสาเข็มมากเกินไป จำนวนเสาเข็มน้อยกว่า 1 ต้น\r\n"
    "กรุณาเปลี่ยนแปลงน้ำหนักปลอดภัยของเสาเข็ม";
// The first such column of the counts, in the order of the column loads.
std::optional<ColumnWithoutPiles> FirstColumnWithoutPiles(const Table<ColumnLoad>& loads, const PileCountTables& t);
// Its message (critical, kTitleError): "ฐานรากของเสาที่ 3 (จุดต่อที่ 12) : " and the cause.
std::string ColumnWithoutPilesText(const ColumnWithoutPiles& c);

}  // namespace dorvek
