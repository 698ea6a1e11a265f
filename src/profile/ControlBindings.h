#pragma once
// The player's controls: for every action a key, a second key and a game controller button, kept in the store
// as names ("bind_hop_key" = "Space", "bind_hop_pad" = "South"; "None" leaves a slot empty). An absent slot
// reads as its default; a stored name that is no key or button is reported in the log and the default used,
// and the stored text is left as it is until the player binds that slot again.
//
// The game reads each action on one key of its own (the arrows steer, Space hops, Esc pauses, 1 and 2 use the
// shield and the magnet); Apply routes every bound key and button to its action's key, and silences the
// defaults that are bound elsewhere, so rebinding a key changes what it does. A key bound to two actions
// works for the first of them in the table; the Controls page says so. An owned booster's control (its name,
// keys and store keys) is in its row of BoosterKinds; the others are this file's.

#include <array>
#include <string>
#include <string_view>

#include "platform/Input.h"

// The owned boosters' actions follow Pause, each named by its booster's row.
enum class ControlAction { Up, Down, Left, Right, Hop, Pause, Shield, Magnet, Count };

struct ControlBinding {
  KeyCode key = KeyCode::None;
  KeyCode altKey = KeyCode::None;
  PadButton pad = PadButton::None;

  bool operator==(const ControlBinding&) const = default;
};

// A key or a pad button as a player names it (the store keeps the engine's names: "Alpha1", "UpArrow").
std::string ShownName(KeyCode key);
std::string ShownName(PadButton button);

class ControlBindings {
 public:
  static constexpr size_t kActions = static_cast<size_t>(ControlAction::Count);
  enum class Slot { Key, AltKey, Pad };

  // "Up", "Hop", "Shield"...
  static std::string_view ActionName(ControlAction action);
  // The key the game itself reads for the action.
  static KeyCode GameKey(ControlAction action);
  static ControlBindings Defaults();
  static ControlBindings Load();

  // Writes every slot to the store (not flushed) and routes the keys.
  void Save() const;
  void Apply() const;

  const ControlBinding& operator[](ControlAction a) const { return bindings_[static_cast<size_t>(a)]; }
  void Set(ControlAction action, Slot slot, KeyCode key);
  void Set(ControlAction action, PadButton button);
  // What a slot holds, in the words a player reads: "Space", "Up arrow", "1", "D-pad up", "-" for none.
  std::string SlotText(ControlAction action, Slot slot) const;
  // Every key or button bound to more than one action, one line each ("W: Up, Hop"); empty when none is.
  std::string Clashes() const;

  bool operator==(const ControlBindings&) const = default;

 private:
  std::array<ControlBinding, kActions> bindings_{};
};
