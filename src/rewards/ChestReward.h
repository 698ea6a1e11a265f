#pragma once
// Draws the chest's reward and shows it with a sound, a swell, a burst of confetti and a rotating glow behind it.

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "rewards/ChestItem.h"
#include "ui/ConfettiShower.h"

class ChestReward : public Component {
 public:
  Ref<GameObject> rotateFX;
  Ref<ConfettiShower> burst;
  Ref<ChestItem> coins;
  Ref<ChestItem> magnet;
  Ref<ChestItem> shield;
  Ref<ChestItem> skin;

  // Fired once the drawn item is on screen with its amount, so nothing can be taken before it is seen.
  Event<> OnRewardShown;

  // The kind of reward a roll in 1..99 gives (the skin is never drawn).
  static ChestItems KindForRoll(int roll);

  // Hides the items and the glow until a reward is drawn.
  void OnEnable() override;
  // Draws a reward and shows it 0.3 s later, the glow 0.2 s after that.
  void ShowReward();
  // Grants the drawn reward once; without one drawn, nothing is granted.
  void GetReward();

 private:
  ChestItem* ChooseReward();
  Routine WaitAndShow(Ref<GameObject> item);

  Ref<ChestItem> reward;
  bool isShown = false;
};
