/*
 * Holds the harness's tables of section rows and mode rows, each built once on first use. It also
 * holds the project-file name that the --pdf row reads, and two argument parsers that sections and
 * modes share. The harness sets the project file before the sections run, because the --pdf row
 * reads it only when it runs.
 */
#include "tests/harness/harness_sections.h"

#include <algorithm>
#include <cstdlib>

#include "tests/harness/diagrams_section.h"
#include "tests/harness/harness_pdf.h"
#include "tests/harness/pile_cap_alone_mode.h"
#include "tests/harness/pile_caps_section.h"
#include "tests/harness/single_footing_mode.h"
#include "tests/harness/slab_steps_section.h"
#include "tests/harness/spread_footings_section.h"

namespace dorvek {

const std::vector<HarnessSection>& HarnessSections() {
    // Built once on the first call; the row order is the order in which the sections' members
    // appear in the document.
    static const std::vector<HarnessSection> sections = {
        // One row per option; see harness_sections.h.
        {"--footings", kSpreadFootingsUsage, SpreadFootingsSection},
        {"--pile-caps", kPileCapsUsage, PileCapsSection},
        {"--slab-steps", kSlabStepsUsage, SlabStepsSection},
        {"--pdf", "--pdf REPORT FILE [CAP]  prints one report through the printer surface into a PDF file, a "
         "pile-cap sheet with the number of its cap (a name it does not know lists the names): \"pdf\"",
         [](Project& p, bool, const HarnessArgs& args, Writer& w, std::string& error) {
             // The file name is read when the row runs, not when the table is built, so a later
             // SetHarnessProjectFile still counts.
             return HarnessPdf(p, HarnessProjectFile(), args, w, error);
         }},
        {"--diagrams", kDiagramsUsage, DiagramsSection},
    };
    return sections;
}

const std::vector<HarnessMode>& HarnessModes() {
    static const std::vector<HarnessMode> modes = {
        // One row per mode; see harness_sections.h.
        {"--pile-cap-alone", kPileCapAloneUsage,
         [](const HarnessArgs& args, Project&, Writer& w, bool& ok, std::string& error) {
             // The mode writes its whole document; the harness closes it after the sections.
             std::string doc;
             if (!PileCapAloneMode(args, doc, error)) return false;
             // Drops the document's closing brace so the harness can append the sections' members
             // and close it itself. With no "\n}" in the text, rfind gives npos and the whole text
             // is kept.
             w.out = doc.substr(0, doc.rfind("\n}"));
             ok = true;
             return true;
         }},
        {"--single", kSingleFootingUsage, SingleFootingMode},
    };
    return modes;
}

namespace {
std::string& projectFile() {
    // A function-local static, so the name is constructed before any caller reads it, whatever the
    // initialization order across files.
    static std::string file;
    return file;
}
}  // namespace

const std::string& HarnessProjectFile() { return projectFile(); }
void SetHarnessProjectFile(const std::string& hcdFileName) { projectFile() = hcdFileName; }

bool ParseBarArgument(const std::string& text, uint8_t& kind, int16_t& dia) {
    if (text.size() < 3) return false;
    const std::string k = text.substr(0, 2);
    // kind is written before the diameter is checked, so a false return can leave it changed.
    if (k == "RB") kind = kBarRB;
    else if (k == "DB") kind = kBarDB;
    else return false;
    char* end = nullptr;
    const long mm = std::strtol(text.c_str() + 2, &end, 10);
    // For "DB12" strtol reads 12 and stops at the end; "DB12x" stops at the x, and "DB0" and
    // "DB-3" fall below 1, so all three give false.
    if (*end != '\0' || mm <= 0 || mm > 32767) return false;
    dia = static_cast<int16_t>(mm);
    return true;
}

bool ParseKeyValues(const HarnessArgs& args, const std::vector<std::string>& known,
                    std::vector<std::pair<std::string, std::string>>& out, std::string& error) {
    out.clear();
    for (const std::string& a : args) {
        // Splits at the first '=': "a=b=c" gives key a and value "b=c", and "a=" gives an empty
        // value.
        const auto eq = a.find('=');
        if (eq == std::string::npos) {
            error = "expected key=value, got " + a;
            return false;
        }
        std::string key = a.substr(0, eq);
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            error = "unknown key " + key;
            return false;
        }
        // Repeated keys are all kept, in argument order; on failure `out` holds the pairs read
        // before the bad word.
        out.emplace_back(std::move(key), a.substr(eq + 1));
    }
    return true;
}

}  // namespace dorvek
