// The benchmarks' verdicts: the median of their samples, and one rule for
// whether a measure meets its target.
#include "bench/support/Ratios.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using bench_support::limitVerdict;
using bench_support::median;
using bench_support::verdict;

// Each case lists its samples unsorted. Sorted, {9, 1, 5} is 1, 5, 9, so the median is 5. {8, 2,
// 6, 4} has the two middle samples 4 and 6, giving (4 + 6) / 2 = 5. In {7, 7, 1, 100, 7} the
// outlier 100 does not move the result.
TEST(Ratios, MedianIsTheMiddleSampleOrTheMeanOfTheTwoMiddleOnes)
{
    struct Case {
        std::vector<double> samples;
        double expected;
    };
    const std::vector<Case> cases = {
        {{4}, 4}, {{9, 1, 5}, 5}, {{3, 1}, 2}, {{8, 2, 6, 4}, 5}, {{7, 7, 1, 100, 7}, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(median(c.samples), c.expected) << c.samples.size() << " samples";
}

// An empty sample set gives NaN rather than failing, and both verdicts print it as "nan" and
// report it NOT MET.
TEST(Ratios, MedianOfNoSamplesIsNotANumberAndMeetsNoTarget)
{
    const double none = median({});
    EXPECT_TRUE(std::isnan(none));
    EXPECT_EQ(verdict(none, 1.15), "nanx (target 1.15x) NOT MET");
    EXPECT_EQ(limitVerdict(none, 5, "us"), "nan us (limit 5 us) NOT MET");
}

TEST(Ratios, BothVerdictsMeetATargetReachedExactlyAndMissOneJustPassed)
{
    struct Case {
        double measured;
        double target;
        const char* ratioText;
        const char* limitText;
    };
    const std::vector<Case> cases = {
        {1.0, 1.15, "1.00x (target 1.15x) met", "1.00 us (limit 1.15 us) met"},
        {1.15, 1.15, "1.15x (target 1.15x) met", "1.15 us (limit 1.15 us) met"},
        {1.1501, 1.15, "1.15x (target 1.15x) NOT MET", "1.15 us (limit 1.15 us) NOT MET"},
        {5.0, 5.0, "5.00x (target 5x) met", "5.00 us (limit 5 us) met"},
        {5.5, 5.0, "5.50x (target 5x) NOT MET", "5.50 us (limit 5 us) NOT MET"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(verdict(c.measured, c.target), c.ratioText);
        EXPECT_EQ(limitVerdict(c.measured, c.target, "us"), c.limitText);
    }
    // The optional third argument becomes a label in front of the ratio.
    EXPECT_EQ(verdict(1.5, 1.2, "time"), "time 1.50x (target 1.2x) NOT MET");
}

} // namespace
