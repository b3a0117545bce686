// Results whose every value the formatter writes in its widest form, for the outputs' layouts.
#pragma once

#include "model/model.h"
#include "tests/support/textfit.h"

#include <algorithm>

// Every amount, share, rate, time and concentration -8.88E+05: a sign, the scientific form and
// the widest digits.
inline void FillWidestResults()
{
    constexpr double v = -888000;
    PartitionResultsRec& p = PartitionResults;
    LossResultsRec& l = LossResults;
    MassBalanceRec& m = MassBalance;
    for (auto* values :
         {&p.AmountKg, &p.AmountPct, &l.AdvRateKg, &l.ReactRateKg, &l.AdvPct, &l.ReactPct})
        values->fill(v / 2);
    p.DiagConcNg.fill(float(v / 2));
    p.FugacityMicro = float(v);
    EmisParams.EmisRateKg = float(v);
    m.InflowRateKg.fill(float(v));
    m.TotalInputRateKg = m.TotalAmountKg = v;
    m.ResTimeOverallH = m.ResTimeReactH = m.ResTimeAdvH = float(v);
}

// The diagrams' cases: the seed chemicals of both kinds, and the widest values with the widest
// names.
struct DiagramCase {
    float type;
    const char *chemical, *environment;
    bool widest;
};
inline const DiagramCase DiagramCases[] = {
    {1, "Benzene", "Evaluative Environment", false},
    {2, "Example Type 2 Chemical", "Evaluative Environment (1 km2)", false},
    {1, FortyCharacterNames[0], FortyCharacterNames[1], true},
    {2, FortyCharacterNames[2], FortyCharacterNames[0], true},
};
