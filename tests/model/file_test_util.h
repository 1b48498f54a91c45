/*
 * Gives the file-format tests whole-file byte access and comparisons of loaded projects. ReadBytes
 * and WriteBytes move a file as one binary string. CopyGoldenSet joins them with GoldenPath to
 * copy each small.* file named in kSetExtensions to a new base, so a test gets a project set it
 * may change without touching the golden files. Entries, SameModel and SameNames turn a folder or
 * a project into something EXPECT can compare.
 */
#pragma once
// Helpers of the file-format tests: a scratch folder, whole-file bytes, the golden set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/project.h"
#include "model/projectfiles.h"
#include "tests/support/scratch_dir.h"

namespace dorvek::testing {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as stored, with no line-ending translation; a file that cannot be
// opened reads as an empty string.
inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    // Truncates any earlier content, so the file ends up holding exactly these bytes.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string GoldenPath(const std::string& name) {
    return std::string(DORVEK_TEST_DATA) + "/golden/" + name;
}

// Eight members, heading first; CopyGoldenSet copies one file for each.
inline const char* const kSetExtensions[] = {".hcd", ".nod", ".sbd", ".bmd", ".tyd", ".tcd", ".lld", ".pld"};

// Copies the golden set small.* to `base`.*.
inline void CopyGoldenSet(const std::string& base) {
    for (const char* ext : kSetExtensions) WriteBytes(base + ext, ReadBytes(GoldenPath(std::string("small") + ext)));
}

// The names of the folder's entries, sorted.
inline std::vector<std::string> Entries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The model part of two projects: heading and every table.
inline bool SameModel(const Project& a, const Project& b) {
    return a.Heading == b.Heading && a.Nodes == b.Nodes && a.Slabs == b.Slabs && a.Beams == b.Beams &&
           a.BeamSectionTypes == b.BeamSectionTypes &&
           a.ColumnSectionTypes == b.ColumnSectionTypes && a.LineLoads == b.LineLoads &&
           a.NodeRecords == b.NodeRecords;
}

inline bool SameNames(const ProjectFileNames& a, const ProjectFileNames& b) {
    return a.DataFileBase == b.DataFileBase && a.HcdFileName == b.HcdFileName && a.NodFileName == b.NodFileName &&
           a.SbdFileName == b.SbdFileName && a.BmdFileName == b.BmdFileName && a.TydFileName == b.TydFileName &&
           a.TcdFileName == b.TcdFileName && a.LldFileName == b.LldFileName && a.PldFileName == b.PldFileName;
}

}  // namespace dorvek::testing
