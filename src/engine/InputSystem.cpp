/*
 * Turns queued raw events into one steady picture of the input per frame. Push queues, and
 * BeginFrame clears last frame's edges, applies events until one is refused, then moves the axes
 * by the keys now held. Pointer events also go on to the widgets through router_. Bindings are
 * resolved before queueing, by RouteKey and RoutePad, so the queue holds keys as the game reads
 * them.
 */
#include "engine/InputSystem.h"

#include <cmath>
#include <utility>

namespace engine {

InputSystem::InputSystem()
    : axes_{{{"Horizontal", {KeyCode::D, KeyCode::RightArrow}, {KeyCode::A, KeyCode::LeftArrow}},
             {"Vertical", {KeyCode::W, KeyCode::UpArrow}, {KeyCode::S, KeyCode::DownArrow}}}} {
  // Room for a burst of events between two frames, so feeding input does not allocate as it arrives.
  queue_.reserve(64);
  // By default each key stands for itself, and of the pad only South does anything: it acts as
  // Space.
  for (size_t k = 0; k < keyHeldAs_.size(); ++k) routes_.keys[k] = static_cast<KeyCode>(k);
  for (KeyCode& k : routes_.pad) k = KeyCode::None;
  routes_.pad[static_cast<size_t>(PadButton::South)] = KeyCode::Space;
}

void InputSystem::Push(const RawEvent& e) {
  if (replaying_) return;
  const bool key = e.kind == RawEvent::Kind::KeyDown || e.kind == RawEvent::Kind::KeyUp;
  const bool deviceOnly = key && e.key == KeyCode::None;
  // A press no binding uses changes nothing in play, so a recording leaves it out.
  if (tap_ && !deviceOnly) tap_->Fed(e);
  queue_.push_back(e);
}

KeyCode InputSystem::RouteKey(KeyCode device, bool down) {
  if (device == KeyCode::None || device >= KeyCode::Count) return KeyCode::None;
  KeyCode& heldAs = keyHeldAs_[Index(device)];
  if (down) return heldAs = routes_.keys[Index(device)];
  // With J bound to Space, pressed, then bound to Return, the release still gives Space. The entry
  // is emptied, so a second release gives None.
  return std::exchange(heldAs, KeyCode::None);
}

KeyCode InputSystem::RoutePad(PadButton button, bool down) {
  if (button >= PadButton::Count) return KeyCode::None;
  KeyCode& heldAs = padHeldAs_[static_cast<size_t>(button)];
  if (down) return heldAs = routes_.pad[static_cast<size_t>(button)];
  return std::exchange(heldAs, KeyCode::None);
}

InputSystem::Snapshot InputSystem::TakeSnapshot() const {
  Snapshot s;
  for (size_t i = 0; i < keys_.size(); ++i) s.keys[i] = keys_[i].held;
  for (size_t p = 0; p < pointers_.size(); ++p) {
    for (size_t b = 0; b < kButtons; ++b) s.buttons[p][b] = pointers_[p].buttons[b].held;
    s.positions[p] = pointers_[p].position;
  }
  s.primary = primaryId_;
  for (size_t i = 0; i < axes_.size(); ++i) s.axes[i] = axes_[i].value;
  s.pointer = pointer_;
  s.queue = queue_;
  return s;
}

void InputSystem::Restore(const Snapshot& s) {
  // Only what is held comes back. The edges start false, so a key held in the snapshot does not
  // count as newly pressed.
  for (size_t i = 0; i < keys_.size(); ++i) keys_[i] = {s.keys[i], false, false};
  for (size_t p = 0; p < pointers_.size(); ++p) {
    for (size_t b = 0; b < kButtons; ++b) pointers_[p].buttons[b] = {s.buttons[p][b], false, false};
    pointers_[p].position = s.positions[p];
  }
  primaryId_ = ValidPointer(s.primary) ? s.primary : -1;
  primary_ = {primaryId_ >= 0, false, false};
  for (size_t i = 0; i < axes_.size(); ++i) axes_[i].value = s.axes[i];
  pointer_ = s.pointer;
  queue_ = s.queue;
  queue_.reserve(64);
}

bool InputSystem::Change(Latch& l, bool down) {
  // False tells the caller to leave the event queued. A press and release arriving together thus
  // show as down in one frame and up in the next.
  if (l.down || l.up) return false;
  if (l.held == down) return true;  // a repeat of the state it is already in (key repeat) changes nothing
  l.held = down;
  (down ? l.down : l.up) = true;
  return true;
}

bool InputSystem::Apply(const RawEvent& e) {
  using Kind = RawEvent::Kind;
  switch (e.kind) {
    case Kind::KeyDown:
    case Kind::KeyUp:
      if (e.kind == Kind::KeyDown && e.device != KeyCode::None) pressedDevice_ = e.device;
      if (e.kind == Kind::KeyDown && e.pad != PadButton::None) pressedPad_ = e.pad;
      // True means the event is used up. Count is one past the last key and would index outside
      // keys_.
      if (e.key == KeyCode::None || e.key == KeyCode::Count) return true;
      if (!Change(keys_[Index(e.key)], e.kind == Kind::KeyDown)) return false;
      if (e.kind == Kind::KeyDown) lastDevice_ = InputDevice::Keyboard;
      return true;
    case Kind::PointerMove:
      if (!ValidPointer(e.pointer)) return true;
      pointers_[static_cast<size_t>(e.pointer)].position = e.position;
      if (primaryId_ < 0 || primaryId_ == e.pointer) pointer_ = e.position;
      router_.Move(e.pointer, e.position);
      return true;
    case Kind::PointerDown:
    case Kind::PointerUp:
      return ApplyPointer(e);
  }
  return true;
}

bool InputSystem::ApplyPointer(const RawEvent& e) {
  if (!ValidButton(e.button) || !ValidPointer(e.pointer)) return true;
  const bool down = e.kind == RawEvent::Kind::PointerDown;
  PointerState& p = pointers_[static_cast<size_t>(e.pointer)];
  Latch& l = p.buttons[static_cast<size_t>(e.button)];
  const bool changes = l.held != down;
  // Button 0 of a second finger does not become primary while the first is held, and lifting it
  // does not end the first one's press.
  const bool primary = e.button == 0 && changes && (down ? primaryId_ < 0 : primaryId_ == e.pointer);
  // Both latches are tested before either changes, so a refused event leaves no trace. If the
  // primary finger lifts and another lands in the same frame, the landing waits: primary_ already
  // has its up.
  if (l.down || l.up || (primary && (primary_.down || primary_.up))) return false;
  Change(l, down);
  if (primary) {
    Change(primary_, down);
    primaryId_ = down ? e.pointer : -1;
  }
  p.position = e.position;
  if (primary || primaryId_ < 0 || primaryId_ == e.pointer) pointer_ = e.position;
  if (down) lastDevice_ = e.touch ? InputDevice::Touch : InputDevice::Mouse;
  // A repeated press or release reaches the widgets as a move, so they do not hear the same Down
  // or Up twice.
  if (!changes) router_.Move(e.pointer, e.position);
  else if (down) router_.Down(e.pointer, e.position, e.button);
  else router_.Up(e.pointer, e.position, e.button);
  return true;
}

const InputSystem::Latch& InputSystem::ButtonLatch(int b) const {
  static constexpr Latch kNone{};
  if (b == 0) return primary_;
  return ValidButton(b) ? pointers_[0].buttons[static_cast<size_t>(b)] : kNone;
}

void InputSystem::BeginFrame(float, float unscaledDt) {
  for (Latch& l : keys_) l.down = l.up = false;
  for (PointerState& p : pointers_)
    for (Latch& l : p.buttons) l.down = l.up = false;
  primary_.down = primary_.up = false;
  pressedDevice_ = KeyCode::None;
  pressedPad_ = PadButton::None;
  size_t applied = 0;
  while (applied < queue_.size() && Apply(queue_[applied])) ++applied;
  // Events behind a refused one stay queued too, which keeps their order. From D down, D up, A
  // down this frame takes the first and the next frame the other two.
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<long>(applied));
  for (AxisState& a : axes_) UpdateAxis(a, unscaledDt);
}

void InputSystem::UpdateAxis(AxisState& a, float dt) {
  auto held = [this](const KeyCode (&keys)[2]) { return Key(keys[0]) || Key(keys[1]); };
  a.raw = (held(a.positive) ? 1.0f : 0.0f) - (held(a.negative) ? 1.0f : 0.0f);
  // Reversing jumps to 0 first, so steering the other way answers at once instead of unwinding.
  if (a.raw != 0 && a.value != 0 && (a.raw > 0) != (a.value > 0)) a.value = 0;
  // With both directions held raw is 0 and the value sinks back. At 0.1 s a frame the step is 3 *
  // 0.1 = 0.3, so a value of 0.9 reversed goes to 0 and on to -0.3 in one frame.
  a.value = Mathf::MoveTowards(a.value, a.raw, (a.raw != 0 ? kSensitivity : kGravity) * dt);
}

bool InputSystem::Axis(std::string_view name, bool raw, float& out) const {
  for (const AxisState& a : axes_) {
    if (a.name == name) {
      out = raw ? a.raw : a.value;
      return true;
    }
  }
  return false;
}

InputSystem& InputOf(World& world) {
  if (auto* s = world.GetSystem<InputSystem>()) return *s;
  return world.AddSystem<InputSystem>();
}

}  // namespace engine
