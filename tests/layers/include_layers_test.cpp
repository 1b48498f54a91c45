// The include lines of the programs, libraries and tests against the layer table of
// docs/ARCHITECTURE.md: the test reads the table from the document, so the notes a
// newcomer reads and the code cannot drift apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSourceRoot = fs::path(DORVEK_TEST_DATA).parent_path().parent_path();

// Folder -> the folders its row names.
using LayerTable = std::map<std::string, std::vector<std::string>>;

bool isTestFolder(const std::string& folder) { return folder.rfind("tests/", 0) == 0; }

std::vector<std::string> backticked(const std::string& cell) {
    std::vector<std::string> names;
    static const std::regex name("`([^`]+)`");
    for (auto it = std::sregex_iterator(cell.begin(), cell.end(), name); it != std::sregex_iterator(); ++it)
        names.push_back((*it)[1]);
    return names;
}

// The rows of the table under the heading "## Layers": | `folder` | `below`, `below` |.
LayerTable readLayerTable(std::istream& in) {
    LayerTable table;
    std::string line;
    bool inSection = false;
    static const std::regex row(R"(^\|([^|]*)\|([^|]*)\|\s*$)");
    while (std::getline(in, line)) {
        if (line.rfind("## ", 0) == 0) inSection = line == "## Layers";
        std::smatch m;
        if (!inSection || !std::regex_match(line, m, row)) continue;
        const std::vector<std::string> folder = backticked(m[1]);
        if (folder.size() != 1) continue;  // the header and the rule under it
        table[folder[0]] = backticked(m[2]);
    }
    return table;
}

LayerTable documentTable() {
    std::ifstream doc(kSourceRoot / "docs" / "ARCHITECTURE.md");
    return readLayerTable(doc);
}

// What files of `folder` may include: their own folder, the folders its row names and what
// those may include in turn. A test folder named in a row gives its own headers only (test
// folders share their helpers without taking on each other's libraries).
std::set<std::string> reachable(const LayerTable& table, const std::string& folder) {
    std::set<std::string> seen{folder};
    std::vector<std::string> open{folder};
    while (!open.empty()) {
        const std::string at = open.back();
        open.pop_back();
        const auto row = table.find(at);
        if (row == table.end()) continue;
        for (const std::string& below : row->second) {
            if (!seen.insert(below).second) continue;
            if (!isTestFolder(below)) open.push_back(below);
        }
    }
    return seen;
}

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

struct Breach {
    std::string where;  // file:line
    std::string text;
};

// The breaches of one file's include lines; `file` is its path from the source root.
std::vector<Breach> checkFile(const LayerTable& table, const std::string& file, std::istream& in) {
    std::vector<Breach> out;
    const std::string from = folderOf(file);
    // A row may name one file: a program's main beside the library it starts.
    const std::string row = table.count(file) ? file : from;
    if (!table.count(row)) {
        out.push_back({file, "its folder " + from + " has no row in the layer table of docs/ARCHITECTURE.md"});
        return out;
    }
    std::set<std::string> allowed = reachable(table, row);
    allowed.insert(from);
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        std::smatch m;
        if (!std::regex_search(line, m, include)) continue;
        const std::string header = m[1];
        const std::string to = header.find('/') == std::string::npos ? from : folderOf(header);
        if (allowed.count(to)) continue;
        const std::string where = file + ":" + std::to_string(n);
        if (!table.count(to))
            out.push_back({where, "includes \"" + header + "\" of " + to + ", a folder with no row in the layer table"});
        else
            out.push_back({where, "includes \"" + header + "\": " + row + " may not include " + to});
    }
    return out;
}

// Every source and header of the programs, libraries, tests and benchmarks, from the root.
std::vector<std::string> sourceFiles() {
    std::vector<std::string> files;
    for (auto it = fs::recursive_directory_iterator(kSourceRoot); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().filename().string();
        if (it->is_directory()) {
            // Build trees and hidden folders hold no sources of ours.
            if (name.rfind("build", 0) == 0 || name.rfind('.', 0) == 0) it.disable_recursion_pending();
            continue;
        }
        const std::string ext = it->path().extension().string();
        if (ext == ".cpp" || ext == ".h") files.push_back(fs::relative(it->path(), kSourceRoot).generic_string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

TEST(IncludeLayers, EveryIncludeLineKeepsTheLayerTable) {
    const LayerTable table = documentTable();
    ASSERT_FALSE(table.empty()) << "no layer table under \"## Layers\" in docs/ARCHITECTURE.md";
    const std::vector<std::string> files = sourceFiles();
    ASSERT_GT(files.size(), 100u) << "the sources were not found under " << kSourceRoot;
    for (const std::string& file : files) {
        std::ifstream in(kSourceRoot / file);
        for (const Breach& b : checkFile(table, file, in)) ADD_FAILURE() << b.where << ": " << b.text;
    }
}

TEST(IncludeLayers, TheTableNamesOnlyItsOwnFoldersAndRunsOnlyDown) {
    const LayerTable table = documentTable();
    for (const auto& [folder, below] : table) {
        for (const std::string& b : below)
            EXPECT_TRUE(table.count(b)) << folder << " sits on " << b << ", which has no row";
        // A loop among the program's folders would let them include each other.
        if (isTestFolder(folder)) continue;
        for (const std::string& b : below)
            EXPECT_FALSE(reachable(table, b).count(folder)) << folder << " and " << b << " sit on each other";
    }
}

// The rule as the document states it, on lines a file might hold.
struct IncludeCase {
    const char* name;
    const char* file;
    const char* line;
    bool allowed;
};

class IncludeRule : public testing::TestWithParam<IncludeCase> {};

TEST_P(IncludeRule, FollowsTheDocumentTable) {
    const IncludeCase& c = GetParam();
    std::istringstream in(std::string("#pragma once\n") + c.line + "\n");
    const std::vector<Breach> breaches = checkFile(documentTable(), c.file, in);
    if (c.allowed) {
        EXPECT_TRUE(breaches.empty()) << breaches.front().where << ": " << breaches.front().text;
    } else {
        ASSERT_EQ(breaches.size(), 1u);
        EXPECT_EQ(breaches[0].where, std::string(c.file) + ":2");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, IncludeRule,
    testing::Values(
        IncludeCase{"OwnFolder", "model/project.cpp", "#include \"model/rules.h\"", true},
        IncludeCase{"OwnFolderWithoutPath", "tests/results/freebody_test.cpp", "#include \"diagram_fixture.h\"", true},
        IncludeCase{"TwoLayersDown", "results/slabtable.cpp", "#include \"common/table.h\"", true},
        IncludeCase{"SystemHeadersAreNotLayers", "model/project.cpp", "#include <QWidget>", true},
        IncludeCase{"UpOneLayer", "model/project.cpp", "#include \"solver/run.h\"", false},
        IncludeCase{"SideBySide", "footing/spread/spreaddesign.cpp", "#include \"footing/pile/pilerun.h\"", false},
        IncludeCase{"WindowsOfTheFolderBelow", "solver/run.cpp", "#include \"model/ui/modelchanges.h\"", false},
        IncludeCase{"WindowsFromPlainCode", "results/freebody.cpp", "#include \"results/ui/frmBeamAandD.h\"", false},
        IncludeCase{"TestHelperOfAnotherFolder", "tests/beamcalc/frmbeam_test.cpp",
                    "#include \"tests/app/dialogs_support.h\"", true},
        // Naming a test folder shares its helpers, not the libraries it tests.
        IncludeCase{"NotThroughATestFolder", "tests/beamcalc/frmbeam_test.cpp", "#include \"app/MainMenu.h\"", false},
        IncludeCase{"TestsOfTheProgramsOnly", "app/MainMenu.cpp", "#include \"tests/support/floors.h\"", false},
        IncludeCase{"AProgramAboveItsFolder", "beamcalc/main.cpp", "#include \"beamcalc/ui/MainMenu.h\"", true},
        IncludeCase{"ALibraryBelowItsWindows", "beamcalc/solver.cpp", "#include \"beamcalc/ui/MainMenu.h\"", false},
        IncludeCase{"FolderWithoutARow", "model/project.cpp", "#include \"nowhere/thing.h\"", false}),
    [](const testing::TestParamInfo<IncludeCase>& row) { return std::string(row.param.name); });

TEST(IncludeLayers, AFileInAFolderWithoutARowIsNamed) {
    std::istringstream in("#include \"common/table.h\"\n");
    const std::vector<Breach> breaches = checkFile(documentTable(), "newfolder/thing.cpp", in);
    ASSERT_EQ(breaches.size(), 1u);
    EXPECT_EQ(breaches[0].where, "newfolder/thing.cpp");
}

}  // namespace
