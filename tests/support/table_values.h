#pragma once
// The slots of a checked table, 0..count, as a vector: tables compare whole in one
// expectation, and a failure prints every slot.
#include <vector>

#include "common/table.h"

namespace dorvek::test {

template <class T>
std::vector<T> values(const Table<T>& t) {
    std::vector<T> v;
    for (int k = 0; k <= t.count(); ++k) v.push_back(t[k]);
    return v;
}

}  // namespace dorvek::test
