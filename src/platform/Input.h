#pragma once
// The keyboard and the primary pointer as the game reads them. Everything here is latched once per frame
// (before the frame's Update steps), so every component sees the same state during a frame, and a press and
// release that both happened between two frames still give one frame of "went down" and then one of "went up".
//
// Axes: "Horizontal" (D and Right arrow positive, A and Left arrow negative) and "Vertical" (W and Up arrow
// positive, S and Down arrow negative). GetAxis eases toward the keys at 3 units a second and back to 0 at
// 3 units a second once they are let go, and jumps to 0 first when the direction reverses, the way arcade
// players expect from keyboard steering; GetAxisRaw is the keys' plain -1, 0 or 1.
//
// Pointer positions are in SCREEN pixels with the origin at the bottom-left corner (y up).

#include <string_view>

#include "platform/Math.h"

enum class KeyCode {
  None,
  Space, Return, Escape, Tab, Backspace,
  LeftArrow, RightArrow, UpArrow, DownArrow,
  LeftShift, RightShift, LeftControl, RightControl,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count
};

// "Space", "LeftArrow", "A", "Alpha1", "F3"...
std::string_view Name(KeyCode key);
// The key with this name, ignoring case; None for an unknown name.
KeyCode KeyFromName(std::string_view name);

// Game controller buttons in the layout-neutral names of the pad layer: South is A on an Xbox pad and cross on a
// PlayStation one. The numbers follow the pad layer's own and are never renumbered.
enum class PadButton {
  South, East, West, North, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
  DpadUp, DpadDown, DpadLeft, DpadRight,
  Count,
  None = Count
};

// "South", "DpadUp"...; "None" for None.
std::string_view Name(PadButton button);
// The button with this name, ignoring case; None for an unknown name.
PadButton PadButtonFromName(std::string_view name);

// What the player last pressed with: a key, the mouse, or a finger on a touch screen.
enum class InputDevice { Keyboard, Mouse, Touch };

namespace Input {
// Smoothed axis value in -1..1; 0 (with a warning the first time) for an axis that does not exist.
float GetAxis(std::string_view axis);
float GetAxisRaw(std::string_view axis);
// Held this frame.
bool GetKey(KeyCode key);
// Went down, or up, this frame.
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);
// Button 0 is the primary button (the left mouse button, or a touch); 1 right, 2 middle.
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
// The pointer's latched position (x, y, 0) in screen pixels, origin bottom-left.
Vec3 mousePosition();
// The device of the latest key or button press; Keyboard before any press.
InputDevice lastDevice();
int screenWidth();
int screenHeight();

// The key or pad button the player pressed this frame as the device gave it, before the bindings below turned
// it into the key the game reads (None when nothing went down). What a page that rebinds keys listens to.
KeyCode PressedDeviceKey();
PadButton PressedPadButton();

// The player's bindings: which key the game reads when each device key or pad button is pressed (None:
// nothing). Until set, every key is itself and the south pad button is Space.
struct KeyRoutes {
  KeyCode keys[static_cast<int>(KeyCode::Count)];
  KeyCode pad[static_cast<int>(PadButton::Count)];
};
void SetKeyRoutes(const KeyRoutes& routes);
}  // namespace Input
