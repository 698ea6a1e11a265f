// How hard each difficulty of generated track is: for every difficulty, tracks of seeds 1 to N played once from
// a fresh save by the expert autopilot and by each newcomer pilot (keys, thumb), printed as the table of
// docs/levels.md: how many the expert won, how many each newcomer won on the first try (before any lose
// panel), and the pieces and hazards a track of that difficulty holds on average.
// `bench_GeneratedTrackBench [--difficulties FIRST-LAST] [--seeds N]` (default 1-10, 20 seeds).

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/PilotTrial.h"
#include "content/PieceKinds.h"
#include "content/TrackGenerator.h"
#include "platform/Log.h"

int main(int argc, char** argv) {
  int first = content::kEasiestTrack, last = content::kHardestTrack, seeds = 20;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i], value = argv[i + 1];
    if (flag == "--difficulties" && std::sscanf(value.c_str(), "%d-%d", &first, &last) == 2) continue;
    if (flag == "--seeds" && (seeds = std::atoi(value.c_str())) > 0) continue;
    std::fprintf(stderr, "usage: %s [--difficulties FIRST-LAST] [--seeds N]\n", argv[0]);
    return 2;
  }
  Log::SetQuiet(true);
  const auto start = std::chrono::steady_clock::now();
  double played = 0;
  std::printf("| difficulty | plays like level | expert wins | newcomer first try | thumb first try | pieces | hazards |\n"
              "|---|---|---|---|---|---|---|\n");
  for (int difficulty = first; difficulty <= last; ++difficulty) {
    int expert = 0, newcomer = 0, thumb = 0, pieces = 0, hazards = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
      const content::LevelDefinition track = content::GenerateTrack(static_cast<uint64_t>(seed), difficulty);
      pieces += static_cast<int>(track.pieces.size());
      for (const content::Piece& p : track.pieces) hazards += content::PieceInfo(p.kind).canLoseBall;
      const auto play = [&](app::Pilot pilot) {
        const app::TrialResult r = app::PlayLevelOnce(track, pilot, static_cast<uint64_t>(seed));
        played += r.seconds;
        return r;
      };
      expert += play(app::Pilot::Expert).won;
      newcomer += play(app::Pilot::Newcomer).firstTry;
      thumb += play(app::Pilot::Thumb).firstTry;
    }
    std::printf("| %d | %d | %d/%d | %d/%d | %d/%d | %.0f | %.0f |\n", difficulty, content::CampaignLevelOf(difficulty),
                expert, seeds, newcomer, seeds, thumb, seeds, static_cast<double>(pieces) / seeds,
                static_cast<double>(hazards) / seeds);
    std::fflush(stdout);
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("\n%.0f s of play in %.1f s (%.0f times real time)\n", played, wall, played / wall);
  return 0;
}
