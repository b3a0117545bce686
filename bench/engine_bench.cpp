// Times one Compute on a realistic type-1 chemical (naphthalene) in the evaluative environment.
#include "core/model/engine.h"
#include "core/model/model.h"

#include <benchmark/benchmark.h>

namespace
{

void SetUpNaphthalene()
{
    ResetModelState();
    ChemParamsRec& c = ChemParams;
    c.ChemName = "Naphthalene";
    c.ChemType = 1;
    c.MolMass = 128.19f;
    c.DataTemp = 25;
    c.VapPress = 10.4f;
    c.Solubility = 31;
    c.LogKow = 3.37f;
    c.MeltPoint = 80.5f;
    const float halfLife[7] = {17, 17, 170, 1700, 170, 1700, 5500};
    const float volume[7] = {1e14f, 2000, 2e11f, 1e6f, 2e5f, 9e9f, 1e8f};
    for (int k = 0; k < 7; ++k) {
        c.HalfLifeH[DisplayOrder[k]] = halfLife[k];
        EnvParams.Volume[DisplayOrder[k]] = volume[k];
    }
    EnvParams.Density[Air] = 1.185f;
    EnvParams.Density[Water] = 1000;
    EnvParams.Density[Aerosol] = 2000;
    EnvParams.Density[SuspendedParticles] = 2400;
    EnvParams.Density[Fish] = 1000;
    EnvParams.Density[Soil] = 2400;
    EnvParams.Density[Sediment] = 2400;
    EnvParams.OrgCarbon[SuspendedParticles] = 0.2f;
    EnvParams.OrgCarbon[Soil] = 0.02f;
    EnvParams.OrgCarbon[Sediment] = 0.04f;
    EnvParams.FishLipid = 0.05f;
    EnvParams.ResTimeH[1] = 100;
    EnvParams.ResTimeH[2] = 1000;
    EnvParams.ResTimeH[4] = 50000;
    EmisParams.EmisRateKg = 1000;
    EmisParams.InflowConcNg[1] = 1;
    EmisParams.InflowConcNg[2] = 1;
}

void BM_ComputeModel(benchmark::State& state)
{
    SetUpNaphthalene();
    for (auto _ : state) {
        ComputeStatus status = ComputeModel();
        benchmark::DoNotOptimize(status);
        benchmark::ClobberMemory();
    }
    if (ComputeModel() != ComputeStatus::Ok)
        state.SkipWithError("Compute refused the benchmark chemical");
}
BENCHMARK(BM_ComputeModel);

} // namespace

BENCHMARK_MAIN();
