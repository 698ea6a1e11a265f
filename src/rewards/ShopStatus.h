#pragma once
// The shop's answer to the player: a receipt line after each purchase ("Bought Shield x3!"), gone after a few
// seconds, and the booster charges owned, kept up to date while the shop is shown.

#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/widgets/Label.h"
#include "profile/Resource.h"

class ShopButton;

class ShopStatus : public Component {
 public:
  Ref<Label> receipt;
  // Each label shows the charges of its kind owned.
  struct Count {
    Resource type = Resource::Shield;
    Ref<Label> label;
  };
  std::vector<Count> counts;
  float receiptSeconds = 2.5f;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnPurchase(ShopButton* seller);
  void OnResourceChange(Resource type);
  void ShowCounts();
  Routine HideReceipt();
  // Counts the receipts shown, so an older one's timer leaves a newer receipt alone.
  int receipts = 0;
};
