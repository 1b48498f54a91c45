#pragma once
// For the tests of the beam analysis and design: the spans, overhangs and supports that
// the load takedown derives from the beam-line chains a ProjectBuilder wrote by line(),
// so that a test starts where the analysis starts.
#include "model/project.h"
#include "solver/takedown.h"

namespace dorvek::test {

inline Project ReadyForAnalysis(Project p) {
    FindDataforBeam(p);
    FindNameandStatusReaction(p);
    return p;
}

}  // namespace dorvek::test
