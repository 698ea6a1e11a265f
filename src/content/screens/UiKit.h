#pragma once
// The widget vocabulary the screen builders share: one look for panels, texts, buttons, sliders, toggles and
// drop-downs, so every screen reads and touches the same on a phone. Positions are canvas pixels: each widget
// is anchored at a fraction of its parent's rectangle and centred `offset` away from that anchor.

#include <functional>
#include <string>
#include <vector>

#include "platform/Material.h"
#include "platform/Math.h"

class Button;
class ConfettiShower;
class Dropdown;
class GameObject;
class Image;
class Label;
class Slider;
class Toggle;
class Transform;

namespace content::uikit {

// Icons the renderer draws by code.
namespace sprite {
inline constexpr const char* kPanel = "panel";
inline constexpr const char* kPill = "pill";
inline constexpr const char* kCircle = "circle";
inline constexpr const char* kGlow = "glow";
inline constexpr const char* kCoin = "coin";
inline constexpr const char* kHeart = "heart";
inline constexpr const char* kShield = "shield";
inline constexpr const char* kMagnet = "magnet";
inline constexpr const char* kChest = "chest";
inline constexpr const char* kGift = "gift";
inline constexpr const char* kGear = "gear";
inline constexpr const char* kPause = "pause";
inline constexpr const char* kArrowLeft = "arrow_left";
inline constexpr const char* kArrowRight = "arrow_right";
inline constexpr const char* kArrowUp = "arrow_up";
inline constexpr const char* kArrowDown = "arrow_down";
inline constexpr const char* kLock = "lock";
inline constexpr const char* kCheck = "check";
inline constexpr const char* kPlay = "play";
inline constexpr const char* kClose = "close";
inline constexpr const char* kRing = "ring";
inline constexpr const char* kPerson = "person";
inline constexpr const char* kFinger = "finger";
inline constexpr const char* kStar = "star";
}  // namespace sprite

// The bright arcade colours of the interface.
namespace colors {
inline constexpr Color kDim{0.05f, 0.05f, 0.15f, 0.72f};
inline constexpr Color kPanel{0.16f, 0.22f, 0.52f, 0.97f};
inline constexpr Color kPlate{0.26f, 0.34f, 0.72f, 1};
inline constexpr Color kGreen{0.22f, 0.78f, 0.36f, 1};
inline constexpr Color kOrange{1.0f, 0.6f, 0.12f, 1};
inline constexpr Color kBlue{0.2f, 0.6f, 1.0f, 1};
inline constexpr Color kRed{0.93f, 0.27f, 0.3f, 1};
inline constexpr Color kPurple{0.62f, 0.36f, 0.95f, 1};
inline constexpr Color kGold{1.0f, 0.82f, 0.2f, 1};
inline constexpr Color kText{1, 1, 1, 1};
inline constexpr Color kDark{0.1f, 0.1f, 0.2f, 1};
}  // namespace colors

// Anchor points of a parent's rectangle.
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottomRight{1, 0};

// Smallest side of anything a finger presses, in canvas pixels: 44 screen pixels on the narrowest phone we
// support (390 wide, so 1080 canvas pixels are 390 screen ones).
inline constexpr float kMinTouch = 124;
// Smallest font: 12 screen pixels on that phone.
inline constexpr int kMinFont = 34;

// A layout rectangle without a picture.
GameObject& Node(const std::string& name, Transform& parent, Vec2 anchor, Vec2 size, Vec2 offset = {});
// A layout rectangle filling its parent.
GameObject& Fill(const std::string& name, Transform& parent);
// A picture; decorative ones let presses through to what lies beneath.
Image& Picture(const std::string& name, Transform& parent, Vec2 anchor, Vec2 size, Vec2 offset, const char* sprite,
               Color color, bool catchesPresses = false);
// The coin, drawn the same wherever coins are counted, paid or sold.
Image& Coin(const std::string& name, Transform& parent, Vec2 anchor, float side, Vec2 offset);
// `count` pieces of confetti in the interface's colours over the whole of `parent`, drawn over what was built
// in it before; hidden until the shower plays.
ConfettiShower& Confetti(const std::string& name, Transform& parent, int count);
// Where `widget` stands on a landscape screen (its size unchanged unless given); it keeps its place in portrait.
void Landscape(GameObject& widget, Vec2 anchor, Vec2 offset, Vec2 size = {});
// A full-parent dim layer that keeps presses from reaching anything under a screen.
Image& Backdrop(Transform& parent);
// Text that never takes presses.
Label& Text(const std::string& name, Transform& parent, Vec2 anchor, Vec2 size, Vec2 offset, const std::string& text,
            int fontSize = 48, bool bold = false, Color color = colors::kText);
// A pill button with a caption ("Text") and, when given, an icon ("Icon") left of it (or alone).
Button& MakeButton(const std::string& name, Transform& parent, Vec2 anchor, Vec2 size, Vec2 offset,
                   const std::string& caption, Color color, const char* icon = nullptr);
// A round icon-only button.
Button& IconButton(const std::string& name, Transform& parent, Vec2 anchor, float diameter, Vec2 offset,
                   const char* icon, Color color);
// A horizontal slider: a bar of `size` with its fill and handle, pressable over at least kMinTouch height.
Slider& MakeSlider(const std::string& name, Transform& parent, Vec2 anchor, Vec2 size, Vec2 offset, float min,
                   float max, float value);
// A slider that only shows a value: no handle, and presses go through it.
Slider& ProgressBar(const std::string& name, Transform& parent, Vec2 anchor, Vec2 size, Vec2 offset, float max);
// A check box with its mark and caption; the caption shrinks to fit the toggle's width, down to kMinFont, and
// wraps onto a second line past that.
Toggle& MakeToggle(const std::string& name, Transform& parent, Vec2 anchor, Vec2 offset, const std::string& caption,
                   bool isOn, float width = 560);
// A drop-down at least a finger high, its options as high.
Dropdown& MakeDropdown(const std::string& name, Transform& parent, Vec2 anchor, Vec2 size, Vec2 offset,
                       std::vector<std::string> options);
// Runs `action` on every click of `button`.
void OnClick(Button& button, std::function<void()> action);

}  // namespace content::uikit
