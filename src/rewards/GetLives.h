#pragma once
// The get-lives pop-up: sells lives for coins without leaving the current screen.

#include "rewards/LifeSeller.h"

class GetLives : public LifeSeller {
 public:
  // Pays; the pop-up stays open and its button follows the new balance.
  void BuyLife() override;
};
