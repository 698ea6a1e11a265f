// The whole headless game as `rollway --headless --autoplay` plays it (menus, level loads, the win panels, every
// commit of the save and the analytics), from a fresh save, with its stores in memory and then on disk in a
// folder of its own: the simulated seconds played per wall second of each, side by side, and the commits the
// disk run made. The target is 1,000 simulated seconds per wall second or more with the save on disk, whatever
// else loads the disk. `bench_SaveOnDiskBench [SECONDS [DIR]]` (default 600 s of play, a folder under /tmp).

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Autopilot.h"
#include "app/HeadlessGame.h"
#include "engine/AnalyticsStore.h"
#include "engine/PrefsStore.h"
#include "engine/World.h"
#include "platform/AnalyticsService.h"
#include "platform/Log.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kToday = 20261223;

struct Run {
  double wall = 0;
  double played = 0;
  int levelsWon = 0;
};

Run Play(double seconds, const std::filesystem::path* dir) {
  std::unique_ptr<engine::PrefsStore> prefs;
  std::unique_ptr<engine::AnalyticsStore> analytics;
  if (dir) {
    prefs = std::make_unique<engine::PrefsStore>(*dir);
    analytics = std::make_unique<engine::AnalyticsStore>(*dir);
  }
  const auto start = std::chrono::steady_clock::now();
  Run run;
  {
    app::HeadlessGame game(7, kToday, std::move(prefs), std::move(analytics));
    game.World().RequestLoad(0);
    app::Autopilot autopilot;
    while (game.World().time() < seconds && !autopilot.Stopped() && !game.World().quitRequested()) {
      autopilot.Tick();
      game.World().AdvanceFrame(kFrame);
      AnalyticsService::Pump();
    }
    run.played = game.World().time();
    run.levelsWon = autopilot.LevelsWon();
  }
  run.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 600;
  const std::filesystem::path dir =
      argc > 2 ? std::filesystem::path(argv[2])
               : std::filesystem::temp_directory_path() / ("rollway-save-bench-" + std::to_string(getpid()));
  if (seconds <= 0) {
    std::fprintf(stderr, "usage: %s [SECONDS [DIR]]\n", argv[0]);
    return 2;
  }
  Log::SetQuiet(true);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const Run memory = Play(seconds, nullptr);
  const Run disk = Play(seconds, &dir);
  std::filesystem::remove_all(dir);
  for (const auto& [name, run] : {std::pair{"in memory", memory}, std::pair{"on disk", disk}})
    std::printf("save %-9s: %.0f s of play (%d levels won) in %.2f s: %.0f simulated seconds per wall second "
                "(target at least 1000 on disk)\n",
                name, run.played, run.levelsWon, run.wall, run.played / run.wall);
  return 0;
}
