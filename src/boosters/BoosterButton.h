#pragma once
// An owned booster's button on the HUD: shows the charges the player owns and, while its effect runs, the
// countdown that switches the effect off again on the current ball.

#include "boosters/BoosterCounter.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "profile/Resource.h"

class BoosterButton : public BoosterCounter {
 public:
  PickType type = PickType::Magnet;
  Ref<Label> counterText;
  // Shown with charges left (the count's plate), and without any (a note on where charges come from).
  Ref<GameObject> countBadge;
  Ref<GameObject> emptyHint;
  // The charges last shown.
  int amount = 0;
  // Countdown length of the button's own click.
  float useTime = 15;
  Ref<Button> button;
  // A countdown owned by this button runs.
  bool isCount = false;

  void Awake() override;
  void OnDestroy() override;

  void StartCount() { StartCount(useTime); }
  // Starts the button's countdown; the first frame of it has run when this returns. The first of several
  // running countdowns to end stops the effect.
  void StartCount(float time);
  // Ends the button's effect on the current ball and makes the button usable again if charges remain.
  void StopCount();
  void SetAmount(int value);
  void SetActive(bool isActive);

 private:
  Routine CountAndStop(float time);
};
