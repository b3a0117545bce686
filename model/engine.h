// The steady-state mass balance of one chemical in the seven compartments, computed from the
// accepted inputs in ChemParams, EnvParams and EmisParams. Every assignment is evaluated in double
// from its operands as held (a single widens exactly), left to right, and rounded once to the
// kind of the field that receives it.
#pragma once

#include "model/model.h"

#include <optional>

enum class ComputeStatus {
    Ok,
    BadChemType, // ChemType is not exactly 1, 2 or 3: nothing was computed or written
    NotFinite,   // a result is not a finite number (division by zero, overflow): do not show it
};

// Runs the whole computation: the ten steps below, called with the shared records, what each
// returns stored in the records' fields before the next runs. With BadChemType the records are
// left as they were.
ComputeStatus ComputeModel();

// The ten steps, each a function of what it reads: the chemical, environment and emission records
// and what the steps before it returned. Each returns what it computed in fields of the names and
// kinds of the record fields they are stored in; slots a step does not compute hold 0 (a text
// the empty text).
namespace engine
{

// Step 1, what the routine of the chemical type derives: the chemical with the fields its type
// derives (type 3 none), the air density (type 1 only; the other types leave Density(1) as it
// is) and Z(1)..Z(7).
struct TypeProperties {
    ChemParamsRec Chem;
    std::optional<float> AirDensity;
    CompDouble Z{};
};
TypeProperties CalcZType1(const ChemParamsRec& chem, const EnvParamsRec& env);
TypeProperties CalcZType2(const ChemParamsRec& chem, const EnvParamsRec& env);
TypeProperties CalcZType3(const ChemParamsRec& chem);
// The routine of chem.ChemType, which is exactly 1, 2 or 3.
TypeProperties FugacityCapacities(const ChemParamsRec& chem, const EnvParamsRec& env);

// Step 2: the emission in moles and the advective flow rates; soil has no flow.
struct EmissionFlows {
    float EmisRateMol = 0;
    CompDouble FlowRate{};
};
EmissionFlows EmissionAndFlows(const ChemParamsRec& chem, const EnvParamsRec& env,
                               const EmisParamsRec& emis);

// Step 3: the inflows with air and water (slots 1 and 2) and the total input.
struct Inflows {
    FlowSingle InflowConcMol{};
    FlowSingle InflowConcKg{};
    FlowSingle InflowRateMol{};
    FlowSingle InflowRateKg{};
    double TotalInputRateMol = 0;
    double TotalInputRateKg = 0;
};
Inflows InflowsAndTotalInput(const ChemParamsRec& chem, const EmisParamsRec& emis,
                             const EmissionFlows& flows);

// Step 4: the D values and the fugacity.
struct DValues {
    CompDouble RateConst{};
    CompDouble DReact{};
    CompDouble DAdv{};
    double TotalDReact = 0;
    double TotalDAdv = 0;
    double TotalD = 0;
    double Fugacity = 0;
};
DValues DValuesAndFugacity(const ChemParamsRec& chem, const EnvParamsRec& env, const CompDouble& z,
                           const CompDouble& flowRate, double totalInputRateMol);

// Step 5: the concentrations and amounts.
struct Amounts {
    CompDouble ConcMol{};
    CompDouble AmountMol{};
    CompDouble AmountKg{};
    CompDouble ConcG{};
    CompDouble VZ{};
    double TotalAmountMol = 0;
    double TotalVZ = 0;
};
Amounts ConcentrationsAndAmounts(const ChemParamsRec& chem, const EnvParamsRec& env,
                                 const CompDouble& z, double fugacity);

// Step 6: the concentrations in the customary units (ng/m3 air, ng/L water, ng/g otherwise),
// ConcNg.
CompDouble CustomaryConcentrations(const EnvParamsRec& env, const CompDouble& concG);

// Step 7: the loss rates, their totals and the total amount in kg.
struct Losses {
    CompDouble ReactRateMol{};
    CompDouble ReactRateKg{};
    CompDouble AdvRateMol{};
    CompDouble AdvRateKg{};
    double TotalReactRateMol = 0;
    double TotalAdvRateMol = 0;
    double TotalReactRateKg = 0;
    double TotalAdvRateKg = 0;
    double TotalLossRateMol = 0;
    double TotalLossRateKg = 0;
    double TotalAmountKg = 0;
};
Losses LossRates(const ChemParamsRec& chem, const EnvParamsRec& env, const Amounts& amounts,
                 const DValues& d, const CompDouble& flowRate);

// Step 8: the shares and residence times, each division guarded against a zero divisor.
struct Shares {
    CompDouble AmountPct{};
    CompDouble ReactPct{};
    CompDouble AdvPct{};
    float ResTimeReactH = 0;
    float ResTimeAdvH = 0;
    float ResTimeOverallH = 0;
};
Shares SharesAndResidenceTimes(const Amounts& amounts, const Losses& losses);

// Step 9: the flow-diagram values.
struct DiagramResults {
    CompSingle DiagConcNg{};
    float FugacityMicro = 0;
};
DiagramResults DiagramValues(const ChemParamsRec& chem, const EnvParamsRec& env,
                             const Amounts& amounts, double fugacity);

// Step 10: the half-lives (slots 1..7), the environment's residence times (slots 1..4, as text)
// and the residence times of step 8, in days.
struct InDays {
    CompSingle HalfLifeD{};
    FlowText ResTimeD{};
    float ResTimeReactD = 0;
    float ResTimeAdvD = 0;
    float ResTimeOverallD = 0;
};
InDays ValuesInDays(const ChemParamsRec& chem, const EnvParamsRec& env, const Shares& shares);

} // namespace engine
