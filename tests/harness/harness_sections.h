#pragma once
// The options of the design harness. Each option is one row: after the run, a section
// adds its members to the JSON document; a standalone mode replaces the project run
// altogether (a designer of one element from typed inputs). The words after an option, up
// to the next word starting with "--", are its arguments.
#include <functional>
#include <string>
#include <vector>

#include "model/project.h"
#include "tests/harness/json_writer.h"

namespace dorvek {

using HarnessArgs = std::vector<std::string>;

struct HarnessSection {
    const char* option;  // "--diagrams"
    const char* usage;   // one line of --help: the option with its arguments and what it adds
    // After the run (`runOk` tells whether it completed): appends members to `w`, each
    // begun with w.key(name). Returns false with `error` set when the arguments are wrong.
    std::function<bool(Project& p, bool runOk, const HarnessArgs& args, Writer& w, std::string& error)> run;
};

struct HarnessMode {
    const char* option;  // "--single"
    const char* usage;
    // Works on `p`, a project of the program's parameters and no floor, and writes the
    // document's first members to `w` (the first begun with w.key(name, true)); `ok`
    // tells the options that follow whether it completed. Returns false with `error` set
    // when the arguments are wrong (exit status 2).
    std::function<bool(const HarnessArgs& args, Project& p, Writer& w, bool& ok, std::string& error)> run;
};

// The rows, in the order their sections appear in the output.
const std::vector<HarnessSection>& HarnessSections();
const std::vector<HarnessMode>& HarnessModes();

// The project file the harness opened, as the main window holds it after Open (the
// ".hcd" path); set by the harness before the sections run.
const std::string& HarnessProjectFile();
void SetHarnessProjectFile(const std::string& hcdFileName);

// A bar argument such as "DB12" into its kind (kBarRB, kBarDB) and diameter (mm, 1 to
// 32767); false for anything else.
bool ParseBarArgument(const std::string& text, uint8_t& kind, int16_t& dia);

// "key=value" arguments into pairs; false with `error` when a word has no "=" or a key is
// not one of `known`.
bool ParseKeyValues(const HarnessArgs& args, const std::vector<std::string>& known,
                    std::vector<std::pair<std::string, std::string>>& out, std::string& error);

}  // namespace dorvek
