// The difficulty curve as a newcomer meets it: every shipped level played from a fresh save by each newcomer
// pilot (the one on the keys, the one with a thumb on the joystick; both a reaction time late and seeing only
// what the screen shows) once per seed, printed as the README's newcomer tables: how many seeds won the level,
// how many won it on the first try (before any lose panel), how many without losing a ball, how many losing
// one ball at most, and the balls lost on average.
// Last comes each level's par time, the third star's: the median of every pilot's winning times on it, rounded
// up to the whole second, so about half the newcomers' wins earn it (content/screens/Catalogues.cpp keeps them).
// `bench_NewcomerBench [--levels FIRST-LAST] [--seeds N] [--pilot newcomer|thumb]` (default every level, 10
// seeds: 1 to N, both pilots).

#include <algorithm>
#include <chrono>
#include <map>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/PilotTrial.h"
#include "content/LevelLibrary.h"
#include "platform/Log.h"

namespace {

// Every winning time, by level.
using WinTimes = std::map<int, std::vector<int>>;

// Prints one pilot's table and adds its winning times to `times`; returns the game seconds played.
double PrintTable(app::Pilot pilot, int first, int last, int seeds, WinTimes& times) {
  const std::string name(app::PilotName(pilot));
  std::printf("| level | %s wins | first try | no ball lost | one ball lost at most | balls lost (mean) |\n"
              "|---|---|---|---|---|---|\n",
              name.c_str());
  double played = 0;
  for (int level = first; level <= last; ++level) {
    if (!content::LevelLibrary::Load(level).level) continue;
    int wins = 0, firstTry = 0, clean = 0, nearly = 0, lost = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
      const app::TrialResult r = app::PlayLevelOnce(level, pilot, static_cast<uint64_t>(seed));
      wins += r.won;
      firstTry += r.firstTry;
      clean += r.won && r.livesLost == 0;
      nearly += r.won && r.livesLost <= 1;
      lost += r.livesLost;
      played += r.seconds;
      if (r.won && r.winMs > 0) times[level].push_back(r.winMs);
    }
    std::printf("| %d | %d/%d | %d/%d | %d/%d | %d/%d | %.1f |\n", level, wins, seeds, firstTry, seeds, clean, seeds,
                nearly, seeds, static_cast<double>(lost) / seeds);
    std::fflush(stdout);
  }
  return played;
}

void PrintPars(WinTimes& times) {
  std::printf("| level | winning runs | fastest | median (par) | slowest |\n|---|---|---|---|---|\n");
  for (auto& [level, ms] : times) {
    std::sort(ms.begin(), ms.end());
    const int median = ms[ms.size() / 2];
    std::printf("| %d | %zu | %.1f s | %d s | %.1f s |\n", level, ms.size(), ms.front() / 1000.0, (median + 999) / 1000,
                ms.back() / 1000.0);
  }
}

}  // namespace

int main(int argc, char** argv) {
  int first = content::LevelLibrary::kFirstLevel, last = content::LevelLibrary::kLastLevel, seeds = 10;
  std::vector<app::Pilot> pilots = {app::Pilot::Newcomer, app::Pilot::Thumb};
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i], value = argv[i + 1];
    if (flag == "--levels" && std::sscanf(value.c_str(), "%d-%d", &first, &last) == 2) continue;
    if (flag == "--seeds" && (seeds = std::atoi(value.c_str())) > 0) continue;
    if (const auto pilot = app::ParsePilot(value); flag == "--pilot" && pilot && *pilot != app::Pilot::Expert) {
      pilots = {*pilot};
      continue;
    }
    std::fprintf(stderr, "usage: %s [--levels FIRST-LAST] [--seeds N] [--pilot newcomer|thumb]\n", argv[0]);
    return 2;
  }
  Log::SetQuiet(true);
  const auto start = std::chrono::steady_clock::now();
  double played = 0;
  WinTimes times;
  for (size_t i = 0; i < pilots.size(); ++i) {
    if (i > 0) std::printf("\n");
    played += PrintTable(pilots[i], first, last, seeds, times);
  }
  std::printf("\n");
  PrintPars(times);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("\n%.0f s of play in %.1f s (%.0f times real time)\n", played, wall, played / wall);
  return 0;
}
