#pragma once
// A choice among text options. A click opens a list of the options below the drop-down (above it when there
// is no room below) on top of everything on its canvas; a click on an option picks it and closes the list, a
// click anywhere else just closes it. The list is made of ordinary widgets under the canvas:
// "<canvas>/Dropdown List/Item <n>", so a script can click an option by its path.

#include <string>
#include <vector>

#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/widgets/Selectable.h"

class GameObject;
class Label;

class Dropdown : public Selectable {
 public:
  Event<int> onValueChanged;
  // Shows the chosen option's text.
  Ref<Label> captionText;
  // Height of one option in the open list, in canvas pixels.
  float itemHeight = 100;
  int itemFontSize = 40;

  const std::vector<std::string>& options() const { return options_; }
  void SetOptions(std::vector<std::string> options);

  int value() const { return value_; }
  // Clamped to the options; reports a change to the listeners.
  void SetValue(int v);
  void SetValueWithoutNotify(int v);

  bool IsExpanded() const { return static_cast<bool>(list_); }
  void Show();
  void Hide();

  void OnPointerClick(const PointerEventData& e) override;
  void OnDisable() override;

 private:
  void Apply(int v, bool notify);
  void RefreshShownValue();
  std::vector<std::string> options_;
  int value_ = 0;
  Ref<GameObject> list_;
  Ref<GameObject> blocker_;
};
