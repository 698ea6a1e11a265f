#pragma once
// The HUD's booster block: wires the owned boosters' buttons and the size indicator to the player's charges
// and to the booster events, and carries a running owned booster over to a respawned ball.

#include <vector>

#include "boosters/BoosterButton.h"
#include "boosters/BoosterSize.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/widgets/Button.h"
#include "profile/BoosterKinds.h"
#include "profile/Resource.h"

class BoostersUI : public Component {
 public:
  Ref<BoosterSize> boosterSize;
  // The button of each owned booster the HUD shows, in the order of OwnedBoosters(); each knows its booster by
  // its type.
  std::vector<Ref<BoosterButton>> buttons;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // The player's booster keys.
  void Update() override;

  // Spends one charge and switches the effect on for a fixed 15 s.
  void Use(PickType type);
  // A new ball exists: drops the old ball's size indicator and re-applies a running owned booster.
  void RespawnCheck();
  // The button of `type`; none when the HUD has none.
  BoosterButton* ButtonFor(PickType type) const;

 private:
  void SetUp();
  void CheckBoosters(Resource resource);
  // Starts the countdown that matches a booster just used.
  void ShowCounter(PickType type, float time);
  // Waits for the new ball's first frame to have set its effects up.
  Routine LateCheck();

  // A button that presses, with the control that presses it too.
  struct Pressable {
    Ref<Button> button;
    KeyCode key;
  };
  std::vector<Pressable> pressables_;
};
