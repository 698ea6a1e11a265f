/*
 * Sells one life at a time through Sell, which subclasses call from BuyLife and which checks the
 * balance itself rather than relying on the button's look. Clicks are heard from Start until
 * destruction, coin changes only while the screen is enabled.
 */
#include "rewards/LifeSeller.h"

#include "core/GameStateManager.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "profile/Analytics.h"
#include "profile/Player.h"

void LifeSeller::Start() {
  if (buyLife) buyLife->onClick.Add(this, &LifeSeller::BuyLife);
  CheckUsability(Resource::Coin);
}

void LifeSeller::OnEnable() {
  Player::OnResourceChange.Add(this, &LifeSeller::CheckUsability);
  // Coins may have come in while the screen was hidden: a player who can pay must not meet a grey button.
  CheckUsability(Resource::Coin);
}

void LifeSeller::OnDisable() { Player::OnResourceChange.Remove(this, &LifeSeller::CheckUsability); }

void LifeSeller::OnDestroy() {
  if (buyLife) buyLife->onClick.Remove(this, &LifeSeller::BuyLife);
}

void LifeSeller::CheckUsability(Resource type) {
  // Other resources cannot change what the player can afford. At a price of 250, 250 coins are
  // enough and 249 are not.
  if (type != Resource::Coin || !buyLife) return;
  buyLife->SetInteractable(Player::GetCoins() >= lifeCost);
}

void LifeSeller::AdsLife() {
  Player::AddResource(Resource::Life, 1);
  Analytics::GetResource(Resource::Life, 1, "rewarded");
  ResumePlay();
}

bool LifeSeller::Sell(std::string_view source) {
  // A negative price would pass the balance test below for any balance of zero or more, so it is
  // refused first.
  if (lifeCost < 0) {
    Log::Warning("Life price {0} is negative: purchase refused", lifeCost);
    return false;
  }
  if (Player::GetCoins() < lifeCost) {
    Log::Warning("{0} coins do not pay a life of {1}: purchase refused", Player::GetCoins(), lifeCost);
    // The press got through on an outdated look, so the button is brought in line with the
    // balance.
    CheckUsability(Resource::Coin);
    return false;
  }
  // The coins and the life they buy are one save.
  const PlayerPrefs::SaveGroup purchase;
  Player::ConsumeCoins(lifeCost);
  Analytics::ConsumeResource(Resource::Coin, lifeCost, source);
  Player::AddResource(Resource::Life, 1);
  Analytics::GetResource(Resource::Life, 1, source);
  return true;
}

void LifeSeller::ResumePlay() {
  if (GameStateManager::Instance) GameStateManager::Instance->ChangeState(GameState::Start);
  else Log::Warning("No game state manager: play cannot resume");
}
