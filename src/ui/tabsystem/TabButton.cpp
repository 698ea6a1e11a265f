/*
 * Passes pointer events to the group found above it, and ignores them when there is none.
 */
#include "ui/tabsystem/TabButton.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "ui/tabsystem/TabGroup.h"

namespace Quorvane::TabSystem {

void TabButton::Start() {
  // Taken before Subscribe, so a tab in the group's list already has the image it is painted
  // through.
  background = gameObject().GetComponent<Image>();
  tabGroup = gameObject().GetComponentInParent<TabGroup>();
  if (tabGroup) tabGroup->Subscribe(*this);
  else Log::Warning("Tab " + gameObject().name() + " has no TabGroup above it");
}

void TabButton::OnPointerEnter(const PointerEventData&) {
  if (tabGroup) tabGroup->OnTabEnter(*this);
}

void TabButton::OnPointerExit(const PointerEventData&) {
  // Resets the whole row; the selected tab keeps its colour because ResetTabs skips it.
  if (tabGroup) tabGroup->ResetTabs();
}

void TabButton::OnPointerClick(const PointerEventData&) {
  if (tabGroup) tabGroup->OnTabSelected(*this);
}

}  // namespace Quorvane::TabSystem
