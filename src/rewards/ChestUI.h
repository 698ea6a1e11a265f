#pragma once
// The chest screen of every fifth level: opens before the finish's listeners run, offers the chest, and lets
// the reward be taken only once it is on screen.

#include "core/GameState.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "rewards/ChestReward.h"
#include "ui/ScreenUI.h"

class ChestUI : public ScreenUI {
 public:
  Ref<ChestReward> chestReward;
  Ref<GameObject> textToOpen;
  Ref<GameObject> getButton;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // Shows the screen with the prompt and without the get button.
  void Open() override;
  // Plays "Chest" and draws the reward; the get button follows once the reward is shown.
  void OpenChest();

 private:
  void OnStateChanged(GameState state);
  void OnRewardShown();

  bool isChest = false;
  // The reward whose OnRewardShown this screen listens to.
  Ref<ChestReward> listened;
};
