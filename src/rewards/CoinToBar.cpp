#include "rewards/CoinToBar.h"

#include <cmath>

#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Transform.h"

void CoinToBar::SetCoin(Ref<GameObject> start, Ref<GameObject> end) {
  startPoint = start;
  endPoint = end;
  state = State::Start;
}

void SendCoins(const std::vector<Ref<CoinToBar>>& coins, size_t count, Ref<GameObject> start,
               Ref<GameObject> end) {
  for (size_t i = 0; i < count && i < coins.size(); ++i) {
    const Ref<CoinToBar>& coin = coins[i];
    if (!coin) continue;
    coin->gameObject().SetActive(true);
    coin->SetCoin(start, end);
  }
}

void CoinToBar::Start() {
  image = gameObject().GetComponent<Image>();
  ShowImage(false);
}

void CoinToBar::Update() {
  switch (state) {
    case State::Start:
      Launch();
      break;
    case State::ToGap:
      transform().Translate(gapPoint, Space::Self);
      break;
    case State::Wait:
      // The drift keeps the burst's direction at a tenth of its step.
      transform().Translate(gapPoint * 0.1f, Space::Self);
      break;
    case State::ToEnd: {
      if (!endPoint) break;
      // Not clamped: at 60 frames a second the step is a tenth of the way, which is what the easing is tuned for.
      const float k = Time::deltaTime() * 6;
      const Vec3 p = transform().position();
      const Vec3 e = endPoint->transform().position();
      transform().SetPosition({p.x + (e.x - p.x) * k, p.y + (e.y - p.y) * k, 0});
      break;
    }
  }
}

void CoinToBar::Launch() {
  angle = burstAngle ? *burstAngle : static_cast<float>(Random::Range(-180, 180));
  // A set direction still leaves at a speed of its own, so a fan of coins bursts as a cloud, not a ring.
  speed = burstAngle ? 10 + 3 * std::abs(std::sin(*burstAngle * 7.3f)) : static_cast<float>(Random::Range(10, 13));
  const float rad = angle * Mathf::Deg2Rad;
  gapPoint = Vec3{-std::sin(rad) * speed, std::cos(rad) * speed, 0};
  if (startPoint) transform().SetPosition(startPoint->transform().position());
  // A coin sent again while still flying starts its timing afresh.
  StopCoroutine(flight);
  flight = StartCoroutine(ChangeDirection());
}

Routine CoinToBar::ChangeDirection() {
  ShowImage(true);
  // Leaving Start keeps Update from launching again.
  state = State::ToGap;
  co_await Wait::Seconds(0.2);
  state = State::Wait;
  co_await Wait::Seconds(0.2);
  state = State::ToEnd;
  // Time for the easing; 0.2 + 0.2 + 0.6 makes the full second.
  co_await Wait::Seconds(0.6);
  ShowImage(false);
  gameObject().SetActive(false);
}

void CoinToBar::ShowImage(bool on) {
  if (image) image->SetEnabled(on);
}
