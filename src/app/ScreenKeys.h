#pragma once
// What the window's focus and Esc key mean to the game, as on a phone: going to the background during play
// pauses through the pause menu; Esc pauses during play and closes the open pop-up anywhere else. The screens
// that end a level (the win and lose panels, the chest, the end-of-game pop-up) are answered only through
// their own buttons: Esc leaves them as they are.

namespace app {

// The window lost the focus.
void PauseForBackground();
// Esc went down.
void HandleEscape();

}  // namespace app
