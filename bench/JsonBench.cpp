// Reading one flat JSON object of N members (short names, small numbers), as a level file or an agent's
// command line would hold them: the time per member should stay flat as N grows, since looking each new
// name up among the ones read so far must not walk them all.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/Json.h"

namespace {

std::string FlatObject(int members) {
  std::string text = "{";
  for (int i = 0; i < members; ++i) {
    if (i) text += ',';
    text += "\"m" + std::to_string(i) + "\":" + std::to_string(i % 1000);
  }
  return text + "}";
}

void FlatObjectRead(benchmark::State& state) {
  const int members = static_cast<int>(state.range(0));
  const std::string text = FlatObject(members);
  const JsonText::Limits limits{text.size(), 4};
  for (auto _ : state) {
    JsonText::ReadResult read = JsonText::Read(text, limits);
    if (!read.value) state.SkipWithError(read.error.c_str());
    benchmark::DoNotOptimize(read);
  }
  state.SetItemsProcessed(state.iterations() * members);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(FlatObjectRead)->RangeMultiplier(10)->Range(100, 100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
