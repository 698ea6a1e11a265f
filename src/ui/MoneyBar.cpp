/*
 * Keeps the coin label in step with the player's coins. Refresh reads the new target and either
 * shows it at once or starts a count, which Update advances each frame; both write the label
 * through Show. The figure on the label is kept in shown_, where -1 means none yet.
 */
#include "ui/MoneyBar.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "profile/Player.h"

void MoneyBar::OnEnable() {
  Player::OnResourceChange.Add(this, &MoneyBar::OnResourceChange);
  Refresh();
}

void MoneyBar::OnDisable() { Player::OnResourceChange.Remove(this, &MoneyBar::OnResourceChange); }
void MoneyBar::Start() { Refresh(); }

void MoneyBar::OnResourceChange(Resource resource) {
  if (resource == Resource::Coin) Refresh();
}

void MoneyBar::Refresh() {
  Log::Info("Money bar refresh");
  target_ = Player::GetCoins();
  if (countUpSeconds > 0 && shown_ >= 0 && target_ > shown_ && isActiveAndEnabled()) {
    // A rise during a count starts a new one from the figure on show, so the label never steps
    // back.
    from_ = shown_;
    counting_ = 0;
    return;
  }
  counting_ = -1;
  Show(target_);
}

void MoneyBar::Update() {
  if (counting_ < 0) return;
  counting_ += Time::deltaTime();
  const float t = std::min(counting_ / countUpSeconds, 1.0f);
  // Quick at first, settling on the figure.
  const float eased = 1 - (1 - t) * (1 - t);
  // From 100 to 200, half the time gives an eased 0.75 and the label reads 175.
  Show(from_ + static_cast<int>(std::lround(static_cast<double>(target_ - from_) * eased)));
  if (t >= 1) counting_ = -1;
}

void MoneyBar::Show(int coins) {
  if (coins == shown_ || !amount) return;
  shown_ = coins;
  amount->text = Text::ToText(coins);
}
