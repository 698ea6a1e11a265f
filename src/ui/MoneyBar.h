#pragma once
// Shows the player's coins; refreshed at its first frame, on every activation and on every change of coins,
// so a bar on a panel shown again is never stale. A bar that counts up shows a rise arriving rather than jumping
// to it (the payout's coins landing in the bank); a fall, or the first figure, is shown at once.

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/widgets/Label.h"
#include "profile/Resource.h"

class MoneyBar : public Component {
 public:
  Ref<GameObject> icon;
  Ref<Label> amount;
  // Seconds of game time over which a rise is counted up; 0: the figure jumps.
  float countUpSeconds = 0;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  void OnResourceChange(Resource resource);
  void Refresh();
  void Show(int coins);

  int shown_ = -1, from_ = 0, target_ = 0;
  // Seconds into the count; negative when not counting.
  float counting_ = -1;
};
