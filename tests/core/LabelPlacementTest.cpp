// Map labels: the first asked is kept, a later one that would cover it is not.

#include "core/map/LabelPlacement.h"

#include <gtest/gtest.h>

namespace area {
namespace {

TEST(LabelPlacement, ALabelMeetingOneKeptBeforeIsLeftOut) {
    LabelPlacement placement;
    EXPECT_TRUE(placement.place({100, 100, 40, 14}));
    // Touching edges do not meet; a pixel into it does, across a square of the grid too.
    EXPECT_TRUE(placement.place({140, 100, 40, 14}));
    EXPECT_FALSE(placement.place({179, 105, 40, 14}));
    EXPECT_FALSE(placement.place({60, 90, 41, 11}));
    EXPECT_TRUE(placement.place({100, 114, 40, 14}));
    // Far off and at negative places, as labels near the view's edges stand.
    EXPECT_TRUE(placement.place({-30, -7, 40, 14}));
    EXPECT_FALSE(placement.place({-10, -1, 4, 4}));
    EXPECT_TRUE(placement.place({5000, 5000, 40, 14}));
}

} // namespace
} // namespace area
