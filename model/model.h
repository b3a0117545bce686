// The shared model state: one instance of each record, reached directly by every window and by the
// engine. Field names and kinds are binding: float is a 32-bit single, double a 64-bit double,
// int16_t a 16-bit integer. Per-compartment arrays have slots 0..7 indexed by Compartment (slot 0
// unused); residence-time and inflow arrays have slots 0..4 (1 air, 2 water, 4 sediment burial).
// This header and everything in the model library use no Qt.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// Compartment numbers, used as array slots.
enum Compartment : int {
    Air = 1,
    Water = 2,
    Soil = 3,
    Sediment = 4,
    SuspendedParticles = 5,
    Fish = 6,
    Aerosol = 7,
};

// Display order: box k (k = 0..6) of a seven-box array holds compartment DisplayOrder[k].
inline constexpr std::array<int, 7> DisplayOrder{1, 7, 2, 5, 6, 3, 4};

using CompSingle = std::array<float, 8>;
using CompDouble = std::array<double, 8>;
using FlowSingle = std::array<float, 5>;
using FlowText = std::array<std::string, 5>;

struct ProgramSetupRec {
    std::string VersionText;
    std::string OwnerText;
    std::string VersionDate;
    std::string DegreeSign; // UTF-8, one character
    std::string CubedSign;
    std::string MicroSign;
    std::string ChemDBPath;
    std::string EnvDBPath;

    bool operator==(const ProgramSetupRec&) const = default;
};

struct SimulationIdRec {
    std::string SimName;
    std::string SimComments;

    bool operator==(const SimulationIdRec&) const = default;
};

struct ChemParamsRec {
    std::string ChemName;
    float ChemType = 0;
    float DataTemp = 0;
    float MolMass = 0;
    float VapPress = 0;
    float Solubility = 0;
    float LogKow = 0;
    float MeltPoint = 0;
    CompSingle HalfLifeH{};
    double Kwa = 0;
    double KSoilAir = 0;
    double Kfa = 0;
    double KSuspAir = 0;
    double KSedAir = 0;
    double Kqa = 0;
    double Kaw = 0;
    double Kqw = 0;
    double KdSoil = 0;
    double KdSed = 0;
    double KdSusp = 0;
    double KdFish = 0;
    float SolubilityMol = 0;
    float HenryConst = 0;
    float Kow = 0;
    float Koc = 0;
    float Kfw = 0;
    float DataTempK = 0;
    float MeltPointK = 0;
    float FugacityRatio = 0;
    float SubCooledVP = 0;
    CompSingle HalfLifeD{};
    double KSoilWater = 0;
    double KSedWater = 0;
    double KSuspWater = 0;
    double KFishWater = 0;

    bool operator==(const ChemParamsRec&) const = default;
};

struct EnvParamsRec {
    std::string EnvName;
    CompSingle Volume{};
    CompSingle Density{};
    CompSingle OrgCarbon{};
    float FishLipid = 0;
    FlowSingle ResTimeH{};
    FlowText ResTimeD{};

    bool operator==(const EnvParamsRec&) const = default;
};

struct EmisParamsRec {
    float EmisRateKg = 0;
    FlowSingle InflowConcNg{};
    float EmisRateMol = 0;
    FlowSingle InflowConcMol{};
    FlowSingle InflowConcKg{};

    bool operator==(const EmisParamsRec&) const = default;
};

struct PartitionResultsRec {
    double Fugacity = 0;
    float FugacityMicro = 0;
    CompDouble Z{};
    CompDouble VZ{};
    CompDouble ConcMol{};
    CompDouble ConcG{};
    CompDouble ConcNg{};
    CompDouble AmountMol{};
    CompDouble AmountKg{};
    CompDouble AmountPct{};
    CompSingle DiagConcNg{};

    bool operator==(const PartitionResultsRec&) const = default;
};

struct LossResultsRec {
    CompDouble FlowRate{};
    CompDouble RateConst{};
    CompDouble DAdv{};
    CompDouble DReact{};
    CompDouble AdvRateMol{};
    CompDouble AdvRateKg{};
    CompDouble ReactRateMol{};
    CompDouble ReactRateKg{};
    CompDouble AdvPct{};
    CompDouble ReactPct{};

    bool operator==(const LossResultsRec&) const = default;
};

struct MassBalanceRec {
    FlowSingle InflowRateMol{};
    FlowSingle InflowRateKg{};
    double TotalInputRateMol = 0;
    double TotalInputRateKg = 0;
    double TotalAmountMol = 0;
    double TotalAmountKg = 0;
    double TotalVZ = 0;
    double TotalDAdv = 0;
    double TotalDReact = 0;
    double TotalD = 0;
    double TotalAdvRateMol = 0;
    double TotalAdvRateKg = 0;
    double TotalReactRateMol = 0;
    double TotalReactRateKg = 0;
    double TotalLossRateMol = 0;
    double TotalLossRateKg = 0;
    float ResTimeReactH = 0;
    float ResTimeAdvH = 0;
    float ResTimeOverallH = 0;
    float ResTimeReactD = 0;
    float ResTimeAdvD = 0;
    float ResTimeOverallD = 0;

    bool operator==(const MassBalanceRec&) const = default;
};

struct WorkflowStateRec {
    bool StoreFormValues = false;
    bool RestoreFormValues = false;
    std::string HelpTopic;
    std::string DBOperation;
    std::string NewChemName;
    std::string NewEnvName;
    int16_t SimFileNo = 0;
    bool FieldError = false;
    float TestValue = 0;
    bool EnvNameFound = false;
    std::string MsgAnswer;
    std::string MsgAnswerContinue;

    bool operator==(const WorkflowStateRec&) const = default;
};

extern ProgramSetupRec ProgramSetup;
extern SimulationIdRec SimulationId;
extern ChemParamsRec ChemParams;
extern EnvParamsRec EnvParams;
extern EmisParamsRec EmisParams;
extern PartitionResultsRec PartitionResults;
extern LossResultsRec LossResults;
extern MassBalanceRec MassBalance;
extern WorkflowStateRec WorkflowState;

// Read-only views of the records of a simulation (its setup and identification, its inputs and
// its results), for the outputs: the grids, the diagram, the charts, the parameter windows, the
// printed pages and the file read through them, so an output cannot write an input by accident. An
// output is handed them by whoever opens it and binds none itself; what an output may write (the
// help topic, the print dialog's identification) it writes to the record itself, in plain sight.
struct SimulationRecords {
    const ProgramSetupRec& setup;
    const SimulationIdRec& sim;
    const ChemParamsRec& chem;
    const EnvParamsRec& env;
    const EmisParamsRec& emis;
    const PartitionResultsRec& part;
    const LossResultsRec& loss;
    const MassBalanceRec& mass;
};

// The shared records above, as the main window hands them to every output it opens.
SimulationRecords SharedRecords();

// Puts every record back to its start-up state (all zero, false, empty). Used by tests.
void ResetModelState();
