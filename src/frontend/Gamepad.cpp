/*
 * Turns controller buttons into key presses and the left stick into a held drag. After Open,
 * Handle takes SDL events and only records raw stick readings; Apply then turns the latest
 * readings into a drag or releases it. The controllers share one pair of readings, so the last one
 * to report an axis sets it. Close undoes Open, which can then be called again.
 */
#include "frontend/Gamepad.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/Log.h"

namespace frontend {

// Handle casts SDL's button number straight to PadButton; this stops the build if the two
// numberings part at either checked button.
static_assert(SDL_CONTROLLER_BUTTON_A == static_cast<int>(PadButton::South) &&
              SDL_CONTROLLER_BUTTON_DPAD_RIGHT == static_cast<int>(PadButton::DpadRight));

Gamepad::~Gamepad() { Close(); }

bool Gamepad::Open() {
  if (started_) return true;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Log::Warning("No game controller support: {0}", std::string(SDL_GetError()));
    return false;
  }
  started_ = true;
  // Plugged-in controllers also arrive as "added" events; Add ignores one it already holds.
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_IsGameController(i)) Add(i);
  return true;
}

void Gamepad::Close() {
  if (!started_) return;
  // Lets go of the drag first, since Apply does nothing once started_ is false.
  drag_.Release();
  for (auto*& c : controllers_)
    if (c) SDL_GameControllerClose(std::exchange(c, nullptr));
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  started_ = false;
  rawX_ = rawY_ = 0;
  stick_ = {};
}

void Gamepad::Add(int deviceIndex) {
  // Device indices shift as controllers come and go, while an instance id stays with one
  // connection, so duplicates are found by id.
  SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  for (auto* c : controllers_)
    if (c && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == id) return;
  auto free = std::find(controllers_.begin(), controllers_.end(), nullptr);
  if (free == controllers_.end()) {
    Log::Warning("More than {0} game controllers: the new one is ignored", controllers_.size());
    return;
  }
  *free = SDL_GameControllerOpen(deviceIndex);
  // A failed open leaves null in the slot, so it remains free for the next controller.
  if (!*free) {
    Log::Warning("Game controller {0} cannot be opened: {1}", deviceIndex, std::string(SDL_GetError()));
    return;
  }
  const char* name = SDL_GameControllerName(*free);
  Log::Info("Game controller connected: {0}", std::string(name ? name : "unnamed"));
}

void Gamepad::Remove(int instanceId) {
  for (auto*& c : controllers_)
    if (c && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == instanceId) {
      SDL_GameControllerClose(std::exchange(c, nullptr));
      Log::Info("Game controller disconnected");
      // A stick held when the controller went away must not keep steering.
      rawX_ = rawY_ = 0;
    }
}

KeyCode Gamepad::Handle(const SDL_Event& e) {
  if (!started_) return KeyCode::None;
  switch (e.type) {
    // SDL puts a device index in the added event but an instance id in the removed one, though
    // both are called which.
    case SDL_CONTROLLERDEVICEADDED: Add(e.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: Remove(e.cdevice.which); break;
    case SDL_CONTROLLERAXISMOTION:
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) rawX_ = e.caxis.value;
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) rawY_ = e.caxis.value;
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      // The game's button names follow SDL's numbering.
      if (e.cbutton.button >= static_cast<int>(PadButton::Count)) break;
      const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
      // Releases are passed on as well, but only a press returns its key to the caller.
      const KeyCode key = engine::InputFeed::PadPress(static_cast<PadButton>(e.cbutton.button), down);
      return down ? key : KeyCode::None;
    }
    default: break;
  }
  return KeyCode::None;
}

void Gamepad::Apply() {
  if (!started_) return;
  stick_ = StickValue(rawX_, rawY_);
  if (stick_ == Vec2{}) drag_.Release();
  else drag_.Hold(stick_);
}

Vec2 Gamepad::StickValue(int rawX, int rawY) {
  // -32768 / 32767 falls just below -1, hence the clamp. SDL counts down as positive, so y is
  // negated to point up.
  Vec2 v{std::clamp(static_cast<float>(rawX) / 32767.0f, -1.0f, 1.0f),
         -std::clamp(static_cast<float>(rawY) / 32767.0f, -1.0f, 1.0f)};
  const float length = v.Magnitude();
  if (length <= kDeadZone) return {};
  // Rescales what lies beyond the dead zone so the output grows from 0 without a jump: with a dead
  // zone of 0.2, length 0.6 becomes 0.5. Diagonals can be longer than 1 and are capped.
  const float stretched = std::min((length - kDeadZone) / (1 - kDeadZone), 1.0f);
  return v * (stretched / length);
}

}  // namespace frontend
