/*
 * Repaints the row of tabs on each pointer event and switches pages on a click, with selectedTab
 * as the state the handlers share.
 */
#include "ui/tabsystem/TabGroup.h"

#include "platform/Transform.h"
#include "platform/widgets/Image.h"
#include "ui/tabsystem/TabButton.h"

namespace Quorvane::TabSystem {

namespace {
void Paint(TabButton& button, const Color& color) {
  if (button.background) button.background->color = color;
}
}  // namespace

void TabGroup::Subscribe(TabButton& button) {
  tabButtons.push_back(&button);
}

void TabGroup::OnTabEnter(TabButton& button) {
  ResetTabs();
  if (!selectedTab || selectedTab.Get() != &button) Paint(button, tabHover);
}

void TabGroup::OnTabExit(TabButton&) { ResetTabs(); }

void TabGroup::OnTabSelected(TabButton& button) {
  // Set before ResetTabs, so the tab selected until now is painted idle.
  selectedTab = &button;
  ResetTabs();
  Paint(button, tabSelected);
  // The third sibling shows tabPages[2]; an index past the last page hides them all.
  const int selected = button.transform().GetSiblingIndex();
  for (size_t k = 0; k < tabPages.size(); ++k)
    if (tabPages[k]) tabPages[k]->SetActive(static_cast<int>(k) == selected);
}

void TabGroup::ResetTabs() {
  for (const Ref<TabButton>& button : tabButtons)
    if (button && button != selectedTab.Get()) Paint(*button, tabIdle);
}

}  // namespace Quorvane::TabSystem
