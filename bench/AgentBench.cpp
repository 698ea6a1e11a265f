// `rollway agent` played by the most trivial controller: every step one frame with the stick held forward, the
// whole command line parsed and the whole observation answered, as a learning loop drives it. Reports steps a
// second beside the 20,000 a bot author needs, and the heap allocations of one step (the answer's JSON is built
// afresh each time; the frame itself allocates nothing in a quiet frame). Levels 3 (gaps) and 14 (moving walls),
// at the default sight and the longest.
//
// Run on one core: `taskset -c 2 build/bench_AgentBench`.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "CountingNew.h"
#include "app/AgentSession.h"
#include "platform/Log.h"

namespace {

constexpr double kTargetStepsPerSecond = 20000;
constexpr int kSteps = 6000;  // 100 s of play

void BM_AgentSteps(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  const int sight = static_cast<int>(state.range(1));
  const std::string reset = "{\"op\":\"reset\",\"level\":" + std::to_string(level) + ",\"sight\":" +
                            std::to_string(sight) + "}";
  const std::string step = "{\"op\":\"step\",\"frames\":1,\"joystick\":[0,1]}";
  Log::SetQuiet(true);
  for (auto _ : state) {
    app::AgentSession session("", 1, 0);
    session.Answer(reset);
    size_t bytes = 0;
    const long allocsBefore = bench::allocations.load();
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kSteps; ++i) bytes += session.Answer(step).size();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const double allocs = static_cast<double>(bench::allocations.load() - allocsBefore) / kSteps;
    const double rate = kSteps / seconds;
    state.counters["steps_per_s"] = rate;
    state.counters["allocs_per_step"] = allocs;
    state.counters["answer_bytes"] = static_cast<double>(bytes) / kSteps;
    std::printf("level %d, sight %d: %.0f steps a second (target %.0f: %s), %.1f us a step, %.0f allocations "
                "and %.0f bytes an answer\n",
                level, sight, rate, kTargetStepsPerSecond, rate >= kTargetStepsPerSecond ? "met" : "MISSED",
                1e6 / rate, allocs, static_cast<double>(bytes) / kSteps);
  }
  Log::SetQuiet(false);
}
BENCHMARK(BM_AgentSteps)->Args({3, 25})->Args({14, 25})->Args({14, 60})->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
