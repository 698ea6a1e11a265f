#pragma once
// A clean slate for the game-core tests: a fresh memory save store and analytics store, the player record
// and the game state as at the start of a run, and every log line captured.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ScopedWorld.h"
#include "core/GameStateManager.h"
#include "engine/AnalyticsStore.h"
#include "engine/AudioMixer.h"
#include "engine/PrefsStore.h"
#include "engine/WidgetInput.h"
#include "engine/World.h"
#include "platform/Calendar.h"
#include "platform/Log.h"
#include "profile/Player.h"

namespace gamecore_test {

constexpr float kFrame = 1.0f / 60.0f;

struct LogLine {
  Log::Level level;
  std::string text;
};

class GameCoreTest : public ::testing::Test {
 protected:
  GameCoreTest() {
    InstallStores();
    Log::SetQuiet(true);
    Log::SetSink([this](Log::Level level, std::string_view line) { lines.push_back({level, std::string(line)}); });
  }
  ~GameCoreTest() override {
    world.reset();
    Log::SetSink(nullptr);
    Log::SetQuiet(false);
  }

  // Texts of the lines at `level`, in order.
  std::vector<std::string> Lines(Log::Level level) const {
    std::vector<std::string> out;
    for (const LogLine& l : lines)
      if (l.level == level) out.push_back(l.text);
    return out;
  }
  bool Logged(std::string_view text) const {
    for (const LogLine& l : lines)
      if (l.text == text) return true;
    return false;
  }
  // The game state goes back to its initial Wait through a throwaway manager.
  void ResetState() {
    world->Build([] { GameObject::Create("state").AddComponent<GameStateManager>(); });
    GameStateManager::Instance->ChangeState(GameState::Wait);
  }

  // As many frames as make up `seconds`.
  void RunFor(float seconds) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i) world->AdvanceFrame(kFrame);
  }
  static bool Shown(const std::string& path) { return engine::FindActive(path) != nullptr; }
  // Presses the widget at `path` through the real pointer routing; it must be on screen. The press takes
  // effect over the two frames that follow.
  void Press(const std::string& path) {
    GameObject* widget = engine::FindActive(path);
    ASSERT_NE(widget, nullptr) << path << " is not on screen";
    engine::PressWidget(*widget);
    world->AdvanceFrame(kFrame);
    world->AdvanceFrame(kFrame);
  }

  engine::PrefsStore prefs;
  engine::AnalyticsStore analytics;
  std::vector<LogLine> lines;
  // Channels keep their playing state on the game clock, without a sound device.
  void SilentAudio() {
    world->AddSystem<engine::AudioMixer>(engine::AudioSettings{engine::AudioSettings::Output::None, {}});
  }
  // A new application run: a fresh World and a player record not set up yet; the store stays.
  engine::World& NewRun() {
    world.reset();
    world.emplace();
    InstallStores();
    return *world;
  }

  std::optional<ScopedWorld> world{std::in_place};

 private:
  // The fixture's stores and date are each World's it makes.
  void InstallStores() {
    engine::SetCurrentPrefs(&prefs);
    engine::SetCurrentAnalytics(&analytics);
    Calendar::SetToday(20260101);
  }
};

}  // namespace gamecore_test
