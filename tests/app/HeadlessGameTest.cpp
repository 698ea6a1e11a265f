// The game's stores as the app wires them: the analytics events go to the file with every commit of the save,
// not a second later, so a kill just after a win or a reward keeps the events of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "StorageTestSupport.h"
#include "app/HeadlessGame.h"
#include "engine/AnalyticsStore.h"
#include "engine/PrefsStore.h"
#include "platform/AnalyticsService.h"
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

}  // namespace
