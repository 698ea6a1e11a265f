#include "app/HeadlessGame.h"

#include "app/SceneList.h"
#include "engine/AnalyticsStore.h"
#include "engine/AudioMixer.h"
#include "engine/InputSystem.h"
#include "engine/PrefsStore.h"
#include "engine/World.h"
#include "platform/AnalyticsService.h"
#include "platform/Calendar.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "profile/Player.h"

namespace app {

HeadlessGame::HeadlessGame(uint64_t seed, int today) : HeadlessGame(seed, today, nullptr, nullptr) {}

HeadlessGame::HeadlessGame(uint64_t seed, int today, std::unique_ptr<engine::PrefsStore> prefs,
                           std::unique_ptr<engine::AnalyticsStore> analytics)
    : prefs_(prefs ? std::move(prefs) : std::make_unique<engine::PrefsStore>()),
      analytics_(analytics ? std::move(analytics) : std::make_unique<engine::AnalyticsStore>()) {
  Random::InitState(seed);
  Calendar::SetToday(today);
  prefs_->AfterCommit([analytics = analytics_.get()] {
    if (analytics->IsInitialized()) analytics->Commit();
  });
  previousPrefs_ = engine::SetCurrentPrefs(prefs_.get());
  previousAnalytics_ = engine::SetCurrentAnalytics(analytics_.get());
  world_ = std::make_unique<engine::World>();
  world_->AddSystem<engine::AudioMixer>(engine::AudioSettings{engine::AudioSettings::Output::Loopback, ""});
  engine::InputOf(*world_);
  app::RegisterScenes(*world_);
}

HeadlessGame::~HeadlessGame() {
  world_->Quit();
  PlayerPrefs::Save();
  world_.reset();
  AnalyticsService::Shutdown();
  engine::SetCurrentPrefs(previousPrefs_);
  engine::SetCurrentAnalytics(previousAnalytics_);
}

}  // namespace app
