#pragma once
// Running the design harness from a test: what it printed and its exit status.
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace dorvek::test {

struct HarnessOutput {
    int status = -1;
    std::string text;
};

// `args` as they stand on a shell command line, quoted by the caller; errors are dropped.
inline HarnessOutput RunDesignHarness(const std::string& args) {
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
