#pragma once
// A row of tabs: colours each tab idle, hovered or selected, and shows the page whose position matches the
// selected tab's position among its siblings (registration order does not matter).

#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Material.h"
#include "platform/Ref.h"

namespace Quorvane::TabSystem {

class TabButton;

class TabGroup : public Component {
 public:
  // In registration order.
  std::vector<Ref<TabButton>> tabButtons;
  Color tabIdle = Color::White();
  Color tabHover = Color::White();
  Color tabSelected = Color::White();
  // Empty until the first click.
  Ref<TabButton> selectedTab;
  // In the order of the tabs.
  std::vector<Ref<GameObject>> tabPages;

  void Subscribe(TabButton& button);
  // Every tab idle, then this one hovered unless it is the selected one.
  void OnTabEnter(TabButton& button);
  void OnTabExit(TabButton& button);
  // Selects the tab and shows the page at its sibling position, hiding all others.
  void OnTabSelected(TabButton& button);
  // Every registered tab but the selected one idle.
  void ResetTabs();
};

}  // namespace Quorvane::TabSystem
