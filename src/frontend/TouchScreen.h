#pragma once
// Whether the machine has a touch screen, as the window's video layer knows it (once the window is open).

namespace frontend {
bool HasTouchScreen();
}  // namespace frontend
