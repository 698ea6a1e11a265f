#pragma once
// One small coin of a blast of coins (the win panel's, the daily reward's): it bursts out from the reward,
// drifts, then eases into the coin counter and switches itself off, one second in all.

#include <optional>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/widgets/Image.h"

class CoinToBar : public Component {
 public:
  enum class State { Start = 0, ToGap = 1, Wait = 2, ToEnd = 3 };

  State state = State::Start;
  // Scene data: the direction the coin bursts out in, degrees from straight up; a random one without it.
  std::optional<float> burstAngle;

  // Sends the coin on a new flight from `start` to `end`.
  void SetCoin(Ref<GameObject> start, Ref<GameObject> end);

  void Start() override;
  void Update() override;

 private:
  void Launch();
  Routine ChangeDirection();
  void ShowImage(bool on);

  Ref<GameObject> startPoint;
  Ref<GameObject> endPoint;
  Vec3 gapPoint{};
  float angle = 0;
  float speed = 0;
  Ref<Image> image;
  RoutineHandle flight;
};

// Sends the first `count` coins of a blast on their flight from `start` into `end`.
void SendCoins(const std::vector<Ref<CoinToBar>>& coins, size_t count, Ref<GameObject> start, Ref<GameObject> end);
