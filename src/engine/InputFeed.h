#pragma once
// Where the app hands raw input to the game: the window's events, or a headless script. Events are queued and
// take effect at the next frame's input latch, in the order they were fed. Pointer positions are screen
// pixels with the origin at the bottom-left (a window whose y grows downward flips it before feeding).

#include "platform/Input.h"

namespace engine::InputFeed {
void KeyDown(KeyCode key);
void KeyUp(KeyCode key);
// A keyboard key or a pad button as the player pressed it, fed as the key the player's bindings make it.
// Returns that key: None when the press does nothing in the game.
KeyCode DeviceKey(KeyCode key, bool down);
KeyCode PadPress(PadButton button, bool down);
// `touch`: the pointer is a finger on a touch screen rather than the mouse.
void PointerDown(float x, float y, int button = 0, bool touch = false);
void PointerMove(float x, float y, bool touch = false);
void PointerUp(float x, float y, int button = 0, bool touch = false);
// The picture's size in pixels; the canvases scale to it.
void SetScreenSize(int width, int height);
}  // namespace engine::InputFeed
