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

// The chosen path with a trailing ".hcd" (exactly, case-sensitive) cut off.
std::string NormaliseProjectPath(const std::string& chosen);
// The eight names of the set whose base is `base`.
ProjectFileNames MakeProjectFileNames(const std::string& base);

// Reads the whole set into a fresh model and swaps it into `p` only on success (the
// model part of `p`: heading and tables; Parameters, Results and the flags are kept).
// Files are opened read-only; a missing member file reads as zero records; a missing
// or short heading file is a failure. Returns false on failure with `p` unchanged.
bool ReadProjectSet(const ProjectFileNames& names, Project& p);
// Writes all eight files to temporary names in the target folder, then renames them
// into place. Returns false on failure; the files in place are then all old or all new
// as far as the renames got (never a partly written file).
bool WriteProjectSet(const ProjectFileNames& names, const Project& p);

}  // namespace dorvek
