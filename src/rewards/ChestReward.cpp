/*
 * Runs the chest from draw to payment. ShowReward picks an item by a weighted roll and starts a
 * coroutine, which waits, shows the item and tells the listeners; GetReward then pays it. `reward`
 * and `isShown` together gate the payment.
 */
#include "rewards/ChestReward.h"

#include "audio/AudioSystem.h"
#include "core/GlobalHelpers.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "profile/BoosterKinds.h"
#include "ui/PopIn.h"

namespace {
void Play(std::string_view sound) {
  if (AudioSystem::Instance) AudioSystem::Instance->PlaySound(sound);
}
}  // namespace

Resource ChestReward::KindForRoll(int roll) {
  int last = 0;
  for (const BoosterKind* booster : OwnedBoosters()) {
    // `last` is the running end of each band: with weights of 10 and 20, say, rolls 1 to 10 give
    // the first booster, 11 to 30 the second, and higher ones coins.
    last += booster->owned->chest.weight;
    if (roll <= last) return booster->owned->resource;
  }
  return Resource::Coin;
}

void ChestReward::OnEnable() { GlobalHelpers::DeactiveChildren(transform()); }

void ChestReward::ShowReward() {
  reward = ChooseReward();
  isShown = false;
  if (!reward) {
    Log::Warning("Chest has no item for the drawn reward");
    return;
  }
  StartCoroutine(WaitAndShow(&reward->gameObject()));
}

ChestItem* ChestReward::ChooseReward() {
  const int roll = Random::Range(1, 100);
  Log::Info("Chest random {0}", roll);
  const Resource drawn = KindForRoll(roll);
  // A skin item's `resource` defaults to Coin, so without the skin test a coin draw could return
  // the ball.
  for (const Ref<ChestItem>& item : items)
    if (item && !item->skin && item->resource == drawn) return item.Get();
  return nullptr;
}

Routine ChestReward::WaitAndShow(Ref<GameObject> item) {
  co_await Wait::Seconds(0.3);
  if (!item) co_return;
  item->SetActive(true);
  StartCoroutine(Swell(item, {.from = 0.4f, .peak = 1.2f, .seconds = 0.3f}));
  if (burst) burst->Play();
  Play("Reward");
  // Set before the listeners run, so one that takes the reward at once is paid.
  isShown = true;
  OnRewardShown.Invoke();
  co_await Wait::Seconds(0.2);
  if (rotateFX) rotateFX->SetActive(true);
}

void ChestReward::GetReward() {
  // A second press, or a press before the reward is on screen, must not pay anything.
  if (!reward || !isShown) {
    Log::Warning("No chest reward on screen (not shown yet or already taken): nothing is granted");
    return;
  }
  ChestItem* item = reward.Get();
  // Cleared before the grant, so a repeated call finds nothing to pay.
  reward = nullptr;
  isShown = false;
  item->GetReward();
}
