// design_harness: loads a project as Open does, runs the design as the solver window does
// and prints every result table as JSON on standard output (layout in result_json.h),
// followed by the sections the options ask for. `--help` lists the options.
// Exit status 0 after a run, failed or not; 2 when the files cannot be read or the
// arguments are wrong.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "common/prompt.h"
#include "model/paramfile.h"
#include "model/projectfiles.h"
#include "solver/run.h"
#include "tests/harness/harness_sections.h"
#include "tests/harness/result_json.h"

using namespace dorvek;

namespace {

void usage(std::ostream& os) {
    os << "usage: design_harness <project.hcd> [params.dft] [option args...]...\n"
          "       design_harness <mode> args... [option args...]...\n"
          "Without a parameter file the run uses the parameters the program starts with.\n"
          "Options (each adds members after the result tables):\n";
    for (const HarnessSection& s : HarnessSections()) os << "  " << s.usage << "\n";
    os << "Modes (a whole document of their own, no project; the options after them work on what they made):\n";
    for (const HarnessMode& m : HarnessModes()) os << "  " << m.usage << "\n";
}

bool isOption(const char* word) { return std::strncmp(word, "--", 2) == 0; }

// The words after argv[i] up to the next option.
HarnessArgs argsAfter(int& i, int argc, char** argv) {
    HarnessArgs args;
    while (i + 1 < argc && !isOption(argv[i + 1])) args.push_back(argv[++i]);
    return args;
}

using Wanted = std::vector<std::pair<const HarnessSection*, HarnessArgs>>;

// The options from argv[i] on, each with its arguments; false after telling which one
// is unknown.
bool wantedSections(int i, int argc, char** argv, Wanted& wanted) {
    for (; i < argc; ++i) {
        const HarnessSection* section = nullptr;
        for (const HarnessSection& s : HarnessSections())
            if (std::strcmp(argv[i], s.option) == 0) section = &s;
        if (!section) {
            std::cerr << "unknown option " << argv[i] << "\n";
            usage(std::cerr);
            return false;
        }
        wanted.emplace_back(section, argsAfter(i, argc, argv));
    }
    return true;
}

// Appends the sections' members to `w`; false after telling which one failed.
bool runSections(const Wanted& wanted, Project& p, bool ok, Writer& w) {
    for (const auto& [section, args] : wanted) {
        std::string sectionError;
        if (!section->run(p, ok, args, w, sectionError)) {
            std::cerr << section->option << ": " << sectionError << "\n";
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--help") == 0) {
        usage(std::cout);
        return 0;
    }
    if (argc >= 2 && isOption(argv[1])) {
        for (const HarnessMode& mode : HarnessModes()) {
            if (std::strcmp(argv[1], mode.option) != 0) continue;
            int i = 1;
            const HarnessArgs args = argsAfter(i, argc, argv);
            Wanted wanted;
            if (!wantedSections(i + 1, argc, argv, wanted)) return 2;
            // The mode's own project: the program's parameters, no floor.
            Project p;
            p.change([&](Model& m) { m.Parameters = DefaultParameters(); });
            Writer w;
            bool ok = false;
            std::string error;
            if (!mode.run(args, p, w, ok, error)) {
                std::cerr << error << "\n";
                return 2;
            }
            if (!runSections(wanted, p, ok, w)) return 2;
            std::cout << w.out << "\n}\n";
            std::cout.flush();
            return 0;
        }
        usage(std::cerr);
        return 2;
    }

    // The project, the parameter file, then the options.
    int i = 1;
    std::vector<const char*> files;
    while (i < argc && !isOption(argv[i])) files.push_back(argv[i++]);
    if (files.empty() || files.size() > 2) {
        usage(std::cerr);
        return 2;
    }
    Wanted wanted;
    if (!wantedSections(i, argc, argv, wanted)) return 2;

    Project p;
    p.change([&](Model& m) { m.Parameters = DefaultParameters(); });
    const ProjectFileNames names = MakeProjectFileNames(NormaliseProjectPath(files[0]));
    SetHarnessProjectFile(names.HcdFileName);
    if (!ReadProjectSet(names, p)) {
        std::cerr << "cannot read the project " << files[0] << "\n";
        return 2;
    }
    if (files.size() == 2) {
        ParameterBlock read;
        if (!ReadParameterFile(files[1], read)) {
            std::cerr << "cannot read the parameter file " << files[1] << "\n";
            return 2;
        }
        p.change([&](Model& m) { m.Parameters = read; });
    }
    std::string error;
    const bool ok = RunDesign(p, RunObserver{}, &error);
    if (!ok) std::cerr << "run failed: " << error << "\n";
    std::string doc = ok ? ResultsJson(p) : RunFailureJson(kMsgRunFailed);
    if (!wanted.empty()) {
        // The sections go inside the document, before its closing brace.
        const auto close = doc.rfind('}');
        Writer w;
        if (!runSections(wanted, p, ok, w)) return 2;
        std::string head = doc.substr(0, close);
        while (!head.empty() && (head.back() == '\n' || head.back() == ' ')) head.pop_back();
        doc = head + w.out + "\n}\n";
    }
    std::cout << doc;
    std::cout.flush();
    return 0;
}
