#pragma once
// What a bot sees of the track from the ball, as far as its sight reaches: the centre line ahead (where solid
// track lies under it and how wide it is) and the things on and along it, nearest first. Everything is read
// from what the level builder recorded on the track path and from the scene's own objects (where a wall is
// now, whether a coin was taken), never worked out again from the level. Positions are in the camera's
// frame: x to the right, y up, z forward from the ball.
//
// The things of a level are gathered once, when its track appears; each answer then only measures them.

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/GameObject.h"
#include "app/AnswerText.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class Booster;
class CoinLogic;
class PickUpItem;
class SpikeWall;

namespace content {
class TrackPath;
}

namespace app {

class TrackSight {
 public:
  static constexpr float kDefaultDistance = 25;
  static constexpr float kMaxDistance = 60;

  // How far the ball sees, in units (1 to kMaxDistance).
  void SetDistance(float units) { distance_ = units; }
  float distance() const { return distance_; }

  // The centre line from the point nearest the ball, a point every two units up to the sight distance:
  // {"pos", "ground", "halfWidth"} each, written as elements of the array open in `out`.
  void Ahead(Vec3 ball, float lookAngle, AnswerText& out) const;
  // Every thing within sight, nearest first: {"kind", "pos", "size"} and, for some kinds, more.
  void Objects(Vec3 ball, float lookAngle, AnswerText& out);

 private:
  enum class Kind : uint8_t {
    Gap, SpikeWall, Plank, Turnstile, Jumper, Rails, Narrow, Coin, Booster, Life, Checkpoint, Finish
  };
  struct Thing {
    Kind kind;
    // Where it lies when nothing moves it, and its extent: across the track, up, along it.
    Vec3 pos;
    Vec3 size;
    // Read live: where a wall is and which way it slides, a turnstile's door, whether a pick-up is still there.
    Ref<GameObject> object;
    Ref<::SpikeWall> wall;
    Ref<GameObject> door;
    Ref<CoinLogic> coin;
    Ref<::Booster> booster;
    Ref<PickUpItem> item;
  };

  // Gathers the things of the running level's track when it is not the one gathered last.
  void Gather();
  void GatherPath(const content::TrackPath& path);
  void GatherPickUps(GameObject& track);
  // Whether the thing is there to be seen, and where it is now.
  static bool Present(const Thing& thing);
  static Vec3 Where(const Thing& thing);
  static void Describe(const Thing& thing, Vec3 ball, float c, float s, AnswerText& out);

  float distance_ = kDefaultDistance;
  Ref<GameObject> track_;
  std::vector<Thing> things_;
  // Distance and index of the things within sight, kept between answers so an answer allocates none of it.
  std::vector<std::pair<float, size_t>> near_;
};

}  // namespace app
