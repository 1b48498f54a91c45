#pragma once
// The node editor's table: node coordinates, no checks.
#include "editors/tableeditor.h"

namespace dorvek {

TableEditorSetup NodeEditorSetup();

}  // namespace dorvek
