#pragma once
// The size of the picture the game is shown in, in pixels (the window, or the headless frame).

namespace Screen {
int width();
int height();
// Set by the app when the window opens or is resized.
void SetSize(int width, int height);
}  // namespace Screen
