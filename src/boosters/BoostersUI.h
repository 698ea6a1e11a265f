#pragma once
// The HUD's booster block: wires the magnet and shield buttons and the size indicator to the player's charges
// and to the booster events, and carries a running magnet or shield over to a respawned ball.

#include "boosters/BoosterButton.h"
#include "boosters/BoosterSize.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "profile/Resource.h"

class BoostersUI : public Component {
 public:
  Ref<BoosterSize> boosterSize;
  Ref<BoosterButton> boosterShield;
  Ref<BoosterButton> boosterMagnet;
  Ref<Button> shieldButton;
  Ref<Button> magnetButton;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // The player's booster keys.
  void Update() override;

  // Spend one charge and switch the effect on for a fixed 15 s.
  void UseShield();
  void UseMagnet();
  // A new ball exists: drops the old ball's size indicator and re-applies a running magnet or shield.
  void RespawnCheck();

 private:
  void SetUp();
  void CheckBoosters(Resource resource);
  // Starts the countdown that matches a booster just used.
  void ShowCounter(PickType type, float time);
  // Waits for the new ball's first frame to have set its effects up.
  Routine LateCheck();
};
