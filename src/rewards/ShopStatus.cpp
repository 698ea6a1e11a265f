/*
 * Listens for purchases and resource changes while enabled: a purchase writes a receipt that a
 * timed routine clears, and a change other than coins rewrites the counts.
 */
#include "rewards/ShopStatus.h"

#include "platform/Text.h"
#include "profile/Player.h"
#include "rewards/ShopButton.h"

void ShopStatus::OnEnable() {
  ShopButton::OnPurchase.Add(this, &ShopStatus::OnPurchase);
  Player::OnResourceChange.Add(this, &ShopStatus::OnResourceChange);
  if (receipt) receipt->text.clear();
  // Changes made while the shop was hidden were not heard, so the counts are read again.
  ShowCounts();
}

void ShopStatus::OnDisable() {
  ShopButton::OnPurchase.Remove(this, &ShopStatus::OnPurchase);
  Player::OnResourceChange.Remove(this, &ShopStatus::OnResourceChange);
}

void ShopStatus::OnPurchase(ShopButton* seller) {
  if (!receipt || !seller) return;
  receipt->text = "Bought " + seller->title + "!";
  ++receipts;
  StartCoroutine(HideReceipt());
}

void ShopStatus::OnResourceChange(Resource type) {
  if (type != Resource::Coin) ShowCounts();
}

void ShopStatus::ShowCounts() {
  for (const Count& c : counts)
    if (c.label) c.label->text = Text::Format("You have {0}", Player::stash[c.type]);
}

Routine ShopStatus::HideReceipt() {
  // With 2.5 seconds and purchases 1 second apart, the first timer wakes holding 1 while the
  // counter is 2, and leaves the newer text alone.
  const int shown = receipts;
  co_await Wait::Seconds(receiptSeconds);
  if (receipt && shown == receipts) receipt->text.clear();
}
