// Times one Compute on a realistic type-1 chemical (naphthalene) in the evaluative environment.
#include "model/engine.h"
#include "model/model.h"
#include "tests/support/simulation.h"

#include <benchmark/benchmark.h>

namespace
{

void BM_ComputeModel(benchmark::State& state)
{
    sim::FillEvaluative(sim::Naphthalene);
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
