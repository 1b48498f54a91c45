#include "footing/shared/footingtexts.h"

namespace dorvek {

void FillFootingSheetNames(FootingSettings& s) {
    if (s.FootingProject.empty()) s.FootingProject = "Project01";
    if (s.FootingEngineer.empty()) s.FootingEngineer = "Noname";
    if (s.FootingName.empty()) s.FootingName = "F1";
}

}  // namespace dorvek
