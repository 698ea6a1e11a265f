#pragma once
// Plays the game on its own through input alone, the way a player would: it presses the widgets it sees by their
// object paths and drags the joystick. Three parts: the screens (AutopilotScreens: which button a player would
// press on the screen on top), the steering along the track path (TrackSteering) and the run report
// (RunReport). This class holds the run together: in the menu it presses play; in a level it steers; on the
// win panel it presses next, on the lose panel it buys a few lives at most and then restarts the level (which
// lays every pick-up out again); it takes the daily reward and the chest when they show and leaves through the
// end-of-game pop-up. A level lost three times over, or on which the ball stops getting further, ends the run.

#include <cstdint>

#include "app/RunReport.h"
#include "app/TrackSteering.h"
#include "platform/Ref.h"

class GameObject;

namespace app {

class Autopilot {
 public:
  // How far ahead of the ball a newcomer sees the track.
  static constexpr float kSight = TrackSteering::kSight;

  Autopilot() : Autopilot(Pilot::Expert, 1) {}
  // A newcomer's wander and its hands follow `seed`; the expert takes no draws.
  Autopilot(Pilot pilot, uint64_t seed);
  // Looks at what the screen shows and feeds this frame's input; call once per frame, before the frame runs.
  void Tick();
  // Plays one level only: once it is won and the menu is back, the run ends (a script chose the level).
  void PlayOneLevel() { oneLevel_ = true; }
  // Levels won so far in this run.
  int LevelsWon() const { return report_.LevelsWon(); }
  // The level being played (or won last), the balls lost on it so far and how often it was restarted.
  int Level() const { return report_.Level(); }
  int LivesLost() const { return report_.LivesLost(); }
  int Restarts() const { return report_.Restarts(); }
  // How often the lose panel came up on the level being played (buying a life or restarting after it).
  int LosePanels() const { return losePanels_; }
  // The autopilot has ended the run: the game is over, there is no next level, or a level cannot be won (lost
  // three times over with no life to buy, or the ball stuck); the last two are logged as errors.
  bool Stopped() const { return stopped_; }

 private:
  // Menu: waiting to play; Playing: on the track; Lost: the lose panel is up; Won: the level is won and its
  // line waits for the payout to land.
  enum class Phase { Menu, Playing, Lost, Won };
  bool oneLevel_ = false;
  // Presses the first shown, usable button of the screens laid over the game; true when one was pressed.
  bool PressOverlayButton();
  void StartLevel(int level);
  // Notices a lost ball; returns the live ball, or none between two balls.
  GameObject* TrackBall(const content::TrackPath* path);
  // Ends the run: nothing more to play.
  void Stop();

  TrackSteering steering_;
  RunReport report_;
  Phase phase_ = Phase::Menu;
  bool stopped_ = false;
  // Widgets need a frame to react to a press; the next press waits for this game time.
  double nextPressAt_ = 0;
  // When "next" was first pressed on the win panel; negative before.
  double nextPressedAt_ = -1;
  // Lives bought on the lose panel since the level was last started afresh.
  int livesBought_ = 0;
  int losePanels_ = 0;
  // The ball being steered.
  Ref<GameObject> ball_;
};

}  // namespace app
