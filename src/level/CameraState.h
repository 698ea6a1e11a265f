#pragma once
// What the chase camera is doing. The profile panel writes it too, to frame the ball or the sky.

enum class CameraState {
  Wait = 0,        // the menu view
  BallSelect = 1,  // close on the ball while a skin is chosen
  BackSelect = 2,  // wide on the sky while a background is chosen
  Start = 3,       // gliding behind a new ball; it steers once the glide ends
  Follow = 4,      // the normal chase
  ChangeView = 5,  // a faster glide after the look angle was turned
  End = 6,         // frozen at the end of a level
  Swing = 7,       // circling round to the front of a ball that has just finished
};
