#pragma once
// One possible reward of the chest. Its amount is drawn when it is first shown, so each chest shows a fresh one.

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Label.h"

// Kinds of chest reward; values are reported and kept, append only.
enum class ChestItems { Coin = 0, Shield = 1, Magnet = 2, Skin = 3 };

class ChestItem : public Component {
 public:
  ChestItems type = ChestItems::Coin;
  Ref<Label> amountText;

  // The amount an item of `type` gives for a roll in 1..200.
  static int AmountFor(ChestItems type, int roll);

  void Start() override;
  // Grants the amount shown on the item and reports where it came from.
  void GetReward();

 private:
  int ChooseAmount();

  int amount = 0;
};
