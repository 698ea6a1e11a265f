#pragma once
// Base of the shop's buy buttons: each carries its own price in coins and is usable only while the player
// can pay it. The look follows every resource change while the button is active.

#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/WorldEvent.h"
#include "platform/widgets/Button.h"
#include "profile/Resource.h"

class ShopButton : public Component {
 public:
  // The price in coins (scene data).
  int cost = 0;
  // The button on the same object; taken at the first frame.
  Ref<Button> button;
  // What the button sells, as the purchase receipt names it ("Shield x3", "Red ball").
  std::string title;

  // Fired after each completed purchase, with the button that sold it.
  static inline WorldEvent<ShopButton*> OnPurchase;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // A coin change makes the button interactable exactly when the coins cover `cost`; other kinds change nothing.
  virtual void CheckUsability(Resource type);
  virtual void BuyItem() {}

 protected:
  // True when the balance covers the price. The button's look may lag behind the balance (two presses
  // landing in one frame), so every purchase asks again; a refusal is logged.
  bool CanPay() const;

 private:
  bool Affordable() const;
};
