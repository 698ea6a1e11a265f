#pragma once
// The level's HUD: the level number and a progress bar towards the finish, frozen full once the level is won.

#include "core/GameState.h"
#include "level/LevelManager.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"

class GameplayPanel : public Component {
 public:
  // "LEVEL " and the level number.
  Ref<Label> levelText;
  // 0..1 towards the finish.
  Ref<Slider> progress;
  // Scene data only.
  Ref<Label> ballHealth;
  bool recordProgress = false;
  Ref<LevelManager> levelManager;

  // Bound to a button: straight on to the next level.
  void NextLevel();
  void NextCheckpoint() {}

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  void OnStateChanged(GameState state);
};
