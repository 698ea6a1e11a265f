#pragma once
// The size of the picture the game is shown in, in pixels (the window, or the headless frame).

namespace Screen {
int width();
int height();
// Set by the app when the window opens or is resized.
void SetSize(int width, int height);

// Screen pixels along each edge that the platform keeps for itself (a notch, a rounded corner, a gesture
// bar); none on a desktop.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;
};
Insets safeInsets();
// Negative insets count as none; insets that would leave no screen are refused.
bool SetSafeInsets(Insets insets);
}  // namespace Screen
