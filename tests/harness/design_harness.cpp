// design_harness <project.hcd> [params.dft]: loads a project as Open does, runs the
// design as the solver window does (without footings) and prints every result table
// as JSON on standard output (layout in result_json.h). Without a parameter file the
// run uses the parameters the program starts with.
// Exit status 0 after a run, failed or not; 2 when the files cannot be read.
#include <cstdio>
#include <iostream>
#include <string>

#include "common/prompt.h"
#include "model/paramfile.h"
#include "model/projectfiles.h"
#include "solver/run.h"
#include "tests/harness/result_json.h"

using namespace dorvek;

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: design_harness <project.hcd> [params.dft]\n";
        return 2;
    }
    Project p;
    p.Parameters = DefaultParameters();
    if (!ReadProjectSet(MakeProjectFileNames(NormaliseProjectPath(argv[1])), p)) {
        std::cerr << "cannot read the project " << argv[1] << "\n";
        return 2;
    }
    if (argc == 3 && !ReadParameterFile(argv[2], p.Parameters)) {
        std::cerr << "cannot read the parameter file " << argv[2] << "\n";
        return 2;
    }
    std::string error;
    const bool ok = RunDesign(p, RunObserver{}, &error);
    if (!ok) std::cerr << "run failed: " << error << "\n";
    std::cout << (ok ? ResultsJson(p) : RunFailureJson(kMsgRunFailed));
    std::cout.flush();
    return 0;
}
