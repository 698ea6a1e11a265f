#pragma once
// How the ball steers. Stored in settings: append, never renumber.

enum class AddType {
  Force = 0,    // push along the input direction
  Torque = 1,   // spin the ball toward it
  Forward = 2,  // turn the ball, then push along its own forward axis
};
