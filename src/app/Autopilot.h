#pragma once
// Plays the game on its own through input alone, the way a player would: it presses the widgets it sees by their
// object paths and drags the joystick. In the menu it presses play; in a level it steers along the track's
// centre line relative to the camera, slows before turns and gaps, hops at hop points and drives through the
// boosters on its way; on the win panel it presses next, on the lose panel it buys a life when it can and
// restarts otherwise; it takes the daily reward and the chest when they show and leaves through the end-of-game
// pop-up. It knows the hazards a player sees coming: it times its pass of spiked walls and takes the free lane,
// takes a shield before planks and a shield or growth before turnstiles (pressing the HUD's shield button when
// it holds one and the booster on the way was missed, and letting a running shield count end before it takes the
// next shield), eases off on jumpers and keeps slow and central on rails. One info line per won level:
// "Autopilot level N: won in S s, coins C, lives lost L", C being what the balance gained since the line before
// (the daily reward, the chest and bought lives included), so the lines add up to the balance of a fresh save. A
// lost ball is logged with where (the piece nearest) and why; on the lose panel it buys a few lives at most and
// then restarts the level (which lays every pick-up out again); a level lost three times over, or on which the
// ball stops getting further, is logged as an error and ends the run.
//
// Two pilots share the same judgement. The expert sees the whole track and holds the stick exactly, at once. The
// newcomer plays like a person on a first try: it sees only what the screen shows (the track up to kSight ahead,
// nothing behind the camera), steers with the arrow keys alone (each key down or up), and its hands act a
// reaction time late and hold each decision for a while (KeyHands); it does not keep to the centre line
// exactly but wanders a little either side of it, as a person does, drawn from its seed.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "app/KeyHands.h"
#include "engine/WidgetInput.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class GameObject;

namespace content {
class TrackPath;
}

namespace app {

enum class Pilot { Expert, Newcomer };

class Autopilot {
 public:
  // How far ahead of the ball the newcomer sees the track.
  static constexpr float kSight = 25.0f;

  Autopilot() : Autopilot(Pilot::Expert, 1) {}
  // The newcomer's wander and the beat of its hands follow `seed`; the expert takes no draws.
  Autopilot(Pilot pilot, uint64_t seed);
  // Looks at what the screen shows and feeds this frame's input; call once per frame, before the frame runs.
  void Tick();
  // Levels won so far in this run.
  int LevelsWon() const { return levelsWon_; }
  // The level being played (or won last), the balls lost on it so far and how often it was restarted.
  int Level() const { return level_; }
  int LivesLost() const { return livesLost_; }
  int Restarts() const { return restarts_; }
  // The autopilot has ended the run: the game is over, there is no next level, or a level cannot be won (lost
  // three times over with no life to buy, or the ball stuck); the last two are logged as errors.
  bool Stopped() const { return stopped_; }

 private:
  // A piece of track that asks for more than following the line, as the track root holds it.
  struct Hazard {
    enum class Kind { Wall, Plank, Turnstile, Jumper, Rails, ShieldBooster };
    Kind kind;
    Ref<GameObject> object;
    // The centre-line point nearest the piece, to tell which stretch of track it belongs to.
    size_t pathIndex = 0;
    // Half its extent along the track, and the way the track runs there (on the ground plane).
    float reach = 0;
    Vec3 forward{};
    // Walls only: the ends of its travel, the track's centre under it and the track's half-width, and the
    // wall's own half-width.
    Vec3 from{}, to{};
    Vec3 centre{};
    float trackHalfWidth = 0;
    float wallHalfWidth = 0;
  };
  // What the steering asks for this frame: where to head, how fast, and how far the next hop is.
  struct Drive {
    Vec3 toAim{};
    float speed = 0;
    float hopDistance = 0;
  };

  // Menu: waiting to play; Playing: on the track; Lost: the lose panel is up; Won: the level is won and its
  // line waits for the payout to land.
  enum class Phase { Menu, Playing, Lost, Won };
  // Presses the first shown, usable button of the screens laid over the game; true when one was pressed.
  bool PressOverlayButton();
  void StartLevel(int level);
  // Counts the lives lost and notices a lost ball; returns the live ball, or none between two balls.
  GameObject* TrackBall(const content::TrackPath* path);
  void Steer(content::TrackPath& path, GameObject& ball);
  // Notes when the HUD's shield countdown starts, so the autopilot knows when it will end.
  void WatchShieldCount();
  // Lists the hazards of the track once per level.
  void FindHazards(content::TrackPath& path);
  // Follows the centre line, `wander` (-1..1) of a share of its safe half-width to its right: aim ahead, slow
  // before bends, gaps, narrow stretches and the finish.
  Drive FollowLine(const content::TrackPath& path, Vec3 at, float speed, float wander) const;
  // Whether the pilot can see `p` at all: the expert sees everything, the newcomer what is in front of the
  // camera and within kSight of the ball at `ball`.
  bool Sees(Vec3 p, Vec3 ball) const;
  // Moves the newcomer's wander on toward a new side every few seconds.
  void Wander(double now);
  // Bends `drive` round the hazards close ahead; true when a shield would help now and none runs.
  bool MeetHazards(const content::TrackPath& path, GameObject& ball, Vec3 at, Vec3 velocity,
                   Drive& drive) const;
  // Keeps to the centre line past a wall while the wall stays clear of it; otherwise heads for the lane
  // beside the wall that is open when the ball gets there, or waits for one to open (false then).
  bool PassWall(const Hazard& wall, Vec3 lineAtWall, Vec3 at, Vec3 velocity, Drive& drive) const;
  // Steers so the ball is pushed along `push` (world, on the ground plane; the stick's reach is 1), turned into the
  // camera's view as a player's thumb or fingers would, and hops when `hop` says: the expert on the stick, the
  // newcomer on the keys.
  void Act(Vec3 push, bool hop);
  // Takes the hands off the stick and the keys.
  void LetGo();
  // Logs the won level's line; the coins are what the balance gained since the previous line, so the lines
  // add up to the balance.
  void WriteLevelLine();
  // Stops the ball short of what lies `ahead` along `forward` and keeps it there.
  static void HoldBack(float ahead, Vec3 forward, Drive& drive);
  // The piece nearest `at`: a hazard close by before any plain platform, by name and place.
  std::string NearestPiece(const content::TrackPath& path, Vec3 at) const;
  // Says where and why the ball was lost, so a level that cannot be won can be mended.
  void ReportLoss(const content::TrackPath& path, Vec3 lostAt);
  void ReleaseHop();
  // Ends the run: nothing more to play.
  void Stop();

  Pilot pilot_;
  std::mt19937 random_;
  KeyHands hands_;
  // The newcomer's offset from the centre line (-1..1), where it is heading and when it picks a new side.
  float wander_ = 0;
  float wanderTo_ = 0;
  double wanderAt_ = 0;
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
  // Lives bought on the lose panel since the level was last started afresh.
  int livesBought_ = 0;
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
  // The hazards of the track they were found on, and how far along its centre line each point lies.
  std::vector<Hazard> hazards_;
  std::vector<float> pathAlong_;
  Ref<content::TrackPath> hazardsOf_;
  // Whether the HUD's shield countdown ran last frame, and when the last one started will end.
  bool shieldCounting_ = false;
  double shieldCountEnds_ = 0;
};

}  // namespace app
