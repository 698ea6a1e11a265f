// The difficulty curve as a newcomer meets it: every shipped level played from a fresh save by the newcomer
// pilot (keys only, a reaction time late, seeing only what the screen shows) once per seed, printed as the
// README's newcomer table: how many seeds won the level, how many won it before the lose panel ever showed (the
// first try), how many without losing a ball, how many losing one ball at most, and the balls lost on average.
// `bench_NewcomerBench [--levels FIRST-LAST] [--seeds N]` (default every level, 10 seeds: 1 to N).

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/PilotTrial.h"
#include "content/LevelLibrary.h"
#include "platform/Log.h"

int main(int argc, char** argv) {
  int first = content::LevelLibrary::kFirstLevel, last = content::LevelLibrary::kLastLevel, seeds = 10;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i], value = argv[i + 1];
    if (flag == "--levels" && std::sscanf(value.c_str(), "%d-%d", &first, &last) == 2) continue;
    if (flag == "--seeds" && (seeds = std::atoi(value.c_str())) > 0) continue;
    std::fprintf(stderr, "usage: %s [--levels FIRST-LAST] [--seeds N]\n", argv[0]);
    return 2;
  }
  Log::SetQuiet(true);
  const auto start = std::chrono::steady_clock::now();
  double played = 0;
  std::printf("| level | newcomer wins | first try | no ball lost | one ball lost at most | balls lost (mean) |\n"
              "|---|---|---|---|---|---|\n");
  for (int level = first; level <= last; ++level) {
    if (!content::LevelLibrary::Load(level).level) continue;
    int wins = 0, firstTries = 0, clean = 0, nearly = 0, lost = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
      const app::TrialResult r = app::PlayLevelOnce(level, app::Pilot::Newcomer, static_cast<uint64_t>(seed));
      wins += r.won;
      firstTries += r.firstTry;
      clean += r.won && r.livesLost == 0;
      nearly += r.won && r.livesLost <= 1;
      lost += r.livesLost;
      played += r.seconds;
    }
    std::printf("| %d | %d/%d | %d/%d | %d/%d | %d/%d | %.1f |\n", level, wins, seeds, firstTries, seeds, clean, seeds, nearly, seeds,
                static_cast<double>(lost) / seeds);
    std::fflush(stdout);
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("\n%.0f s of play in %.1f s (%.0f times real time)\n", played, wall, played / wall);
  return 0;
}
