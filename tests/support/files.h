#pragma once
// Files in the tests: whole-file bytes, the golden files of tests/data/golden, the entries
// of a folder, and the comparison of two models as the project files hold them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/project.h"
#include "model/projectfiles.h"

namespace dorvek::test {

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string GoldenPath(const std::string& name) {
    return std::string(DORVEK_TEST_DATA) + "/golden/" + name;
}

inline const char* const kSetExtensions[] = {".hcd", ".nod", ".sbd", ".bmd", ".tyd", ".tcd", ".lld", ".pld"};

// Copies the golden set small.* to `base`.*.
inline void CopyGoldenSet(const std::string& base) {
    for (const char* ext : kSetExtensions) WriteBytes(base + ext, ReadBytes(GoldenPath(std::string("small") + ext)));
}

// The names of the folder's entries, sorted.
inline std::vector<std::string> Entries(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Every model table of two projects side by side, with its name.
template <class F>
void ForEachModelTable(const Project& a, const Project& b, F&& f) {
    f(a.model().Nodes, b.model().Nodes, "Nodes");
    f(a.model().Slabs, b.model().Slabs, "Slabs");
    f(a.model().Beams, b.model().Beams, "Beams");
    f(a.model().BeamSectionTypes, b.model().BeamSectionTypes, "BeamSectionTypes");
    f(a.model().ColumnSectionTypes, b.model().ColumnSectionTypes, "ColumnSectionTypes");
    f(a.model().LineLoads, b.model().LineLoads, "LineLoads");
    f(a.model().NodeRecords, b.model().NodeRecords, "NodeRecords");
}

// The model part of two projects: heading and every table.
inline bool SameModel(const Project& a, const Project& b) {
    bool same = a.model().Heading == b.model().Heading;
    ForEachModelTable(a, b, [&](const auto& x, const auto& y, const char*) { same = same && x == y; });
    return same;
}

// The model tables of two projects are equal, record by record (the heading aside).
inline void ExpectSameModelTables(const Project& got, const Project& want) {
    ForEachModelTable(got, want, [](const auto& x, const auto& y, const char* name) { EXPECT_EQ(x, y) << name; });
}

inline bool SameNames(const ProjectFileNames& a, const ProjectFileNames& b) {
    return a.DataFileBase == b.DataFileBase && a.HcdFileName == b.HcdFileName && a.NodFileName == b.NodFileName &&
           a.SbdFileName == b.SbdFileName && a.BmdFileName == b.BmdFileName && a.TydFileName == b.TydFileName &&
           a.TcdFileName == b.TcdFileName && a.LldFileName == b.LldFileName && a.PldFileName == b.PldFileName;
}

}  // namespace dorvek::test
