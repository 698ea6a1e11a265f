#pragma once
// Base of the widgets a player operates (buttons, toggles, sliders, drop-downs, scroll bars). It follows the
// pointer to pick its look; a widget that is not interactable ignores presses, drags and clicks and looks
// disabled. Subclasses that override a pointer hook call this base first.

#include "platform/Ref.h"
#include "platform/Component.h"
#include "platform/Material.h"
#include "platform/widgets/PointerEventData.h"

class Graphic;

class Selectable : public Component {
 public:
  enum class State { Normal, Highlighted, Pressed, Disabled };
  // Tints the drawing multiplies into the target graphic's colour for each look.
  struct ColorBlock {
    Color normal = Color::White();
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
  };

  ColorBlock colors;
  // The graphic that takes the tint (usually the widget's background image).
  Ref<Graphic> targetGraphic;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  State state() const;
  Color CurrentTint() const;

  void OnPointerEnter(const PointerEventData&) override { hovered_ = true; }
  void OnPointerExit(const PointerEventData&) override { hovered_ = false; }
  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnDisable() override;

 protected:
  // Interactable, and active in the scene: the condition for reacting to the pointer.
  bool IsUsable() const { return interactable_ && isActiveAndEnabled(); }

 private:
  bool interactable_ = true;
  bool hovered_ = false;
  // One bit per pointer holding it down: a second finger's release leaves it pressed while the first holds.
  unsigned pressedBy_ = 0;
};
