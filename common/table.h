#pragma once
// Tables of the model and of the results: slots 0..count, slot 0 allocated and unused.
// Every access is checked; an index outside the allocated slots raises RunError.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "common/runerror.h"

namespace dorvek {

[[noreturn]] void raiseSubscript(long long index, long long lo, long long hi);

template <class T>
class Table {
public:
    // A table that was never sized: it has no slots at all, not even slot 0.
    Table() = default;
    explicit Table(long long count) { reset(count); }

    // Fresh zero-filled slots 0..count. A negative count cannot size a table.
    void reset(long long count) {
        checkCount(count);
        std::vector<T> fresh(static_cast<std::size_t>(count) + 1);
        v_.swap(fresh);
    }
    // Slots 0..count keeping the records that still fit; new slots are zero.
    void resize(long long count) {
        checkCount(count);
        v_.resize(static_cast<std::size_t>(count) + 1);
    }
    // Back to "never sized".
    void clear() { v_.clear(); v_.shrink_to_fit(); }

    bool allocated() const { return !v_.empty(); }
    // Upper bound of the index range; -1 for a table that was never sized.
    int count() const { return static_cast<int>(v_.size()) - 1; }

    T& operator[](long long i) { check(i); return v_[static_cast<std::size_t>(i)]; }
    const T& operator[](long long i) const { check(i); return v_[static_cast<std::size_t>(i)]; }
    T& at(long long i) { return (*this)[i]; }
    const T& at(long long i) const { return (*this)[i]; }

    bool operator==(const Table&) const = default;

private:
    static void checkCount(long long count) {
        if (count < 0 || count > kMaxCount) raiseSubscript(count, 0, kMaxCount);
    }
    void check(long long i) const {
        if (i < 0 || i >= static_cast<long long>(v_.size()))
            raiseSubscript(i, 0, static_cast<long long>(v_.size()) - 1);
    }
    // Generous bound for inner tables; model counts are further limited to 16 bits.
    static constexpr long long kMaxCount = 50'000'000;
    std::vector<T> v_;
};

// A fixed array with a declared index range Lo..Hi, checked like a table.
template <class T, int Lo, int Hi>
class Fixed {
public:
    static_assert(Hi >= Lo);
    T& operator[](long long i) { check(i); return a_[static_cast<std::size_t>(i - Lo)]; }
    const T& operator[](long long i) const { check(i); return a_[static_cast<std::size_t>(i - Lo)]; }
    static constexpr int lo() { return Lo; }
    static constexpr int hi() { return Hi; }
    bool operator==(const Fixed&) const = default;

private:
    static void check(long long i) {
        if (i < Lo || i > Hi) raiseSubscript(i, Lo, Hi);
    }
    std::array<T, Hi - Lo + 1> a_{};
};

}  // namespace dorvek
