// make_beam_cursors FOLDER: writes the pointers of Wexa_Beam's load modes into FOLDER,
// where the program looks for them.
#include <cstdio>
#include <string>

#include "beamcalc/cursoricons.h"

int main(int argc, char** argv) {
    using namespace dorvek::beam;
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_beam_cursors FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    if (!WriteIcoFile(folder + "/" + kUniformLoadCursorFile, UniformLoadCursor()) ||
        !WriteIcoFile(folder + "/" + kPointLoadCursorFile, PointLoadCursor())) {
        std::fprintf(stderr, "cannot write the cursors into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
