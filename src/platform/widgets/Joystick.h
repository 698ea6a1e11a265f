#pragma once
// The floating on-screen joystick. Its object's rectangle (with a graphic, often invisible) is the area that
// takes touches: a press inside it shows the base where the press began, the handle follows the drag, and
// the values are the handle's offset over the base's radius, kept on the unit disc. Releasing hides the base
// and sets the values back to 0. The joystick belongs to the pointer that pressed it until that pointer lifts:
// other fingers pressing in its area or dragging elsewhere never move it.

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/widgets/PointerEventData.h"

class RectTransform;

class Joystick : public Component {
 public:
  // The base, a child of the joystick's object, shown only while pressed.
  Ref<RectTransform> background;
  // The knob, a child of the base, centred on it at rest.
  Ref<RectTransform> handle;
  // The drag that gives a full value, as a share of the base's half width.
  float handleRange = 1;
  // Offsets shorter than this share of the radius read as 0.
  float deadZone = 0;
  // Floating: the base shows where a press lands. Fixed: the base stays shown at its rest place, and a press
  // anywhere in the area drags from its centre.
  bool floating = true;

  float Horizontal() const { return input_.x; }
  float Vertical() const { return input_.y; }
  Vec2 Direction() const { return input_; }
  bool IsPressed() const { return pressed_; }
  // Held by this pointer.
  bool HeldBy(int pointer) const { return pressed_ && owner_ == pointer; }
  // Lets go of the finger holding it: the values are 0 until a finger presses it anew, so a thumb still down
  // when play stops drives nothing until it is lifted and put down again.
  void Release();
  // The drag in canvas pixels that gives a full value.
  float Radius() const;

  void Awake() override;
  void OnDisable() override { Release(); }
  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;

 private:
  Vec2 input_{};
  Vec2 basePosition_{};
  bool pressed_ = false;
  int owner_ = -1;
};
