#pragma once
// The harness's --pdf option: one printout of the project, after the run, through the
// program's printer surface into a PDF file.
#include <string>
#include <vector>

#include "results/menu_printouts.h"
#include "tests/harness/harness_sections.h"

namespace dorvek {

// Every printout --pdf knows by name: the print menus' reports; later printed sheets add
// their own lists here.
std::vector<Printout> HarnessPrintouts();

// Prints the printout named args[0] into the file args[1] and adds the member "pdf":
// {"report", "file", "printed", "pages", "message"}. False with `error` for wrong
// arguments or an unknown name.
bool HarnessPdf(const Project& p, const std::string& hcdFileName, const HarnessArgs& args, Writer& w, std::string& error);

}  // namespace dorvek
