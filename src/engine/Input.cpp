/*
 * Stands between the game's input calls and the World's InputSystem, in both directions. The Input
 * functions read the state latched for the current frame and answer with a neutral value when
 * there is no World or no input system. The InputFeed functions turn keys, pad buttons and
 * pointers into raw events and queue them, making the system if need be; they show in the reads
 * after a later BeginFrame. Device keys and pad buttons pass through the player's bindings on the
 * way.
 */
#include "platform/Input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "engine/DeviceBackend.h"
#include "engine/InputFeed.h"
#include "engine/InputSystem.h"
#include "platform/Log.h"
#include "platform/Screen.h"

namespace {
// Indexed by the KeyCode's number, so the order must follow the enum. The size comes from Count: a
// forgotten name at the end would compile and leave an empty string.
constexpr std::array<std::string_view, static_cast<size_t>(KeyCode::Count)> kNames = {
    "None", "Space", "Return", "Escape", "Tab", "Backspace",
    "LeftArrow", "RightArrow", "UpArrow", "DownArrow",
    "LeftShift", "RightShift", "LeftControl", "RightControl",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};

constexpr std::array<std::string_view, static_cast<size_t>(PadButton::Count)> kPadNames = {
    "South", "East", "West", "North", "Back", "Guide", "Start", "LeftStick", "RightStick", "LeftShoulder",
    "RightShoulder", "DpadUp", "DpadDown", "DpadLeft", "DpadRight"};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal reads as many characters from `b` as `a` has.
  // The casts matter too: tolower is undefined for a negative char.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

const engine::InputSystem* System() {
  // Reading does not create the system, so callers must expect null.
  return engine::World::AnyInScope() ? engine::World::InScope().GetSystem<engine::InputSystem>() : nullptr;
}

void Feed(const engine::InputSystem::RawEvent& e) {
  if (!engine::World::AnyInScope()) {
    Log::Warning("Input arrived with no game running; ignored");
    return;
  }
  engine::InputOf(engine::World::InScope()).Push(e);
}

float AxisValue(std::string_view axis, bool raw) {
  float v = 0;
  if (const auto* s = System(); s && s->Axis(axis, raw, v)) return v;
  // The two built-in axes come here only when there is no input system yet; that is no mistake in
  // the name, so no warning.
  if (axis == "Horizontal" || axis == "Vertical") return 0;
  // Warn once per name: an axis read every frame would otherwise flood the log.
  static std::vector<std::string> warned;
  if (std::find(warned.begin(), warned.end(), axis) == warned.end()) {
    warned.emplace_back(axis);
    Log::Warning("Input axis '{0}' does not exist; it reads 0", axis);
  }
  return 0;
}
}  // namespace

std::string_view Name(KeyCode key) {
  auto i = static_cast<size_t>(key);
  return i < kNames.size() ? kNames[i] : "None";
}

KeyCode KeyFromName(std::string_view name) {
  // Starts past "None", which gets the same answer from the fallback below.
  for (size_t i = 1; i < kNames.size(); ++i)
    if (SameIgnoringCase(kNames[i], name)) return static_cast<KeyCode>(i);
  return KeyCode::None;
}

std::string_view Name(PadButton button) {
  auto i = static_cast<size_t>(button);
  return i < kPadNames.size() ? kPadNames[i] : "None";
}

PadButton PadButtonFromName(std::string_view name) {
  for (size_t i = 0; i < kPadNames.size(); ++i)
    if (SameIgnoringCase(kPadNames[i], name)) return static_cast<PadButton>(i);
  return PadButton::None;
}

namespace Input {
float GetAxis(std::string_view axis) { return AxisValue(axis, false); }
float GetAxisRaw(std::string_view axis) { return AxisValue(axis, true); }

bool GetKey(KeyCode key) {
  const auto* s = System();
  // Key indexes its array unchecked, so the range test has to come first.
  return s && key < KeyCode::Count && s->Key(key);
}
bool GetKeyDown(KeyCode key) {
  const auto* s = System();
  return s && key < KeyCode::Count && s->KeyDown(key);
}
bool GetKeyUp(KeyCode key) {
  const auto* s = System();
  return s && key < KeyCode::Count && s->KeyUp(key);
}
bool GetMouseButton(int button) {
  const auto* s = System();
  // No range test here: a button number outside the range reads as not pressed
  // (InputSystem::ButtonLatch).
  return s && s->Button(button);
}
bool GetMouseButtonDown(int button) {
  const auto* s = System();
  return s && s->ButtonDown(button);
}
bool GetMouseButtonUp(int button) {
  const auto* s = System();
  return s && s->ButtonUp(button);
}
Vec3 mousePosition() {
  const auto* s = System();
  Vec2 p = s ? s->pointer() : Vec2{};
  return {p.x, p.y, 0};
}
InputDevice lastDevice() {
  const auto* s = System();
  return s ? s->lastDevice() : InputDevice::Keyboard;
}
KeyCode PressedDeviceKey() {
  const auto* s = System();
  return s ? s->pressedDeviceKey() : KeyCode::None;
}
PadButton PressedPadButton() {
  const auto* s = System();
  return s ? s->pressedPadButton() : PadButton::None;
}
void SetKeyRoutes(const KeyRoutes& routes) {
  // Makes the input system when there is none, so routes set before the first event are kept. With
  // no World in scope they are dropped.
  if (engine::World::AnyInScope()) engine::InputOf(engine::World::InScope()).SetRoutes(routes);
}
int screenWidth() { return Screen::width(); }
int screenHeight() { return Screen::height(); }
}  // namespace Input

namespace engine::InputFeed {
using Kind = InputSystem::RawEvent::Kind;
void KeyDown(KeyCode key) { Feed({Kind::KeyDown, key, {}, 0}); }
void KeyUp(KeyCode key) { Feed({Kind::KeyUp, key, {}, 0}); }
void PointerDown(float x, float y, int button, bool touch, int pointer) {
  Feed({Kind::PointerDown, KeyCode::None, {x, y}, button, touch, KeyCode::None, PadButton::None, pointer});
}
void PointerMove(float x, float y, bool touch, int pointer) {
  Feed({Kind::PointerMove, KeyCode::None, {x, y}, 0, touch, KeyCode::None, PadButton::None, pointer});
}
void PointerUp(float x, float y, int button, bool touch, int pointer) {
  Feed({Kind::PointerUp, KeyCode::None, {x, y}, button, touch, KeyCode::None, PadButton::None, pointer});
}
KeyCode DeviceKey(KeyCode key, bool down) {
  // Returns before Feed, so a device key with no game running is dropped without the warning.
  if (!engine::World::AnyInScope()) return KeyCode::None;
  if (down) MarkKeysUsed();
  const KeyCode routed = engine::InputOf(engine::World::InScope()).RouteKey(key, down);
  // Queued even when the key is bound to nothing: with `routed` None the event still carries the
  // device key, which PressedDeviceKey reports on the frame it is applied.
  Feed({down ? Kind::KeyDown : Kind::KeyUp, routed, {}, 0, false, key, PadButton::None});
  return routed;
}
KeyCode PadPress(PadButton button, bool down) {
  if (!engine::World::AnyInScope()) return KeyCode::None;
  if (down) MarkPadUsed();
  const KeyCode routed = engine::InputOf(engine::World::InScope()).RoutePad(button, down);
  Feed({down ? Kind::KeyDown : Kind::KeyUp, routed, {}, 0, false, KeyCode::None, button});
  return routed;
}
void SetScreenSize(int width, int height) { Screen::SetSize(width, height); }
}  // namespace engine::InputFeed
