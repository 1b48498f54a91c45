#pragma once
// The texts both families of footings share: the sheet names their designers offer.
#include "model/footingdata.h"

namespace dorvek {

// The sheet names a designer offers where none is kept: "Project01", "Noname" and "F1".
void FillFootingSheetNames(FootingSettings& s);

}  // namespace dorvek
