/*
 * Reacts to a confirmed purchase only when the name matches its own pack, then saves and hides a
 * one-time pack.
 */
#include "rewards/ShopItem.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

void ShopItem::PurchasePack(std::string_view purchasePack) {
  if (purchasePack != pack) return;
  PlayerPrefs::Save();
  Log::Info("Item " + pack + " is purchase");
  if (oneTime) gameObject().SetActive(false);
}
