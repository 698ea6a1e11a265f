#pragma once
// What the autopilot sees of the screens laid over the game, and the button a player would press on the topmost
// one: the end-of-game pop-up's exit, the daily reward and the chest when they show, next on the win panel, buy
// a life or restart on the lose panel, resume on the pause menu, continue a run left behind, and play in the
// menu.

class GameObject;

namespace app {

class AutopilotScreens {
 public:
  // Screens animate in and their buttons need a frame to take a press; presses are spaced by this much.
  static constexpr double kPressPause = 0.5;

  // What the topmost screen asks for, in the order they are answered.
  enum class Answer { None, GameOver, Reward, Next, BuyLife, Restart, Resume, Continue, Play };
  struct Shown {
    Answer answer = Answer::None;
    GameObject* button = nullptr;
  };

  // The button to press now: a pop-up or reward on top of a panel before the panel under it; the lose panel's
  // buy button only when `mayBuyLife`, the menu's play button only when no level is `playing`.
  static Shown Topmost(bool mayBuyLife, bool playing);
  // The object at `path` when it is active: asked every frame, so kept between frames until the scene's shape
  // changes (engine::PathLookup).
  static GameObject* Find(const char* path);
  // The button at `path` when it is shown and takes a press; none otherwise.
  static GameObject* ShownButton(const char* path);
  // Taps the button as a finger would; false when it has no rectangle to tap.
  static bool Press(GameObject& button);
};

}  // namespace app
