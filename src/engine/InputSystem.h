#pragma once
// Latches the queued raw input at the start of each frame's input phase and routes pointer events to the
// user-interface widgets. A key or a pointer's button changes at most once per frame: the queue is applied in
// order up to the first event that would change one a second time, and the rest waits for the next frame.
//
// Pointers are told apart by id (the mouse, each finger): each has its own buttons and position, and the
// widgets hear each on its own. The game's plain "button 0" (Input::GetMouseButton) is the primary press: it
// begins with a pointer going down while no other is held and ends when that same pointer lifts.

#include <array>
#include <string_view>
#include <vector>

#include "engine/World.h"
#include "engine/widgets/PointerRouter.h"
#include "platform/Input.h"

namespace engine {

class InputSystem final : public WorldSystem {
 public:
  struct RawEvent {
    enum class Kind { KeyDown, KeyUp, PointerDown, PointerMove, PointerUp } kind;
    KeyCode key = KeyCode::None;
    Vec2 position{};
    int button = 0;
    bool touch = false;
    // For a key: the device key or pad button the player pressed, before the bindings made it `key`.
    KeyCode device = KeyCode::None;
    PadButton pad = PadButton::None;
    // The pointer's id, 0 to kPointerCount - 1 (0 is the mouse).
    int pointer = 0;
  };
  static constexpr int kButtons = 3;
  // The smoothing of the keyboard axes, in units per second.
  static constexpr float kSensitivity = 3;
  static constexpr float kGravity = 3;

  // What a run needs to start again from the same input: the keys and each pointer's buttons held, where each
  // pointer is, which one holds the primary press, the axes' smoothed values, and the events still queued.
  struct Snapshot {
    std::array<bool, static_cast<size_t>(KeyCode::Count)> keys{};
    std::array<std::array<bool, kButtons>, kPointerCount> buttons{};
    std::array<Vec2, kPointerCount> positions{};
    int primary = -1;
    std::array<float, 2> axes{};
    Vec2 pointer{};
    std::vector<RawEvent> queue;
  };
  // Hears every event fed, in order, before it is queued (a run being recorded).
  class Tap {
   public:
    virtual ~Tap() = default;
    virtual void Fed(const RawEvent& e) = 0;
  };

  InputSystem();
  // Queues an event from the devices; dropped while a replay holds the input.
  void Push(const RawEvent& e);
  // Queues an event from the replay that holds the input.
  void PushReplayed(const RawEvent& e) { queue_.push_back(e); }
  // While held, the devices (the window, a script) no longer reach the game: only the replay does.
  void SetReplaying(bool replaying) { replaying_ = replaying; }
  void SetTap(Tap* tap) { tap_ = tap; }
  void SetRoutes(const Input::KeyRoutes& routes) { routes_ = routes; }
  // The key the game reads for a device key or pad button going down or up. A release goes where its press
  // went, so a binding changed while the key is held never leaves a key stuck down.
  KeyCode RouteKey(KeyCode device, bool down);
  KeyCode RoutePad(PadButton button, bool down);
  KeyCode pressedDeviceKey() const { return pressedDevice_; }
  PadButton pressedPadButton() const { return pressedPad_; }
  Snapshot TakeSnapshot() const;
  void Restore(const Snapshot& s);
  void BeginFrame(float dt, float unscaledDt) override;
  void SceneUnloading() override { router_.Reset(); }

  bool Key(KeyCode k) const { return keys_[Index(k)].held; }
  bool KeyDown(KeyCode k) const { return keys_[Index(k)].down; }
  bool KeyUp(KeyCode k) const { return keys_[Index(k)].up; }
  // Button 0 is the primary press; 1 and 2 are the mouse's other buttons.
  bool Button(int b) const { return ButtonLatch(b).held; }
  bool ButtonDown(int b) const { return ButtonLatch(b).down; }
  bool ButtonUp(int b) const { return ButtonLatch(b).up; }
  // Where the primary press is, or the pointer that moved last while none is held.
  Vec2 pointer() const { return pointer_; }
  InputDevice lastDevice() const { return lastDevice_; }
  // Smoothed and raw axis values; false for an unknown axis name.
  bool Axis(std::string_view name, bool raw, float& out) const;

 private:
  struct Latch {
    bool held = false, down = false, up = false;
  };
  struct AxisState {
    std::string_view name;
    KeyCode positive[2];
    KeyCode negative[2];
    float value = 0;
    float raw = 0;
  };
  struct PointerState {
    std::array<Latch, kButtons> buttons{};
    Vec2 position{};
  };
  static size_t Index(KeyCode k) { return static_cast<size_t>(k); }
  static bool ValidButton(int b) { return b >= 0 && b < kButtons; }
  static bool ValidPointer(int p) { return p >= 0 && p < kPointerCount; }
  const Latch& ButtonLatch(int b) const;
  bool ApplyPointer(const RawEvent& e);
  // Applies one event; false (leaving it queued) when its key or button already changed this frame.
  bool Apply(const RawEvent& e);
  bool Change(Latch& l, bool down);
  void UpdateAxis(AxisState& a, float dt);

  std::vector<RawEvent> queue_;
  std::array<Latch, static_cast<size_t>(KeyCode::Count)> keys_{};
  std::array<PointerState, kPointerCount> pointers_{};
  Latch primary_{};
  int primaryId_ = -1;
  std::array<AxisState, 2> axes_;
  Vec2 pointer_{};
  InputDevice lastDevice_ = InputDevice::Keyboard;
  ui::PointerRouter router_;
  Tap* tap_ = nullptr;
  bool replaying_ = false;
  Input::KeyRoutes routes_;
  std::array<KeyCode, static_cast<size_t>(KeyCode::Count)> keyHeldAs_{};
  std::array<KeyCode, static_cast<size_t>(PadButton::Count)> padHeldAs_{};
  KeyCode pressedDevice_ = KeyCode::None;
  PadButton pressedPad_ = PadButton::None;
};

// The World's input system, made on first use.
InputSystem& InputOf(World& world);

}  // namespace engine
