#pragma once
// The bonus wheel of the win panel: it turns from its first frame until stopped, and the slot nearest to
// where it stopped gives the reward's multiplier.

#include <cstddef>
#include <vector>

#include "core/StaticInstance.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/widgets/RectTransform.h"

class WinRoulette : public StaticInstance<WinRoulette> {
 public:
  struct Slot {
    // The wheel angle (degrees) that selects this slot.
    float angle = 0;
    // The multiplier it grants.
    int number = 1;
    // Distance in degrees to the wheel's angle at the last check.
    float interval = 0;
  };

  // Degrees per second.
  float rotateSpeed = 160;
  Ref<RectTransform> wheel;
  std::vector<Slot> slots;
  // One per slot, in the same order, hidden: the chosen slot's is shown as the bonus is taken.
  std::vector<Ref<GameObject>> slotLights;

  template <class R>
  void SubscribeSpinStop(R* receiver, void (R::*member)(int)) { OnSpinStop.Add(receiver, member); }
  template <class R>
  void LeaveSpinStop(R* receiver, void (R::*member)(int)) { OnSpinStop.Remove(receiver, member); }

  // The wheel stops at its next frame.
  void StopSpin();
  // Stops the wheel, chooses the slot, lights it and hands its multiplier to the listeners.
  void AdsBonus();
  // Chooses the slot nearest to the wheel's angle (the earlier one on a tie) and logs its multiplier.
  void CheckWinSlot();
  // Raises OnSpinStop with the chosen slot's multiplier; nothing when no slot has been chosen.
  void GetReward();

  void Start() override;

 private:
  Routine WheelSpin();
  void LightWinSlot();

  static constexpr size_t kNoSlot = static_cast<size_t>(-1);
  size_t winSlot = kNoSlot;
  bool isSpin = false;
  Event<int> OnSpinStop;
};
