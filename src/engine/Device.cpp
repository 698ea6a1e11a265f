#include "platform/Device.h"

#include "engine/DeviceBackend.h"
#include "platform/Input.h"
#include "platform/WorldOwned.h"

namespace {
DeviceBackend none;
DeviceBackend* current = &none;
WorldOwned<bool> keysUsed;
WorldOwned<bool> padUsed;
}  // namespace

namespace engine {
DeviceBackend* SetDeviceBackend(DeviceBackend* backend) {
  DeviceBackend* previous = current == &none ? nullptr : current;
  current = backend ? backend : &none;
  return previous;
}
void MarkKeysUsed() { keysUsed = true; }
void MarkPadUsed() { padUsed = true; }
}  // namespace engine

namespace Device {
bool HasTouch() { return current->HasTouch() || Input::lastDevice() == InputDevice::Touch; }
bool KeysUsed() { return keysUsed; }
bool PadUsed() { return padUsed; }
void Vibrate(int milliseconds) { current->Vibrate(milliseconds); }
void KeepAwake(bool on) { current->KeepAwake(on); }
}  // namespace Device
