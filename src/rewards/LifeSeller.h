#pragma once
// Common ground of the screens that sell a life for coins: the buy button follows the coin count while the
// screen is shown and is brought up to date each time it shows, and a purchase the balance cannot pay is refused (the button may still be pressed twice
// before it greys out).

#include <string_view>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/widgets/Button.h"
#include "profile/Resource.h"

class LifeSeller : public Component {
 public:
  // Price of one life in coins.
  int lifeCost = 250;
  Ref<Button> buyLife;

  // On a coin change: the buy button is usable exactly when the coins pay for a life.
  void CheckUsability(Resource type);
  // Buys one life for lifeCost coins (the buy button's click).
  virtual void BuyLife() = 0;
  // One free life through the rewarded path, and play resumes.
  void AdsLife();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  // Takes the coins and grants the life, both reported under `source`; false (nothing changed) when the
  // balance cannot pay.
  bool Sell(std::string_view source);
  // Play resumes; the level-end screen closes on it.
  static void ResumePlay();
};
