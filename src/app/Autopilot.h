#pragma once
// Plays the game on its own through input alone, the way a player would: it presses the widgets it sees by
// their object paths and drags the joystick. In the menu it presses play; in a level it steers along the
// track's centre line relative to the camera, slows before turns and gaps, hops at hop points and drives
// through the boosters on its way; on the win panel it presses next, on the lose panel it buys a life when it
// can and restarts otherwise; it takes the daily reward and the chest when they show and leaves through the
// end-of-game pop-up. One info line per won level: "Autopilot level N: won in S s, coins C, lives lost L", C
// being what the balance gained since the line before (the daily reward, the chest and bought lives included),
// so the lines add up to the balance of a fresh save. A lost ball is logged with where and why; a level lost
// three times over, or on which the ball stops getting further, is logged as an error and ends the run.

#include <string>

#include "engine/WidgetInput.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class GameObject;

namespace content {
class TrackPath;
}

namespace app {

class Autopilot {
 public:
  // Looks at what the screen shows and feeds this frame's input; call once per frame, before the frame runs.
  void Tick();
  // Levels won so far in this run.
  int LevelsWon() const { return levelsWon_; }
  // The autopilot has ended the run: the game is over, there is no next level, or a level cannot be won (lost
  // three times over with no life to buy, or the ball stuck); the last two are logged as errors.
  bool Stopped() const { return stopped_; }

 private:
  // Menu: waiting to play; Playing: on the track; Lost: the lose panel is up; Won: the level is won and its
  // line waits for the payout to land.
  enum class Phase { Menu, Playing, Lost, Won };
  // Presses the first shown, usable button of the screens laid over the game; true when one was pressed.
  bool PressOverlayButton();
  void StartLevel(int level);
  // Counts the lives lost and notices a lost ball; returns the live ball, or none between two balls.
  GameObject* TrackBall(const content::TrackPath* path);
  void Steer(const content::TrackPath& path, GameObject& ball);
  // Holds the stick so the ball is pushed along `push` (world, on the ground plane, at most 1 long), turned
  // into the camera's view as a player's thumb would.
  void Push(Vec3 push);
  // Logs the won level's line; the coins are what the balance gained since the previous line, so the lines
  // add up to the balance.
  void WriteLevelLine();
  // Says where and why the ball was lost, so a level that cannot be won can be mended.
  void ReportLoss(const content::TrackPath& path, Vec3 lostAt);
  void ReleaseHop();
  // Ends the run: nothing more to play.
  void Stop();

  engine::JoystickDrag joystick_;
  Phase phase_ = Phase::Menu;
  bool stopped_ = false;
  // Widgets need a frame to react to a press; the next press waits for this game time.
  double nextPressAt_ = 0;
  // When "next" was first pressed on the win panel; negative before.
  double nextPressedAt_ = -1;
  // The level being played: its number, when the run began, how long the won run took, the lives lost on
  // it (over restarts too) and how often it was restarted with no life left.
  int level_ = 0;
  double levelStart_ = 0;
  double wonIn_ = 0;
  int livesLost_ = 0;
  int restarts_ = 0;
  int levelsWon_ = 0;
  int lives_ = 0;
  long coinsLogged_ = 0;
  // Where and why the last ball of this level was lost.
  std::string lastLossPiece_;
  std::string lastLossCause_;
  // The ball being steered and where it was last seen; the nearest centre-line point, kept from frame to
  // frame (searched near the last one while the same ball rolls).
  Ref<GameObject> ball_;
  Vec3 lastBallPosition_{};
  size_t pathIndex_ = 0;
  bool localSearch_ = false;
  // The furthest point this ball has reached and when it last got further; a ball that stops getting further
  // is stuck.
  size_t furthestIndex_ = 0;
  double lastHeadwayAt_ = 0;
  bool headwayStarted_ = false;
  bool hopHeld_ = false;
};

}  // namespace app
