#pragma once
// One small coin of the win panel's blast: it bursts out from the reward in a random direction, drifts,
// then eases into the coin counter and switches itself off, one second in all.

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/Image.h"

class CoinToBar : public Component {
 public:
  enum class State { Start = 0, ToGap = 1, Wait = 2, ToEnd = 3 };

  State state = State::Start;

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
