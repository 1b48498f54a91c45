#pragma once
// Runs the design harness program and collects what it prints on standard output.
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace dorvek::test {

struct HarnessOutput {
    int status = -1;  // exit status; -1 when the program did not end normally
    std::string text;
};

// `args` are passed to the shell as written (quote paths). Standard error is dropped.
inline HarnessOutput RunHarness(const std::string& args) {
    HarnessOutput out;
    const std::string command = std::string("'") + DESIGN_HARNESS + "' " + args + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.text.append(buf, n);
    const int raw = pclose(pipe);
    out.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return out;
}

}  // namespace dorvek::test
