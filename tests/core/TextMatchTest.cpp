/*
 * Tests containsIgnoringCase as a substring search that folds only ASCII letters. One
 * parameterised test runs over a table of text, part and expected result.
 */
#include "core/model/TextMatch.h"

#include <gtest/gtest.h>

namespace area {
namespace {

struct MatchCase {
    const char* text;
    const char* part;
    bool found;
};

class TextMatchTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(TextMatchTest, FindsThePartAnywhereWhateverTheCase) {
    const MatchCase& c = GetParam();
    EXPECT_EQ(containsIgnoringCase(c.text, c.part), c.found) << c.text << " / " << c.part;
}

// An empty part is found in any text, even an empty one. A part longer than the text never is, and
// digits match as plain substrings.
INSTANTIATE_TEST_SUITE_P(Cases, TextMatchTest,
                         ::testing::Values(MatchCase{"The Temple Square", "temple", true},
                                           MatchCase{"3001", "300", true},
                                           MatchCase{"3001", "01", true},
                                           MatchCase{"3001", "3002", false},
                                           MatchCase{"", "", true}, MatchCase{"abc", "", true},
                                           MatchCase{"", "a", false}, MatchCase{"ab", "abc", false},
                                           // Only A-Z fold: 0xC9 is not 0xE9.
                                           MatchCase{"caf\xE9", "CAF\xE9", true},
                                           MatchCase{"caf\xE9", "caf\xC9", false}));

} // namespace
} // namespace area
