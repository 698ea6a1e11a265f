#pragma once
// One tab of a TabGroup: reports the pointer's enter, exit and click on its area to its group.

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/widgets/Image.h"

namespace Quorvane::TabSystem {

class TabGroup;

class TabButton : public Component {
 public:
  // Found among the parent objects at the first frame.
  Ref<TabGroup> tabGroup;
  // Its own image, taken at the first frame.
  Ref<Image> background;

  void Start() override;
  void OnPointerEnter(const PointerEventData& e) override;
  void OnPointerExit(const PointerEventData& e) override;
  void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace Quorvane::TabSystem
