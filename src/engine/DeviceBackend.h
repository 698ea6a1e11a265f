#pragma once
// Where Device's asks go: the browser's entry point installs the page's side; without one, the device has no
// touch screen of its own to report and no buzz or wake lock.

#include "platform/Device.h"

namespace engine {
// `backend` outlives its use (nullptr: back to none); returns the previous one.
DeviceBackend* SetDeviceBackend(DeviceBackend* backend);
// Input from the devices marks what the player has used (InputFeed's device keys and pad presses).
void MarkKeysUsed();
void MarkPadUsed();
}  // namespace engine
