#pragma once
// Wexa_Beam's one beam: its shape, loads, the results of the last calculation, the two
// state flags, the span picked under the mouse and the levels of the drawing. Every
// window reads and writes it in place. Units: m, t, T/m, T-m; sagging moments positive,
// reactions positive upward; loads act downward.
#include <cstdint>

#include "common/table.h"

namespace dorvek::beam {

inline constexpr int kMaxSpans = 20;      // interior spans
inline constexpr int kLastSpanIndex = 21;  // right overhang of a 20-span beam
inline constexpr int kLoadSlots = 5;      // loads of one kind per span (slots 1..5)
// Longest span accepted: a span is sampled every 0.01 m.
inline constexpr double kMaxSpanLength = 10000.0;
// Shortest span accepted: one step of the samples. Shorter spans sit between samples
// and, in the joint system, beside spans a million times their length.
inline constexpr double kMinSpanLength = 0.01;

// BeamType codes.
inline constexpr uint8_t kNoOverhang = 1;
inline constexpr uint8_t kLeftOverhang = 2;
inline constexpr uint8_t kRightOverhang = 3;
inline constexpr uint8_t kBothOverhangs = 4;

// BeamGridStyle values.
inline constexpr uint8_t kGridNone = 0;
inline constexpr uint8_t kGridDots = 1;
inline constexpr uint8_t kGridLines = 2;

struct SpanData {
    float L = 0;  // m
    // The record's further fields are read by no command.
    bool operator==(const SpanData&) const = default;
};

// One uniform load on a span; distances from the span's left end unless said otherwise.
struct UloadData {
    float W = 0;        // T/m
    float Spare = 0;    // never written or read
    float A = 0;        // start of the load, m
    float LMinusC = 0;  // end of the load, m
    float C = 0;        // end of the load measured from the right end, m
    float LMinusA = 0;  // start of the load measured from the right end, m
    bool operator==(const UloadData&) const = default;
};

struct PloadData {
    float P = 0;  // t
    float D = 0;  // m from the span's left end
    bool operator==(const PloadData&) const = default;
};

using SpanIndexed = Fixed<float, 0, kLastSpanIndex>;

struct Varibles {
    // Shape: spans 0 (left overhang), 1..NumSpan, NumSpan + 1 (right overhang).
    int16_t NumSpan = 0;
    uint8_t BeamType = 0;
    Fixed<SpanData, 0, kLastSpanIndex> Span;

    // Loads: slots 1..NumUload(i) / NumPload(i) count; slots 0 and 6 are never filled.
    Fixed<Fixed<UloadData, 0, 6>, 0, kLastSpanIndex> Uload;
    Fixed<int16_t, 0, kLastSpanIndex> NumUload;
    Fixed<Fixed<PloadData, 0, 6>, 0, kLastSpanIndex> Pload;
    Fixed<int16_t, 0, kLastSpanIndex> NumPload;

    // Results of the last calculation.
    SpanIndexed Msup;                            // T-m, support at the right end of span i
    Fixed<Fixed<float, 0, 1>, 0, kLastSpanIndex> Vend;  // t, just inside the left / right end
    SpanIndexed Mmax, XMmax;                     // T-m and m from the span's left end
    SpanIndexed Reaction;                        // t, support i at the left end of span i
    float Rmax = 0, Vmax = 0, MnegMin = 0, MposMax = 0;

    // State.
    bool BeamDefined = false;
    bool Analysed = false;
    int16_t SelSpan = 0;
    uint8_t BeamGridStyle = 0;

    // Drawing frame and levels (m, y up).
    int16_t FirstSpan = 0, LastSpan = 0;
    float TotalLength = 0;
    float DrawXL = 0, DrawXR = 0, DrawYB = 0, DrawYT = 0;
    float BeamY = 0, ShearY = 0, MomentY = 0;
};

bool HasLeftOverhang(const Varibles& v);
bool HasRightOverhang(const Varibles& v);

// The span indexes in use for a beam type and n interior spans: 1..n, 0..n, 1..n + 1
// or 0..n + 1; false for a type that is not 1 to 4.
struct SpanRange {
    int first = 0, last = 0;
};
bool SpansInUse(int beamType, int n, SpanRange& range);

// The loaded length b = L - A - C of a uniform load on a span of length L, m.
float LoadedLength(float L, const UloadData& u);

// A uniform load w (T/m) from a m after the left end to c m before the right end of a
// span of length L, with its derived ends L - c and L - a, as an accepted load is kept.
UloadData MakeUniformLoad(float L, float w, float a, float c);

// Every span index from 0 to the current NumSpan + 1: length, loads, load counts and
// results become 0. Entering a new beam starts from here.
void ClearBeam(Varibles& v);

}  // namespace dorvek::beam
