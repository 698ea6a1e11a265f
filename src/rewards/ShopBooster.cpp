/*
 * Checks the balance afresh, changes charges and coins within one save group, and announces the
 * purchase last.
 */
#include "rewards/ShopBooster.h"

#include "platform/PlayerPrefs.h"
#include "profile/Player.h"

void ShopBooster::BuyItem() {
  if (!CanPay()) return;
  const PlayerPrefs::SaveGroup purchase;
  Player::AddResource(booster, amount);
  Player::ConsumeCoins(cost);
  PlayerPrefs::Save();
  OnPurchase.Invoke(this);
}
