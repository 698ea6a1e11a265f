#pragma once
// The autopilot's hands on the track: it steers the ball along the track path's centre line relative to the
// camera, slows before turns and gaps, hops at hop points and drives through the boosters on its way. It meets
// the hazards the level builder noted on the path as a player who sees them coming would: it times its pass
// of spiked walls and takes the free lane, takes a shield before planks and a shield or growth before
// turnstiles (pressing the HUD's shield button when it holds one and the booster on the way was missed, and
// letting a running shield count end before it takes the next shield), eases off on jumpers and keeps slow
// and central on rails. A ball held up on the track by something loose or low (a broken plank's boards) hops
// over it.
//
// The pilots share the same judgement. The expert sees the whole track and holds the stick exactly, at once. The
// two newcomers play like a person on a first try: they see only what the screen shows (the track up to kSight
// ahead, nothing behind the camera), their hands act a reaction time late, and they do not keep to the centre
// line exactly but wander a little either side of it, as a person does, drawn from the seed. One steers with
// the arrow keys alone, each key down or up, holding each decision for a while (KeyHands); the other drags the
// joystick with an unsteady thumb (ThumbHands).

#include <cstdint>
#include <string>
#include <vector>

#include "app/KeyHands.h"
#include "app/Pilot.h"
#include "app/PilotRandom.h"
#include "app/ThumbHands.h"
#include "content/TrackPath.h"
#include "engine/WidgetInput.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class BallController;
class GameObject;

namespace app {

class TrackSteering {
 public:
  // How far ahead of the ball a newcomer sees the track.
  static constexpr float kSight = 25.0f;

  // A newcomer's wander and its hands follow `seed`; the expert takes no draws.
  TrackSteering(Pilot pilot, uint64_t seed);

  // A level starts: the ball is looked for along the whole line again.
  void NewLevel();
  // The ball steered so far is gone: the next one starts back at a checkpoint.
  void BallGone() { onTrack_ = false; }
  // Whether a ball is being steered along the line (so a missing one was lost).
  bool OnTrack() const { return onTrack_; }
  // The centre-line point the ball was nearest when last steered, and where it was.
  size_t PathIndex() const { return pathIndex_; }
  Vec3 LastBallPosition() const { return lastBallPosition_; }

  // Feeds this frame's stick, keys and hop for `ball` on `path`. A shield from the HUD is pressed only once
  // game time reaches `nextPressAt`, which is then moved on as any press moves it.
  void Steer(content::TrackPath& path, GameObject& ball, double& nextPressAt);
  // Takes the hands off the stick and the keys.
  void LetGo();

  // The piece nearest `at`: a hazard close by before any plain platform, by name and place.
  std::string NearestPiece(const content::TrackPath& path, Vec3 at) const;

 private:
  // A hazard as noted on the path, with a moving wall's ends as first seen.
  struct Hazard : content::TrackHazard {
    Vec3 from{}, to{};
  };
  // What the steering asks for this frame: where to head, how fast, and how far the next hop is.
  struct Drive {
    Vec3 toAim{};
    float speed = 0;
    float hopDistance = 0;
  };

  // Takes the path's hazards once per level.
  void ReadHazards(content::TrackPath& path);
  // Notes when the HUD's shield countdown starts, so the autopilot knows when it will end.
  void WatchShieldCount();
  // Follows the centre line, `wander` (-1..1) of a share of its safe half-width to its right: aim ahead, slow
  // before bends, gaps, narrow stretches and the finish.
  Drive FollowLine(const content::TrackPath& path, Vec3 at, float speed, float wander) const;
  // Whether the pilot can see `p` at all: the expert sees everything, a newcomer what is in front of the
  // camera and within kSight of the ball at `ball`.
  bool Sees(Vec3 p, Vec3 ball) const;
  // A newcomer rather than the expert: late, short-sighted and never quite on the line.
  bool Person() const { return pilot_ != Pilot::Expert; }
  // Moves a newcomer's wander on toward a new side every few seconds.
  void Wander(double now);
  // Bends `drive` round the hazards close ahead; true when a shield would help now and none runs.
  bool MeetHazards(const content::TrackPath& path, GameObject& ball, Vec3 at, Vec3 velocity, Drive& drive) const;
  // Keeps to the centre line past a wall while the wall stays clear of it; otherwise heads for the lane
  // beside the wall that is open when the ball gets there, or waits for one to open (false then).
  bool PassWall(const Hazard& wall, Vec3 lineAtWall, Vec3 at, Vec3 velocity, Drive& drive) const;
  // Steers so the ball is pushed along `push` (world, on the ground plane; the stick's reach is 1), turned into the
  // camera's view as a player's thumb or fingers would, and hops when `hop` says: the expert on the stick, the
  // newcomers on the keys or with a thumb.
  void Act(Vec3 push, bool hop);
  // Whether the ball, sent along `aim` as `drive` asks, has been held up on the ground long enough to hop over
  // what holds it (then the wait starts afresh).
  bool Blocked(const BallController* control, const Drive& drive, Vec3 aim, Vec3 velocity, double now);
  // Stops the ball short of what lies `ahead` along `forward` and keeps it there.
  static void HoldBack(float ahead, Vec3 forward, Drive& drive);
  void ReleaseHop();

  Pilot pilot_;
  PilotRandom random_;
  KeyHands hands_;
  ThumbHands thumb_;
  // A newcomer's offset from the centre line (-1..1), where it is heading and when it picks a new side.
  float wander_ = 0;
  float wanderTo_ = 0;
  double wanderAt_ = 0;
  engine::JoystickDrag joystick_;
  bool hopHeld_ = false;
  // The nearest centre-line point, kept from frame to frame (searched near the last one while the same ball
  // rolls), and where the ball was last seen.
  size_t pathIndex_ = 0;
  bool onTrack_ = false;
  Vec3 lastBallPosition_{};
  // The hazards of the path they were read from, and how far along its centre line each point lies.
  std::vector<Hazard> hazards_;
  std::vector<float> pathAlong_;
  Ref<content::TrackPath> hazardsOf_;
  // Whether the HUD's shield countdown ran last frame, and when the last one started will end.
  bool shieldCounting_ = false;
  double shieldCountEnds_ = 0;
  // Since when a shield has been wanted without a break; negative when it is not.
  double shieldWantedAt_ = -1;
  // Since when the ball has been held up (see Blocked); negative when it rolls on.
  double blockedSince_ = -1;
};

}  // namespace app
