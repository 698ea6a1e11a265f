#pragma once
// What the game asks of the device beyond the screen, the keys and the pointer: whether it has a touch screen
// and which kinds of control the player has used in this run, a short buzz, and keeping the screen awake. The
// browser build does these through the page; elsewhere there is no buzz or wake lock to give, and the asks are
// dropped.

namespace Device {
// The device has a touch screen, or a finger has touched it in this run.
bool HasTouch();
// A keyboard's key, or a game controller's button, has been pressed in this run.
bool KeysUsed();
bool PadUsed();
// A short buzz of `milliseconds`, where the device can.
void Vibrate(int milliseconds);
// Keeps the screen on (while a level is played), or lets it sleep again.
void KeepAwake(bool on);
}  // namespace Device

// The entry point's side: a build whose device can do more installs its own (Device::SetBackend in
// engine/DeviceBackend.h). Calls come on the main thread.
class DeviceBackend {
 public:
  virtual ~DeviceBackend() = default;
  virtual bool HasTouch() const { return false; }
  virtual void Vibrate(int /*milliseconds*/) {}
  virtual void KeepAwake(bool /*on*/) {}
};
