// Writes the parameters dialog's defaults as Default.dft, with the program's own writer,
// to the path given as the only argument. Run at build time beside DORVEK-RC.
#include <cstdio>

#include "model/paramfile.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_default_dft PATH\n");
        return 2;
    }
    if (!dorvek::WriteParameterFile(argv[1], dorvek::DefaultParameters())) {
        std::fprintf(stderr, "make_default_dft: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
