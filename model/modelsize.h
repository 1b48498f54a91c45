#pragma once
// The model-size rules: reading a typed count, the check of the six model counts and
// resizing the model to them (what the model-size dialog accepts).
#include <string_view>

#include "model/project.h"

namespace dorvek {

// Counts as entered: whole numbers (halves to even), not yet limited to 16 bits; a text
// whose number is too large to read is an infinity of its sign.
struct ModelCounts {
    double Nodes = 0;
    double Slabs = 0;
    double Beams = 0;
    double BeamSecTypes = 0;
    double ColSecTypes = 0;
    double LineLoads = 0;
};

// The entered value of a count box: the leading number of the text, rounded halves to even.
// Never fails: typing must not stop the dialog.
double ReadCount(std::string_view text);

enum class ModelSizeVerdict { Accept, TooFewNodes, BadCount };
// The check at OK: fewer than 2 nodes first, then any count beyond 16 bits, a negative
// slab or wall-load count, or fewer than one beam or section type.
ModelSizeVerdict CheckModelCounts(const ModelCounts& c);

// Sets the counts and resizes the model tables to them, keeping the records that still
// fit and zero-filling new ones; a model change (through the change door). `c` must pass
// CheckModelCounts.
void ApplyModelCounts(Project& p, const ModelCounts& c);

}  // namespace dorvek
