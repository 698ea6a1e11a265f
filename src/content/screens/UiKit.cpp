/*
 * Builds the interface's widgets as small trees of game objects, with the simple builders serving
 * the bigger ones. Node and Fill make a named object with its layout rectangle, and Picture, Text
 * and Backdrop put one drawable on it. The button, slider, toggle and drop-down builders join
 * these into one pressable object whose decorative children let presses through, so a press lands
 * on the widget itself. Fonts and child positions are worked out once, from the size passed in.
 * The returned reference lets a caller adjust the result, as IconButton and ProgressBar do with
 * MakeButton and MakeSlider.
 */
#include "content/screens/UiKit.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "content/screens/OrientedPlacement.h"
#include "platform/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Dropdown.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"
#include "ui/ConfettiShower.h"

namespace content::uikit {

namespace {

// Only a space ends a word: a hyphen counts as a letter, and so does each byte of a multi-byte
// character. "PLAY AGAIN" gives 5, an empty text 0.
size_t LongestWord(std::string_view text) {
  size_t longest = 0, run = 0;
  for (char c : text) {
    run = c == ' ' ? 0 : run + 1;
    longest = std::max(longest, run);
  }
  return longest;
}

}  // namespace

// The name becomes one link of the object's path, so the chains in UiPaths.h hold only while the
// builders pass the same names.
GameObject& Node(const std::string& name, Transform& parent, Vec2 anchor, Vec2 size, Vec2 offset) {
  GameObject& obj = GameObject::Create(name, &parent);
  obj.AddComponent<RectTransform>().Place(anchor, size, offset);
  return obj;
}

GameObject& Fill(const std::string& name, Transform& parent) {
  GameObject& obj = GameObject::Create(name, &parent);
  obj.AddComponent<RectTransform>().Stretch();
  return obj;
}

Image& Picture(const std::string& name, Transform& parent, Vec2 anchor, Vec2 size, Vec2 offset, const char* sprite,
               Color color, bool catchesPresses) {
  Image& image = Node(name, parent, anchor, size, offset).AddComponent<Image>();
  // Confetti passes null for its plain pieces, and a string must not be made from a null pointer.
  image.sprite = sprite ? sprite : "";
  image.color = color;
  image.preserveAspect = true;
  image.raycastTarget = catchesPresses;
  return image;
}

Image& Coin(const std::string& name, Transform& parent, Vec2 anchor, float side, Vec2 offset) {
  return Picture(name, parent, anchor, {side, side}, offset, sprite::kCoin, colors::kGold);
}

ConfettiShower& Confetti(const std::string& name, Transform& parent, int count) {
  static constexpr Color kPaper[] = {colors::kGold, colors::kGreen, colors::kOrange, colors::kBlue, colors::kRed,
                                     colors::kPurple};
  GameObject& area = Fill(name, parent);
  auto& shower = area.AddComponent<ConfettiShower>();
  // Every third piece is a strip and the six colours repeat in order, so strips 0, 3, 6 and 9 come
  // out gold, blue, gold, blue. A count of zero or less leaves the shower without pieces.
  for (int i = 0; i < count; ++i) {
    // Squares and strips, so the paper reads as paper while it turns.
    const Vec2 size = i % 3 == 0 ? Vec2{28, 60} : Vec2{42, 42};
    Image& piece = Picture("Piece" + std::to_string(i), area.transform(), kBottomLeft, size, {}, nullptr,
                           kPaper[static_cast<size_t>(i) % std::size(kPaper)]);
    shower.pieces.emplace_back(piece.rectTransform());
    piece.gameObject().SetActive(false);
  }
  return shower;
}

void Landscape(GameObject& widget, Vec2 anchor, Vec2 offset, Vec2 size) {
  auto* rt = widget.GetComponent<RectTransform>();
  // One side at zero or below discards the whole size, so {600, 0} does not mean "600 wide, same
  // height". The fallback is the size the widget has at this moment, so set its portrait size
  // before calling.
  if (size.x <= 0 || size.y <= 0) size = rt ? rt->sizeDelta : Vec2{};
  // The placement takes size before offset, the reverse of this function's own parameters. All are
  // Vec2, so the compiler would not notice a swap.
  widget.AddComponent<OrientedPlacement>().SetLandscape({anchor, size, offset});
}

Image& Backdrop(Transform& parent) {
  // Presses are stopped by the Image's default raycastTarget, which is left alone here, unlike in
  // Picture and Text.
  Image& image = Fill("Backdrop", parent).AddComponent<Image>();
  image.color = colors::kDim;
  return image;
}

Label& Text(const std::string& name, Transform& parent, Vec2 anchor, Vec2 size, Vec2 offset, const std::string& text,
            int fontSize, bool bold, Color color) {
  Label& label = Node(name, parent, anchor, size, offset).AddComponent<Label>();
  label.text = text;
  label.fontSize = fontSize;
  label.bold = bold;
  label.color = color;
  label.raycastTarget = false;
  return label;
}

Button& MakeButton(const std::string& name, Transform& parent, Vec2 anchor, Vec2 size, Vec2 offset,
                   const std::string& caption, Color color, const char* icon) {
  GameObject& obj = Node(name, parent, anchor, size, offset);
  Image& background = obj.AddComponent<Image>();
  background.sprite = sprite::kPill;
  background.color = color;
  Button& button = obj.AddComponent<Button>();
  button.targetGraphic = &background;
  const float iconSide = size.y * 0.62f;
  // Without a caption the icon sits in the middle. Otherwise its centre is 0.55 of the height in
  // from the left end: a 400 by 120 button puts it at -200 + 66 = -134.
  const float iconX = caption.empty() ? 0 : -size.x / 2 + size.y * 0.55f;
  // The text of the name is compared, not the pointer, so any "coin" string gets the gold tint
  // from Coin; other icons are drawn white.
  if (icon && std::string_view(icon) == sprite::kCoin) Coin("Icon", obj.transform(), kCentre, iconSide, {iconX, 0});
  else if (icon) Picture("Icon", obj.transform(), kCentre, {iconSide, iconSide}, {iconX, 0}, icon, Color::White());
  if (!caption.empty()) {
    // Beside an icon the caption runs from past the icon to where the pill's round end curves in and stays on
    // one line; without one it may wrap between words. Either way the font shrinks until the caption (or its
    // longest word) fits, bold capitals taking about 0.78 of the font size each.
    const float left = icon ? iconX + iconSide * 0.5f + 12 : -size.x / 2 + 10;
    const float right = icon ? size.x / 2 - size.y * 0.25f : size.x / 2 - 10;
    const size_t letters = icon ? caption.size() : LongestWord(caption);
    // On a 400 by 120 button with an icon the caption runs from -84.8 to 170, which is 254.8 wide.
    // "SHOP" would fit at 81 but is held to 0.42 of the height, 50; a caption of 12 letters comes
    // down to 27.
    const float fontSize = std::min(size.y * 0.42f, (right - left) / (0.78f * static_cast<float>(letters)));
    Text("Text", obj.transform(), kCentre, {right - left, size.y}, {(left + right) / 2, 0}, caption,
         static_cast<int>(fontSize), true);
  }
  return button;
}

Button& IconButton(const std::string& name, Transform& parent, Vec2 anchor, float diameter, Vec2 offset,
                   const char* icon, Color color) {
  Button& button = MakeButton(name, parent, anchor, {diameter, diameter}, offset, "", color, icon);
  // Finds the button's own background, because the icon's Image is on a child object.
  button.gameObject().GetComponent<Image>()->sprite = sprite::kCircle;
  return button;
}

Slider& MakeSlider(const std::string& name, Transform& parent, Vec2 anchor, Vec2 size, Vec2 offset, float min,
                   float max, float value) {
  // The pressable area is at least a finger high even where the bar itself is thin.
  GameObject& obj = Node(name, parent, anchor, {size.x, size.y < kMinTouch ? kMinTouch : size.y}, offset);
  Image& area = obj.AddComponent<Image>();
  area.color = Color::Clear();
  Slider& slider = obj.AddComponent<Slider>();
  // The bar keeps the size asked for, while the clear area around it may be taller. Fill and
  // handle are children of the bar, so they are laid out against it and not against the pressable
  // area.
  Image& track = Picture("Track", obj.transform(), kCentre, size, {}, sprite::kPill, colors::kDark);
  slider.targetGraphic = &track;
  GameObject& fill = Fill("Fill", track.transform());
  Image& fillImage = fill.AddComponent<Image>();
  fillImage.sprite = sprite::kPill;
  fillImage.color = colors::kGreen;
  fillImage.raycastTarget = false;
  // A bar 40 high gets a handle of 124, one 100 high a handle of 130.
  const float handleSide = std::max(size.y * 1.3f, kMinTouch);
  Image& handle = Picture("Handle", track.transform(), {0, 0.5f}, {handleSide, handleSide}, {}, sprite::kCircle,
                          Color::White());
  slider.fillRect = fill.GetComponent<RectTransform>();
  slider.handleRect = handle.rectTransform();
  // The range goes in before the value, so the value is set against its final limits.
  slider.SetMinValue(min);
  slider.SetMaxValue(max);
  slider.SetValueWithoutNotify(value);
  return slider;
}

Slider& ProgressBar(const std::string& name, Transform& parent, Vec2 anchor, Vec2 size, Vec2 offset, float max) {
  Slider& bar = MakeSlider(name, parent, anchor, size, offset, 0, max, 0);
  // Switching off this one Image is enough, since the track, fill and handle never take presses.
  // The object is still at least kMinTouch high, which matters when placing bars close together.
  bar.gameObject().GetComponent<Image>()->raycastTarget = false;
  bar.handleRect->gameObject().SetActive(false);
  return bar;
}

Toggle& MakeToggle(const std::string& name, Transform& parent, Vec2 anchor, Vec2 offset, const std::string& caption,
                   bool isOn, float width) {
  GameObject& obj = Node(name, parent, anchor, {width, kMinTouch}, offset);
  Image& area = obj.AddComponent<Image>();
  area.sprite = sprite::kPill;
  area.color = colors::kPlate;
  Toggle& toggle = obj.AddComponent<Toggle>();
  toggle.targetGraphic = &area;
  // The box covers 30 to 120 pixels from the left edge, which leaves 10 before the caption. The
  // mark is made after it and is slightly smaller, so it lies on top and inside.
  Picture("Box", obj.transform(), {0, 0.5f}, {90, 90}, {75, 0}, sprite::kPanel, Color::White());
  Image& mark = Picture("Checkmark", obj.transform(), {0, 0.5f}, {80, 80}, {75, 0}, sprite::kCheck, colors::kGreen);
  toggle.graphic = &mark;
  // The caption runs from past the box to the pill's round end.
  const float left = -width / 2 + 130, right = width / 2 - 30;
  // At the default width of 560 the caption has 400 pixels: up to 13 letters keep the full 48, 16
  // letters get 40, and from 19 on the font stays at kMinFont. An empty caption divides by zero,
  // which gives infinity in floating point and is clamped to 48.
  const float fit = (right - left) / (0.62f * static_cast<float>(caption.size()));
  const float fontSize = std::clamp(fit, static_cast<float>(kMinFont), 48.0f);
  Text("Text", obj.transform(), kCentre, {right - left, kMinTouch - 10}, {(left + right) / 2, 0}, caption,
       static_cast<int>(fontSize), true);
  toggle.SetIsOnWithoutNotify(isOn);
  return toggle;
}

Dropdown& MakeDropdown(const std::string& name, Transform& parent, Vec2 anchor, Vec2 size, Vec2 offset,
                       std::vector<std::string> options) {
  // Raised before anything is built, so the background and the label grow too, unlike the thin bar
  // of a slider.
  size.y = std::max(size.y, kMinTouch);
  GameObject& obj = Node(name, parent, anchor, size, offset);
  Image& background = obj.AddComponent<Image>();
  background.sprite = sprite::kPill;
  background.color = colors::kPlate;
  Dropdown& dropdown = obj.AddComponent<Dropdown>();
  dropdown.targetGraphic = &background;
  dropdown.itemHeight = kMinTouch;
  dropdown.itemFontSize = 44;
  // The label stops 90 pixels short of the right edge and the arrow begins 85 short of it, so a
  // long option does not run under the arrow. Change these numbers together.
  dropdown.captionText = &Text("Label", obj.transform(), kCentre, {size.x - 120, size.y}, {-30, 0}, "", 44, true);
  Picture("Arrow", obj.transform(), {1, 0.5f}, {60, 60}, {-55, 0}, sprite::kArrowDown, Color::White());
  dropdown.SetOptions(std::move(options));
  return dropdown;
}

void OnClick(Button& button, std::function<void()> action) { button.onClick.Add(&button, std::move(action)); }

}  // namespace content::uikit
