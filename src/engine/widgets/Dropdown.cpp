/*
 * Shows a chosen option and opens a list to pick another. Show builds a full-canvas blocker and
 * then the list under the canvas; a click on an item sets the value and hides both, and a click on
 * the blocker only hides them. Value changes pass through Apply, which clamps, refreshes the
 * caption and then notifies. The items and the blocker reach their drop-down through weak handles,
 * and it holds the list and the blocker the same way.
 */
#include "platform/widgets/Dropdown.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"

namespace {
// One option of an open list.
class DropdownItem : public Selectable {
 public:
  Ref<Dropdown> owner;
  int index = 0;
  void OnPointerClick(const PointerEventData& e) override {
    if (e.button != 0 || !IsUsable()) return;
    if (Dropdown* d = owner.Get()) {
      d->SetValue(index);
      d->Hide();
    }
  }
};

// Covers the canvas behind an open list, so a click beside the list closes it instead of reaching a widget.
class DropdownBlocker : public Component {
 public:
  Ref<Dropdown> owner;
  // Any button closes the list here, whereas an item answers only to button 0.
  void OnPointerClick(const PointerEventData&) override {
    if (Dropdown* d = owner.Get()) d->Hide();
  }
};

void Close(Ref<GameObject>& obj) {
  if (GameObject* o = obj.Get(); o && !o->isBeingDestroyed()) {
    // Inactive at once, so nothing hits it before it is removed at the end of the frame.
    o->SetActive(false);
    GameObject::Destroy(o);
  }
  // Cleared even when the object is already going, so a second Hide finds nothing to do.
  obj = nullptr;
}
}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  // Listeners hear of new options only if clamping moves the index: with three options, value 4
  // becomes 2 and notifies, while value 1 stays silent though its text may differ.
  Apply(value_, true);
}

void Dropdown::SetValue(int v) { Apply(v, true); }
void Dropdown::SetValueWithoutNotify(int v) { Apply(v, false); }

void Dropdown::Apply(int v, bool notify) {
  // An empty list is handled apart because its upper bound would be -1.
  v = options_.empty() ? 0 : Mathf::Clamp(v, 0, static_cast<int>(options_.size()) - 1);
  bool changed = v != value_;
  value_ = v;
  // Runs even when the index is unchanged, since SetOptions may have replaced the text, and before
  // the listeners, so they see the new caption.
  RefreshShownValue();
  if (changed && notify) onValueChanged.Invoke(v);
}

void Dropdown::RefreshShownValue() {
  if (Label* caption = captionText.Get())
    caption->text = options_.empty() ? std::string() : options_[static_cast<size_t>(value_)];
}

void Dropdown::Show() {
  if (IsExpanded() || !IsUsable() || options_.empty()) return;
  Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  auto* rt = gameObject().GetComponent<RectTransform>();
  if (!canvas || !rt) {
    Log::Warning("Drop-down '{0}' is not on a canvas; it cannot open its list", name());
    return;
  }
  Transform* root = &canvas->transform();

  // Created before the list, because later siblings are hit first: the items must win over the
  // blocker.
  GameObject& blocker = GameObject::Create("Blocker", root);
  blocker.AddComponent<RectTransform>().Stretch();
  // The pointer hits only graphics, so the blocker needs an image even though it is transparent.
  blocker.AddComponent<Image>().color = Color::Clear();
  blocker.AddComponent<DropdownBlocker>().owner = this;
  blocker_ = &blocker;

  Rect r = rt->WorldRect();
  float height = itemHeight * static_cast<float>(options_.size());
  // The list opens downwards only if it fits above the canvas's bottom edge: five items of 60 need
  // 300, so a drop-down at y 300 opens below and one at 299 opens above.
  bool below = r.y - height >= 0;
  GameObject& list = GameObject::Create("Dropdown List", root);
  auto& listRect = list.AddComponent<RectTransform>();
  listRect.Place({0, 0}, {r.width, height}, below ? r.min() : Vec2{r.x, r.y + r.height});
  // The pivot is the corner touching the drop-down: top left to hang from its lower edge, bottom
  // left to rise from its upper one.
  listRect.pivot = below ? Vec2{0, 1} : Vec2{0, 0};
  list.AddComponent<Image>();
  list_ = &list;

  for (size_t i = 0; i < options_.size(); ++i) {
    GameObject& item = GameObject::Create("Item " + std::to_string(i), &list.transform());
    auto& itemRect = item.AddComponent<RectTransform>();
    itemRect.anchorMin = {0, 1};
    itemRect.anchorMax = {1, 1};
    itemRect.pivot = {0.5f, 1};
    itemRect.sizeDelta = {0, itemHeight};
    // Measured down from the list's top edge: with itemHeight 40, item 2 sits at -80.
    itemRect.anchoredPosition = {0, -itemHeight * static_cast<float>(i)};
    auto& background = item.AddComponent<Image>();
    // The chosen option stands out in the list.
    background.color = static_cast<int>(i) == value_ ? Color{0.85f, 0.85f, 0.85f, 1} : Color::White();
    auto& option = item.AddComponent<DropdownItem>();
    option.owner = this;
    option.index = static_cast<int>(i);
    option.targetGraphic = &background;

    GameObject& text = GameObject::Create("Item Label", &item.transform());
    text.AddComponent<RectTransform>().Stretch();
    auto& label = text.AddComponent<Label>();
    label.text = options_[i];
    label.fontSize = itemFontSize;
  }
}

void Dropdown::Hide() {
  Close(list_);
  Close(blocker_);
}

void Dropdown::OnPointerClick(const PointerEventData& e) {
  if (e.button == 0 && IsUsable()) Show();
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  // The list and the blocker hang under the canvas, not under this object, so they would stay open
  // if not closed here.
  Hide();
}
