#pragma once
// One possible reward of the chest: coins, an owned booster's charges, or a new ball. Its amount is drawn when it
// is first shown, so each chest shows a fresh one.

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/widgets/Label.h"
#include "profile/Resource.h"

class ChestItem : public Component {
 public:
  // What it gives: an amount of `resource` (coins or a booster's charges), or, when `skin`, a new ball.
  Resource resource = Resource::Coin;
  bool skin = false;
  Ref<Label> amountText;

  // The amount of `resource` an item gives for a roll in 1..200.
  static int AmountFor(Resource resource, int roll);

  void Start() override;
  // Grants the amount shown on the item and reports where it came from.
  void GetReward();

 private:
  int ChooseAmount();

  int amount = 0;
};
