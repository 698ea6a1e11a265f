// Start-up cost of making every game sound by code (the budget is 200 ms for the whole set).
#include <benchmark/benchmark.h>

#include "content/sounds/SoundSynth.h"

static void BM_SynthesizeAllSounds(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(SoundSynth::SynthesizeAll());
  state.SetLabel("every effect, both rolling loops and the 32 s theme");
}
BENCHMARK(BM_SynthesizeAllSounds)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
