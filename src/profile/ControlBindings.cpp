/*
 * Keeps the player's key and pad bindings and turns them into the routes the input layer uses. The
 * game reads one fixed key per action; a binding only decides which physical keys and buttons are
 * routed onto that key. Defaults come from one table of actions, Load lays the stored names over
 * them, Set edits a copy in memory, and Save stores the names and then calls Apply. Loading or
 * setting alone changes no routes, so Apply or Save has to follow before the game feels it.
 */
#include "profile/ControlBindings.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "profile/BoosterKinds.h"

namespace {

struct ActionRow {
  const char* name = nullptr;
  // Stored names begin with this.
  const char* store = nullptr;
  // The key the game reads for this action. It stays the same however the player rebinds, because
  // Apply routes the bound keys onto it.
  KeyCode gameKey = KeyCode::None;
  ControlBinding defaults;
};

// The actions that are no booster's, in ControlAction's order; each owned booster's row holds its own.
constexpr ActionRow kFixedRows[] = {
    {"Up", "bind_up", KeyCode::UpArrow, {KeyCode::UpArrow, KeyCode::W, PadButton::DpadUp}},
    {"Down", "bind_down", KeyCode::DownArrow, {KeyCode::DownArrow, KeyCode::S, PadButton::DpadDown}},
    {"Left", "bind_left", KeyCode::LeftArrow, {KeyCode::LeftArrow, KeyCode::A, PadButton::DpadLeft}},
    {"Right", "bind_right", KeyCode::RightArrow, {KeyCode::RightArrow, KeyCode::D, PadButton::DpadRight}},
    {"Hop", "bind_hop", KeyCode::Space, {KeyCode::Space, KeyCode::None, PadButton::South}},
    {"Pause", "bind_pause", KeyCode::Escape, {KeyCode::Escape, KeyCode::P, PadButton::Start}},
};

// Every action's row, by ControlAction. An action with no row, or with two, is a table out of step with the
// enum: the game would read a control it cannot show or store, so it stops at once, in every build.
const std::array<ActionRow, ControlBindings::kActions>& Rows() {
  // Built and checked once, on the first call; later calls return the same array, so references to
  // its rows stay good.
  static const std::array<ActionRow, ControlBindings::kActions> rows = [] {
    std::array<ActionRow, ControlBindings::kActions> r{};
    std::array<int, ControlBindings::kActions> given{};
    // The position in the fixed table is the action's number, so these rows must match the first
    // values of ControlAction in the same order. The count check below cannot notice two of them
    // swapped.
    for (size_t i = 0; i < std::size(kFixedRows); ++i) {
      r[i] = kFixedRows[i];
      ++given[i];
    }
    for (const BoosterKind* b : OwnedBoosters()) {
      const auto i = static_cast<size_t>(b->owned->action);
      r[i] = {b->name, b->owned->bindKey, b->owned->gameKey, b->owned->keys};
      ++given[i];
    }
    // A count of 0 is an action nobody described, and 2 is one claimed twice, such as a booster
    // given the action of a fixed row.
    if (std::any_of(given.begin(), given.end(), [](int n) { return n != 1; })) {
      Log::Error("The controls table and ControlAction disagree: every action needs exactly one row");
      std::abort();
    }
    return r;
  }();
  return rows;
}

const ActionRow& Row(ControlAction a) { return Rows()[static_cast<size_t>(a)]; }
ControlAction ActionAt(size_t i) { return static_cast<ControlAction>(i); }

// The prefix and the slot's ending make the key, so Hop's second key is stored under
// "bind_hop_alt". Changing either part would orphan what players have already stored.
std::string StoreKey(ControlAction a, const char* slot) { return std::string(Row(a).store) + slot; }

// A stored slot, read by name; absent reads as the default, a name that means nothing is reported.
template <class T, class FromName>
T ReadSlot(const std::string& key, T fallback, FromName fromName) {
  if (!PlayerPrefs::HasKey(key)) return fallback;
  const std::string stored = PlayerPrefs::GetString(key);
  // Tested before the lookup, because a T::None from the lookup means an unknown name. A slot the
  // player emptied must stay empty: Up's second key stored as "None" does not go back to W.
  if (stored == "None") return T::None;
  const T value = fromName(stored);
  if (value != T::None) return value;
  Log::Warning("Stored control {0} '{1}' is no key or button; using {2}", key, stored, Name(fallback));
  return fallback;
}

}  // namespace

std::string_view ControlBindings::ActionName(ControlAction action) { return Row(action).name; }

KeyCode ControlBindings::GameKey(ControlAction action) { return Row(action).gameKey; }

ControlBindings ControlBindings::Defaults() {
  ControlBindings b;
  for (size_t i = 0; i < kActions; ++i) b.bindings_[i] = Rows()[i].defaults;
  return b;
}

ControlBindings ControlBindings::Load() {
  ControlBindings b = Defaults();
  for (size_t i = 0; i < kActions; ++i) {
    const ControlAction a = ActionAt(i);
    ControlBinding& slot = b.bindings_[i];
    // Each slot still holds its default when it is passed in as the fallback, so a missing or
    // unknown entry leaves it unchanged.
    slot.key = ReadSlot(StoreKey(a, "_key"), slot.key, KeyFromName);
    slot.altKey = ReadSlot(StoreKey(a, "_alt"), slot.altKey, KeyFromName);
    slot.pad = ReadSlot(StoreKey(a, "_pad"), slot.pad, PadButtonFromName);
  }
  return b;
}

// Writes every slot, defaults included, so a later change to the defaults does not reach a player
// who has saved. Names are stored rather than numbers, so renumbering the enums leaves saved
// bindings readable.
void ControlBindings::Save() const {
  for (size_t i = 0; i < kActions; ++i) {
    const ControlAction a = ActionAt(i);
    PlayerPrefs::SetString(StoreKey(a, "_key"), std::string(Name(bindings_[i].key)));
    PlayerPrefs::SetString(StoreKey(a, "_alt"), std::string(Name(bindings_[i].altKey)));
    PlayerPrefs::SetString(StoreKey(a, "_pad"), std::string(Name(bindings_[i].pad)));
  }
  Apply();
}

void ControlBindings::Apply() const {
  Input::KeyRoutes routes;
  // The index is the physical key and the value is the key the game sees. Starting from each key
  // standing for itself lets keys that belong to no action through unchanged.
  for (int k = 0; k < static_cast<int>(KeyCode::Count); ++k) routes.keys[k] = static_cast<KeyCode>(k);
  for (KeyCode& k : routes.pad) k = KeyCode::None;
  // The game's own keys and the default ones do nothing unless bound: a hop moved off Space leaves Space idle.
  for (const ActionRow& row : Rows())
    for (KeyCode k : {row.gameKey, row.defaults.key, row.defaults.altKey})
      routes.keys[static_cast<int>(k)] = KeyCode::None;
  routes.keys[static_cast<int>(KeyCode::None)] = KeyCode::None;
  // Backwards, so a key bound twice goes to the first action in the table.
  for (size_t i = kActions; i-- > 0;) {
    // With Hop moved from Space to Left Shift, the entry for Left Shift becomes Space and Space
    // itself stays silent. If Up and Hop share a key, Hop's route is written first and Up's then
    // replaces it, so the key moves up.
    const ControlBinding& b = bindings_[i];
    for (KeyCode k : {b.altKey, b.key})
      if (k != KeyCode::None) routes.keys[static_cast<int>(k)] = Rows()[i].gameKey;
    if (b.pad != PadButton::None) routes.pad[static_cast<int>(b.pad)] = Rows()[i].gameKey;
  }
  Input::SetKeyRoutes(routes);
}

// Accepts a key that another action already uses; Clashes is what tells the player about it.
void ControlBindings::Set(ControlAction action, Slot slot, KeyCode key) {
  ControlBinding& b = bindings_[static_cast<size_t>(action)];
  (slot == Slot::AltKey ? b.altKey : b.key) = key;
}

void ControlBindings::Set(ControlAction action, PadButton button) {
  bindings_[static_cast<size_t>(action)].pad = button;
}

// Text for the player only. Saving uses Name instead, so wording here can change without touching
// stored bindings.
std::string ShownName(KeyCode key) {
  // Counts on the digit keys being numbered in a row: Alpha2 is two past Alpha0, which gives "2".
  if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9)
    return std::string(1, static_cast<char>('0' + (static_cast<int>(key) - static_cast<int>(KeyCode::Alpha0))));
  switch (key) {
    case KeyCode::None: return "-";
    case KeyCode::Return: return "Enter";
    case KeyCode::Escape: return "Esc";
    case KeyCode::LeftArrow: return "Left arrow";
    case KeyCode::RightArrow: return "Right arrow";
    case KeyCode::UpArrow: return "Up arrow";
    case KeyCode::DownArrow: return "Down arrow";
    case KeyCode::LeftShift: return "Left Shift";
    case KeyCode::RightShift: return "Right Shift";
    case KeyCode::LeftControl: return "Left Ctrl";
    case KeyCode::RightControl: return "Right Ctrl";
    default: return std::string(Name(key));
  }
}

std::string ShownName(PadButton button) {
  switch (button) {
    case PadButton::South: return "A / Cross";
    case PadButton::East: return "B / Circle";
    case PadButton::West: return "X / Square";
    case PadButton::North: return "Y / Triangle";
    case PadButton::LeftStick: return "Left stick";
    case PadButton::RightStick: return "Right stick";
    case PadButton::LeftShoulder: return "Left bumper";
    case PadButton::RightShoulder: return "Right bumper";
    case PadButton::DpadUp: return "D-pad up";
    case PadButton::DpadDown: return "D-pad down";
    case PadButton::DpadLeft: return "D-pad left";
    case PadButton::DpadRight: return "D-pad right";
    case PadButton::None: return "-";
    default: return std::string(Name(button));
  }
}

std::string ControlBindings::SlotText(ControlAction action, Slot slot) const {
  const ControlBinding& b = (*this)[action];
  switch (slot) {
    case Slot::Key: return ShownName(b.key);
    case Slot::AltKey: return ShownName(b.altKey);
    case Slot::Pad: return ShownName(b.pad);
  }
  // Reached only by a slot value outside the cases above, which then shows as "-".
  return ShownName(KeyCode::None);
}

// Gives one line per key or button that two or more actions share, such as "Up arrow: Up, Hop",
// and an empty string when there is no clash. Actions are listed in table order, so the first one
// named is the one Apply lets win.
std::string ControlBindings::Clashes() const {
  std::string text;
  auto report = [&](std::string_view what, auto usedBy) {
    std::vector<std::string_view> actions;
    for (size_t i = 0; i < kActions; ++i)
      if (usedBy(bindings_[i])) actions.push_back(Rows()[i].name);
    // One user or none is no clash.
    if (actions.size() < 2) return;
    if (!text.empty()) text += '\n';
    text += std::string(what) + ":";
    for (size_t i = 0; i < actions.size(); ++i) text += (i ? ", " : " ") + std::string(actions[i]);
  };
  for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k) {
    const auto key = static_cast<KeyCode>(k);
    // An action holding the same key in both slots counts once, so it does not clash with itself.
    report(ShownName(key), [key](const ControlBinding& b) { return b.key == key || b.altKey == key; });
  }
  for (int p = 0; p < static_cast<int>(PadButton::Count); ++p) {
    const auto pad = static_cast<PadButton>(p);
    report(ShownName(pad), [pad](const ControlBinding& b) { return b.pad == pad; });
  }
  return text;
}
