// Two names that differ only in letter case, as another program may store them in a table: a
// seeded name and its twin, either one stored first, either one picked. Shared by the chemical and
// environment window tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

struct TwinCase {
    bool twinFirst; // the twin stored before the seeded name
    bool pickTwin;  // the twin picked
};

inline auto TwinCases()
{
    return ::testing::Values(TwinCase{false, false}, TwinCase{false, true}, TwinCase{true, false},
                             TwinCase{true, true});
}

inline std::string TwinCaseName(const ::testing::TestParamInfo<TwinCase>& c)
{
    return std::string(c.param.twinFirst ? "TwinFirst" : "SeedFirst") +
           (c.param.pickTwin ? "PickTwin" : "PickSeed");
}

// The rows expected in table order: `before`, then the seeded and the twin row in the order they
// were stored, the picked one replaced by `picked` (left out where it is null: deleted).
inline std::vector<std::string> TwinRows(const TwinCase& c, std::string before, std::string seed,
                                         std::string twin, const char* picked)
{
    std::vector<std::string> twins{std::move(seed), std::move(twin)};
    if (c.twinFirst)
        std::swap(twins[0], twins[1]);
    const size_t at = c.pickTwin == c.twinFirst ? 0 : 1;
    if (picked)
        twins[at] = picked;
    else
        twins.erase(twins.begin() + long(at));
    twins.insert(twins.begin(), std::move(before));
    return twins;
}
