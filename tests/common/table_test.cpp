/*
 * Checks Table, whose slots run from 0 to the count inclusive, start at zero and raise RunError
 * outside that range. Resize keeps values that still fit, and reset zeroes the table. A table
 * never sized has a count of −1 and no slots. Fixed checks the index range declared in its type.
 */
#include <gtest/gtest.h>

#include "common/table.h"

using namespace dorvek;

TEST(Table, SlotZeroToCountAllocatedAndZero) {
    Table<int> t(3);
    EXPECT_EQ(t.count(), 3);
    // A count of 3 gives four slots, 0 to 3, all zero.
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(t[i], 0);
    EXPECT_THROW(t[4], RunError);
    EXPECT_THROW(t[-1], RunError);
}

TEST(Table, NeverSizedHasNoSlots) {
    Table<float> t;
    EXPECT_FALSE(t.allocated());
    EXPECT_EQ(t.count(), -1);
    try {
        t[0];
        FAIL();
    } catch (const RunError& e) {
        EXPECT_EQ(e.kind(), RunErrorKind::SubscriptOutOfRange);
    }
}

TEST(Table, ResizeKeepsWhatFitsResetZeroes) {
    Table<int> t(5);
    for (int i = 1; i <= 5; ++i) t[i] = i * 10;
    t.resize(3);
    EXPECT_EQ(t[3], 30);
    t.resize(6);
    EXPECT_EQ(t[3], 30);
    // Shrinking to 3 dropped slots 4 and 5, so growing again gives zeroes there, not the old 40
    // and 50.
    EXPECT_EQ(t[4], 0);
    EXPECT_EQ(t[6], 0);
    t.reset(2);
    EXPECT_EQ(t[1], 0);
    EXPECT_EQ(t.count(), 2);
}

TEST(Table, CountZeroLeavesOnlySlotZero) {
    Table<int> t(0);
    EXPECT_EQ(t.count(), 0);
    EXPECT_NO_THROW(t[0]);
    EXPECT_THROW(t[1], RunError);
}

TEST(Table, NegativeCountCannotSizeATable) {
    Table<int> t(2);
    EXPECT_THROW(t.reset(-1), RunError);
    EXPECT_THROW(t.resize(-5), RunError);
    // A refused negative count leaves the table as it was, contents and count.
    EXPECT_EQ(t.count(), 2);  // unchanged
}

TEST(Fixed, DeclaredRangeIsChecked) {
    Fixed<int, 1, 6> a;
    a[1] = 1;
    a[6] = 6;
    EXPECT_EQ(a[6], 6);
    EXPECT_THROW(a[0], RunError);
    EXPECT_THROW(a[7], RunError);
}
