#pragma once
// The Controls page shows what the player's device has: the touch settings on a touch screen, and the key and
// controller tables once a key or a controller button has been pressed in this run (checked every frame the
// page is open, so the first key pressed brings them). Until either applies, a note says how to get the
// tables. When the selected tab goes, the first one shown is selected.

#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "ui/tabsystem/TabButton.h"
#include "ui/tabsystem/TabGroup.h"

class DevicePages : public Component {
 public:
  Ref<Quorvane::TabSystem::TabGroup> tabs;
  Ref<Quorvane::TabSystem::TabButton> touchTab;
  std::vector<Ref<Quorvane::TabSystem::TabButton>> keyTabs;
  // Under the key tables: the clashes notice and the reset.
  Ref<GameObject> keysFooter;
  Ref<GameObject> waitingNote;

  void OnEnable() override;
  void Update() override;

 private:
  void Apply(bool touch, bool keys);

  bool applied_ = false, touch_ = false, keys_ = false;
};
