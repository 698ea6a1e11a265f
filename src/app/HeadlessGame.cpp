/*
 * Assembles a whole game without a window and takes it down again. The constructor sets the seed,
 * the date and the stores before it adds the mixer, the input and the scenes. The destructor quits
 * and flushes while those stores are still installed, then ends the World ahead of them.
 */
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
      analytics_(analytics ? std::move(analytics) : std::make_unique<engine::AnalyticsStore>()),
      world_(std::make_unique<engine::World>()) {
  engine::World::Scope in(*world_);
  Random::InitState(seed);
  Calendar::SetToday(today);
  // Each commit of the save commits the analytics events too, once that store is initialized; the
  // captured pointer is borrowed from analytics_.
  prefs_->AfterCommit([analytics = analytics_.get()] {
    if (analytics->IsInitialized()) analytics->Commit();
  });
  engine::SetCurrentPrefs(prefs_.get());
  engine::SetCurrentAnalytics(analytics_.get());
  world_->AddSystem<engine::AudioMixer>(engine::AudioSettings{engine::AudioSettings::Output::Loopback, ""});
  engine::InputOf(*world_);
  app::RegisterScenes(*world_);
}

HeadlessGame::~HeadlessGame() {
  {
    engine::World::Scope in(*world_);
    world_->Quit();
    PlayerPrefs::Save();
    AnalyticsService::Shutdown();
    // The stores outlive the World's values, which may still reach for them as the World ends.
    engine::SetCurrentPrefs(nullptr);
    engine::SetCurrentAnalytics(nullptr);
  }
  // The block above closes first, so its Scope does not outlive the World it refers to.
  world_.reset();
}

}  // namespace app
