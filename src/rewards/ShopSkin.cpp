/*
 * Sells one ball skin and keeps its button and caption in step with ownership. Ownership is looked
 * up in the player's skin list on opening, on resource changes and before a sale, and isHave only
 * ever turns true.
 */
#include "rewards/ShopSkin.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "profile/Analytics.h"
#include "profile/Player.h"

void ShopSkin::CheckUsability(Resource type) {
  ShopButton::CheckUsability(type);
  CheckSkinInPlayer();
  // Must follow the base call, which may have enabled the button because the coins suffice.
  if (isHave && button) button->SetInteractable(false);
  ShowOwnership();
}

void ShopSkin::OnEnable() {
  ShopButton::OnEnable();
  CheckSkinInPlayer();
  ShowOwnership();
}

void ShopSkin::ShowOwnership() {
  if (ownedMark) ownedMark->SetActive(isHave);
  if (!caption) return;
  // Worn is asked only of an owned skin; otherwise the caption is the price, such as "300".
  const char* state = !isHave ? nullptr : Player::GetSkin() == skin ? kWorn : kOwned;
  if (state) caption->text = state;
  else caption->text = std::to_string(cost);
}

void ShopSkin::BuyItem() {
  // Owning the skin already would charge the player for nothing.
  CheckSkinInPlayer();
  if (isHave) {
    Log::Warning("Skin {0} is owned already: not sold again", skin);
    return;
  }
  if (!CanPay()) return;
  // Set before the coins move, so a CheckUsability call during the purchase already finds the skin
  // owned.
  isHave = true;
  // The skin and the coins paid for it are one save.
  const PlayerPrefs::SaveGroup purchase;
  Log::Info("PlayerNewSkin");
  Player::NewSkin(skin);
  Player::ConsumeCoins(cost);
  Analytics::ConsumeResource(Resource::Coin, cost, "shop");
  Analytics::GetResource("Skin", 1, "shop");
  PlayerPrefs::Save();
  OnPurchase.Invoke(this);
}

void ShopSkin::CheckSkinInPlayer() {
  const std::vector<int> skins = Player::GetSkins();
  if (std::find(skins.begin(), skins.end(), skin) != skins.end()) isHave = true;
}
