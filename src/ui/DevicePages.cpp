/*
 * Polls which input devices are in use and rearranges the tabs only when the answer changes. Apply
 * shows or hides each tab, then makes sure the selected one is visible.
 */
#include "ui/DevicePages.h"

#include "platform/Device.h"
#include "platform/widgets/Image.h"

using Quorvane::TabSystem::TabButton;

void DevicePages::OnEnable() {
  // Forces a full pass on each opening, even if the devices are the same as last time.
  applied_ = false;
  Update();
}

void DevicePages::Update() {
  const bool touch = Device::HasTouch();
  const bool keys = Device::KeysUsed() || Device::PadUsed();
  if (applied_ && touch == touch_ && keys == keys_) return;
  applied_ = true;
  touch_ = touch;
  keys_ = keys;
  Apply(touch, keys);
}

void DevicePages::Apply(bool touch, bool keys) {
  // Collects the visible tabs in order, touch first, so the front one is the fallback selection.
  std::vector<TabButton*> shown;
  auto show = [&](TabButton* tab, bool on) {
    if (!tab) return;
    tab->gameObject().SetActive(on);
    if (on) shown.push_back(tab);
  };
  show(touchTab.Get(), touch);
  for (const Ref<TabButton>& tab : keyTabs) show(tab.Get(), keys);
  if (keysFooter) keysFooter->SetActive(keys);
  if (waitingNote) waitingNote->SetActive(!touch && !keys);
  Quorvane::TabSystem::TabGroup* group = tabs.Get();
  if (!group) return;
  group->gameObject().SetActive(!shown.empty());
  // With no tab left to select, the pages have to be hidden directly.
  if (shown.empty()) {
    for (const Ref<GameObject>& page : group->tabPages)
      if (page) page->SetActive(false);
    return;
  }
  TabButton* selected = group->selectedTab.Get();
  // A selection that is still visible is kept, so a newly shown tab does not pull the player away.
  if (selected && selected->gameObject().activeSelf()) return;
  // Before its first frame a tab has not taken its picture yet; the selection paints it.
  if (!shown.front()->background) shown.front()->background = shown.front()->gameObject().GetComponent<Image>();
  group->OnTabSelected(*shown.front());
}
