// The headless game as the app builds it: its stores as the app wires them (the analytics events go to the file
// with every commit of the save, not a second later, so a kill just after a win or a reward keeps the events of
// it), and two of them played side by side in one process, each as it plays alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "StorageTestSupport.h"
#include "app/Autopilot.h"
#include "app/HeadlessGame.h"
#include "app/PilotTrial.h"
#include "engine/AnalyticsStore.h"
#include "engine/PrefsStore.h"
#include "engine/World.h"
#include "platform/AnalyticsService.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"

namespace {

bool Stored(const std::filesystem::path& dir, const std::string& event) {
  std::string error;
  const auto events = engine::AnalyticsStore::ReadFile(dir, error).value_or(std::vector<AnalyticsEvent>{});
  return std::any_of(events.begin(), events.end(), [&](const AnalyticsEvent& e) {
    return e.fields.contains("event") && e.fields["event"] == event;
  });
}

TEST(HeadlessGame, AnalyticsEventsReachTheFileWithTheSavesCommit) {
  storage_test::TempDir dir;
  // The batch's own clock never moves: only the save's commit can take the events out.
  const auto frozen = [] { return std::chrono::steady_clock::time_point{}; };
  app::HeadlessGame game(1, 20261223, std::make_unique<engine::PrefsStore>(dir.Path()),
                         std::make_unique<engine::AnalyticsStore>(dir.Path(), frozen));
  engine::World::Scope in(game.World());
  AnalyticsService::Initialize();
  AnalyticsService::DesignEvent("Before");
  AnalyticsService::Pump();
  EXPECT_FALSE(Stored(dir.Path(), "Before")) << "held for the batch";
  PlayerPrefs::SetInt("coins", 10);
  PlayerPrefs::Save();
  EXPECT_TRUE(Stored(dir.Path(), "Before"));

  AnalyticsService::DesignEvent("Unsaved");
  PlayerPrefs::Save();
  EXPECT_FALSE(Stored(dir.Path(), "Unsaved")) << "a flush that commits nothing takes no events either";
}

// One level of the real game, from a fresh save, played by the newcomer autopilot one frame at a time.
class PlayedLevel {
 public:
  PlayedLevel(int level, uint64_t seed) : trial_(level, seed), pilot_(MakePilot(trial_, seed)) {}

  void Frame() {
    {
      engine::World::Scope in(trial_.World());
      pilot_.Tick();
    }
    trial_.Frame();
  }

  struct Ending {
    std::vector<engine::PrefsStore::Entry> save;
    Vec3 position;
    Quat rotation;
    uint64_t frames = 0;
    bool operator==(const Ending&) const = default;
  };
  Ending End() {
    engine::World::Scope in(trial_.World());
    Ending end{engine::CurrentPrefs().Entries(), {}, {}, trial_.World().frameCount()};
    if (const GameObject* ball = GameObject::FindWithTag("Player")) {
      end.position = ball->transform().position();
      end.rotation = ball->transform().rotation();
    }
    return end;
  }

 private:
  static app::Autopilot MakePilot(app::LevelTrial& trial, uint64_t seed) {
    engine::World::Scope in(trial.World());
    return app::Autopilot(app::Pilot::Newcomer, seed);
  }

  app::LevelTrial trial_;
  app::Autopilot pilot_;
};

TEST(HeadlessGame, TwoGamesSteppedInTurnEachEndExactlyAsItDoesAlone) {
  constexpr int kFrames = 60 * 50;
  struct Setup {
    int level;
    uint64_t seed;
  };
  const Setup setups[2] = {{2, 3}, {5, 11}};
  PlayedLevel::Ending alone[2];
  for (int g = 0; g < 2; ++g) {
    PlayedLevel game(setups[g].level, setups[g].seed);
    for (int i = 0; i < kFrames; ++i) game.Frame();
    alone[g] = game.End();
  }
  ASSERT_FALSE(alone[0] == alone[1]);
  ASSERT_GT(alone[0].save.size(), 3u) << "the game saved nothing: nothing was played";

  PlayedLevel first(setups[0].level, setups[0].seed);
  PlayedLevel second(setups[1].level, setups[1].seed);
  for (int i = 0; i < kFrames; ++i) {
    first.Frame();
    second.Frame();
  }
  const PlayedLevel::Ending together[2] = {first.End(), second.End()};
  for (int g = 0; g < 2; ++g) {
    SCOPED_TRACE(g == 0 ? "the first game" : "the second game");
    EXPECT_EQ(together[g].save, alone[g].save);
    EXPECT_EQ(together[g].position, alone[g].position);
    EXPECT_EQ(together[g].rotation, alone[g].rotation);
    EXPECT_EQ(together[g].frames, alone[g].frames);
  }
}

}  // namespace
