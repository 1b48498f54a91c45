#pragma once
// The result tables of a run as one JSON document, for comparing runs outside the
// program (a test tool, not a feature of DORVEK-RC).
//
// Layout: one member per table, named as the table, plus "ResultsValid".
// - Record tables (SlabResults, BeamLines, ..., ColumnResults) are arrays of the records
//   1..count in order: element 0 is record 1; the unused slot 0 is left out. A table the
//   run never sized is null.
// - Inner tables of a record (SegLoad, SpanLength, ...) are arrays of every slot from 0 to
//   their count, slot 0 included (it carries data, e.g. the left overhang); an inner table
//   never sized is null.
// - Fixed arrays (As(1..6), TieSpacing(1..12), ...) are arrays of their declared range:
//   element 0 is As(1).
// - Records are objects with a member per field, named as the field. 32-bit reals are
//   printed with 9 significant digits (they read back to the same float), integers as
//   integers, flags as true/false, texts as UTF-8 strings with their blanks.
#include <string>

#include "model/project.h"

namespace dorvek {

// Every result table of `p` and its ResultsValid flag.
std::string ResultsJson(const Project& p);
// The document of a failed run: {"error": "<message>", "ResultsValid": false}.
std::string RunFailureJson(const std::string& message);

}  // namespace dorvek
