#pragma once
// Column loads from the beam reactions and the working-stress design of tied columns.
#include "model/project.h"

namespace dorvek {

// FindLoadColumn: the column loads. ColumnCount and ColumnLoads: every node of status 1, in ascending node number, with
// the reactions of the beam lines standing on it plus its own point load (t).
void FindLoadColumn(Project& p);

}  // namespace dorvek
