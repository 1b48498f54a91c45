#pragma once
// The project file set: eight files of fixed-length records sharing one base path.
// Little-endian, packed, texts in Windows-874.
#include <string>

#include "model/project.h"

namespace dorvek {

struct ProjectFileNames {
    std::string DataFileBase;  // the chosen path without ".hcd"
    std::string HcdFileName, NodFileName, SbdFileName, BmdFileName, TydFileName, TcdFileName,
        LldFileName, PldFileName;
};

// Record lengths in bytes. The heading holds 174 bytes of data; it is written as 176
// bytes ending in two zero bytes, and a heading file of 174 bytes or more reads.
constexpr int kHeadingRecordLength = 176;
constexpr int kHeadingDataLength = 174;
constexpr int kNodeCoordLength = 8;
constexpr int kSlabRecordLength = 21;
constexpr int kBeamRecordLength = 25;
constexpr int kBeamSectionTypeLength = 16;
constexpr int kColumnSectionTypeLength = 21;
constexpr int kWallLineLoadLength = 8;
constexpr int kNodeRecordLength = 15;

// The chosen path with a trailing ".hcd" (exactly, case-sensitive) cut off.
std::string NormaliseProjectPath(const std::string& chosen);
// The eight names of the set whose base is `base`.
ProjectFileNames MakeProjectFileNames(const std::string& base);

// Reads the whole set into a fresh model and swaps it into `p` through the change door
// only on success (the model part of `p`: heading and tables; Parameters, Results and
// the flags are kept).
// Files are opened read-only; a missing member file reads as zero records; a missing
// or short heading file, a negative count or an unreadable member file is a failure.
// Records a short member file lacks read as zero; bytes after the counted records are
// ignored. A set with fewer node records than nodes gets NodeRecords extended to
// NodeCount (new records zero) and NodeRecordCount raised to match.
// Returns false on failure with `p` unchanged.
bool ReadProjectSet(const ProjectFileNames& names, Project& p);
// Writes all eight files to temporary names in the target folder, then renames them
// into place; each file is exactly its counted records long. Returns false on failure
// (also when a count is negative or exceeds its table); the files in place are then
// those of before.
bool WriteProjectSet(const ProjectFileNames& names, const Project& p);

// The File menu's operations without their dialogs, caption and redraw.
// Open: normalises the chosen path and reads the set; only on success swaps the model
// in, sets `names`, clears the footing designs (ClearFootingDesigns) and marks the model
// changed. Returns false with nothing changed otherwise.
bool OpenProject(Project& p, const std::string& chosenPath, ProjectFileNames& names);
// Save: normalises the chosen path and writes the set; sets `names` only on success.
bool SaveProject(const Project& p, const std::string& chosenPath, ProjectFileNames& names);
// New: the default project, no footing design, marked changed (file names are kept by
// the caller).
void NewProject(Project& p);

}  // namespace dorvek
