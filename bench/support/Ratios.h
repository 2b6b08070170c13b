#pragma once

// For the benchmarks that time the program against a yardstick in the
// same run: medians resist a busy machine, and the label says whether the
// ratio meets its target.

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace bench_support {

// The middle value; NaN, which meets no target, when there is none.
inline double median(std::vector<double> values)
{
    if (values.empty())
        return std::numeric_limits<double>::quiet_NaN();
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The one rule for every target: met when the measure is at most the
// target. A NaN measure meets none.
inline bool meets(double measured, double target)
{
    return measured <= target;
}

inline const char* verdictWord(double measured, double target)
{
    return meets(measured, target) ? "met" : "NOT MET";
}

// "1.52x (target 1.15x) NOT MET", after `what` and a space when one is given.
inline std::string verdict(double ratio, double target, std::string_view what = {})
{
    char text[64];
    std::snprintf(text, sizeof text, "%.2fx (target %gx) %s", ratio, target,
                  verdictWord(ratio, target));
    return what.empty() ? std::string(text) : std::string(what) + " " + text;
}

// "1.63 us (limit 5 us) met", for a target that is a plain amount.
inline std::string limitVerdict(double value, double limit, std::string_view unit)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.2f %.*s (limit %g %.*s) %s", value,
                  static_cast<int>(unit.size()), unit.data(), limit, static_cast<int>(unit.size()),
                  unit.data(), verdictWord(value, limit));
    return text;
}

} // namespace bench_support
