#include "app/AutopilotScreens.h"

#include "content/screens/UiPaths.h"
#include "engine/WidgetInput.h"
#include "platform/GameObject.h"
#include "platform/widgets/Button.h"

namespace app {
namespace {

namespace paths = content::ui_paths;

}  // namespace

GameObject* AutopilotScreens::Find(const char* path) {
  // Its answers are kept against a World's shape, which no other World ever has: one lookup serves them all.
  static engine::PathLookup lookup;
  return lookup.FindActive(path);
}

GameObject* AutopilotScreens::ShownButton(const char* path) {
  GameObject* obj = Find(path);
  if (!obj) return nullptr;
  auto* button = obj->GetComponent<Button>();
  return button && button->interactable() && button->isActiveAndEnabled() ? obj : nullptr;
}

AutopilotScreens::Shown AutopilotScreens::Topmost(bool mayBuyLife, bool playing) {
  if (GameObject* b = ShownButton(paths::kEndGameExitButton)) return {Answer::GameOver, b};
  // The chest is tapped to open it before its get button shows.
  for (const char* path : {paths::kDailyRewardTakeButton, paths::kChestOpenButton, paths::kChestGetButton})
    if (GameObject* b = ShownButton(path)) return {Answer::Reward, b};
  if (GameObject* b = ShownButton(paths::kNextButton)) return {Answer::Next, b};
  if (mayBuyLife)
    if (GameObject* b = ShownButton(paths::kBuyLifeButton)) return {Answer::BuyLife, b};
  if (GameObject* b = ShownButton(paths::kRestartButton)) return {Answer::Restart, b};
  if (GameObject* b = ShownButton(paths::kPauseResumeButton)) return {Answer::Resume, b};
  if (GameObject* b = ShownButton(paths::kContinueRunButton)) return {Answer::Continue, b};
  if (!playing)
    if (GameObject* b = ShownButton(paths::kPlayButton)) return {Answer::Play, b};
  return {};
}

bool AutopilotScreens::Press(GameObject& button) { return engine::PressWidget(button); }

}  // namespace app
