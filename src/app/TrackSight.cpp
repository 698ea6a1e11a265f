/*
 * Answers two questions about the track around the ball: how the centre line runs ahead, and which
 * things lie within sight. Ahead keeps no state and reads the current track path afresh at each
 * call. Objects works from a cached list: Gather rebuilds it only when the track changes, first
 * from the path's points and hazards, then from the pick-up components under the track. Each
 * answer then filters that list with Present, measures with Where, sorts by distance and writes
 * with Describe. Both answers turn offsets from the ball by the look angle, so their positions
 * share one frame.
 */
#include "app/TrackSight.h"

#include <algorithm>
#include <cmath>

#include "boosters/Booster.h"
#include "boosters/CoinLogic.h"
#include "boosters/PickUpItem.h"
#include "content/Prefabs.h"
#include "content/TrackPath.h"
#include "level/SpikeWall.h"
#include "platform/Collider.h"
#include "platform/Time.h"
#include "profile/BoosterKinds.h"

namespace app {
namespace {

using content::TrackHazard;
using content::TrackPoint;

// `ahead` has a point this far apart along the line.
constexpr float kAheadSpacing = 2.0f;
// The line runs at the height of a ball's centre; things on the track are shown where they stand on it.
constexpr float kLineHeight = content::prefabs::kBallRadius;

// Describe indexes this by the numeric value of Kind, so the names must stay in the enum's order,
// and a new kind needs its name at the same place.
const char* const kKindNames[] = {"gap",   "spike_wall", "plank",   "turnstile", "jumper",     "rails",
                                  "narrow", "coin",      "booster", "life",      "checkpoint", "finish"};

// `w` (from the ball) into the camera's frame, turned by the view's heading (cosine c, sine s).
Vec3 InView(Vec3 w, float c, float s) { return {w.x * c - w.z * s, w.y, w.x * s + w.z * c}; }

// The track's half-width around the line: the line records how far the ball's centre may stray.
float TrackHalfWidth(const TrackPoint& p) { return p.width + content::prefabs::kBallRadius; }

Vec3 Surface(Vec3 onLine) { return onLine - Vec3::Up() * kLineHeight; }

}  // namespace

// Projects the ball onto the line, then walks forward from there in even steps. With no path, or
// fewer than two points, nothing is written and the caller's array gets no elements.
void TrackSight::Ahead(Vec3 ball, float lookAngle, AnswerText& out) const {
  const content::TrackPath* path = content::TrackPath::Current();
  if (!path || path->points.size() < 2) return;
  const auto& p = path->points;
  // Where the ball is along the centre line: the nearest point of its nearest segment.
  size_t segment = 0;
  float along = 0, best = INFINITY;
  for (size_t i = 0; i + 1 < p.size(); ++i) {
    const Vec3 d = p[i + 1].position - p[i].position;
    const float length = d.Magnitude();
    // The clamp keeps the nearest point inside the segment, and a segment of no length counts as
    // its start point, which avoids dividing by zero.
    const float t = length > 1e-6f ? Mathf::Clamp(Vec3::Dot(ball - p[i].position, d) / (length * length), 0.0f, 1.0f) : 0;
    const float distance = (p[i].position + d * t - ball).SqrMagnitude();
    if (distance < best) {
      best = distance;
      segment = i;
      along = t * length;
    }
  }
  // At a look angle of 90 degrees c is 0 and s is 1, so an offset along world +x comes out as +z,
  // straight ahead.
  const float rad = lookAngle * Mathf::Deg2Rad, c = std::cos(rad), s = std::sin(rad);
  // The small addition keeps a rounding error from losing the last point. A distance of 25 gives
  // 12 points, at 2 to 24 units.
  const int count = static_cast<int>(distance_ / kAheadSpacing + 1e-4f);
  // `walked` is how far point i lies ahead of the ball along the line, so it starts negative. With
  // the ball 1.5 into a segment 5 long, the point wanted at 2 lies 2 + 1.5 = 3.5 from the
  // segment's start.
  float walked = -along;
  size_t i = segment;
  for (int k = 1; k <= count; ++k) {
    const float want = kAheadSpacing * static_cast<float>(k);
    // Segments that end short of the wanted distance are stepped over, those of no length among
    // them, so the direction taken below has a length. At the end of the line i stays on the last
    // point, and the remaining samples repeat it.
    while (i + 1 < p.size() && walked + (p[i + 1].position - p[i].position).Magnitude() < want) {
      walked += (p[i + 1].position - p[i].position).Magnitude();
      ++i;
    }
    Vec3 at = p[i].position;
    bool ground = true;
    float half = TrackHalfWidth(p[i]);
    if (i + 1 < p.size()) {
      const Vec3 d = p[i + 1].position - p[i].position;
      at += d.Normalized() * (want - walked);
      // A gap's segment starts at its near edge and ends at its far one; each point records the width of
      // the segment that reaches it.
      ground = !(p[i].flags & TrackPoint::Hop) || want - walked <= 0;
      half = TrackHalfWidth(p[i + 1]);
    }
    out.BeginObject().Key("pos").Vec(InView(at - ball, c, s)).Key("ground").Bool(ground);
    out.Key("halfWidth").Number(half).EndObject();
  }
}

void TrackSight::Objects(Vec3 ball, float lookAngle, AnswerText& out) {
  Gather();
  near_.clear();
  for (size_t i = 0; i < things_.size(); ++i) {
    if (!Present(things_[i])) continue;
    const float d = (Where(things_[i]) - ball).Magnitude();
    if (d <= distance_) near_.emplace_back(d, i);
  }
  // Pairs compare by distance first and by index second, so things equally far away keep the order
  // they were gathered in.
  std::sort(near_.begin(), near_.end());
  const float rad = lookAngle * Mathf::Deg2Rad, c = std::cos(rad), s = std::sin(rad);
  for (const auto& [d, i] : near_) Describe(things_[i], ball, c, s, out);
}

void TrackSight::Gather() {
  const content::TrackPath* path = content::TrackPath::Current();
  GameObject* track = path ? &path->gameObject() : nullptr;
  // The same track needs no new gathering. When there is no track but the list still holds things,
  // this falls through so that they are cleared.
  if (track == track_.Get() && (track || things_.empty())) return;
  track_ = track;
  things_.clear();
  if (!path) return;
  GatherPath(*path);
  GatherPickUps(*track);
  // Objects adds at most one entry per thing, so this room is enough until the next gathering.
  near_.reserve(things_.size());
}

void TrackSight::GatherPath(const content::TrackPath& path) {
  const auto& p = path.points;
  for (size_t i = 0; i < p.size(); ++i) {
    const TrackPoint& point = p[i];
    const Vec3 across{2 * TrackHalfWidth(point), 0, 0};
    if (point.flags & TrackPoint::Checkpoint)
      things_.push_back({Kind::Checkpoint, Surface(point.position), across, {}, {}, {}, {}, {}, {}});
    if (point.flags & TrackPoint::Finish)
      things_.push_back({Kind::Finish, Surface(point.position), across, {}, {}, {}, {}, {}, {}});
    // The flagged point is the near edge and the next one the far edge: edges at 10 and 14 along a
    // straight line give a gap centred at 12 and 4 long. A flag on the last point has no far edge
    // and adds nothing.
    if ((point.flags & TrackPoint::Hop) && i + 1 < p.size()) {
      const float length = (p[i + 1].position - point.position).Magnitude();
      things_.push_back({Kind::Gap, Surface((point.position + p[i + 1].position) * 0.5f),
                         {2 * TrackHalfWidth(p[i + 1]), 0, length}, {}, {}, {}, {}, {}, {}});
    }
    // A narrow strip: the run of points it recorded, from the point before its first.
    if ((point.flags & TrackPoint::Narrow) && i > 0 && !(p[i - 1].flags & TrackPoint::Narrow)) {
      // Only the first point of a run gets here, so each run becomes one thing. With points 4 to 6
      // flagged, it spans from point 3 to point 6.
      size_t end = i;
      while (end + 1 < p.size() && (p[end + 1].flags & TrackPoint::Narrow)) ++end;
      const Vec3 from = p[i - 1].position, to = p[end].position;
      things_.push_back({Kind::Narrow, Surface((from + to) * 0.5f),
                         {2 * TrackHalfWidth(point), 0, (to - from).Magnitude()}, {}, {}, {}, {}, {}, {}});
    }
  }
  for (const TrackHazard& h : path.hazards) {
    // A shield booster is left to GatherPickUps, which looks for Booster components; added here as
    // well, it could be listed twice.
    if (!h.object || h.kind == TrackHazard::Kind::ShieldBooster) continue;
    // Rails is the starting kind, which the switch replaces for the others. The recorded width and
    // length stand only if the object has no box collider of its own.
    Thing thing{Kind::Rails, h.object->transform().position(), {h.width, 0, h.length}, h.object, {}, {}, {}, {}, {}};
    switch (h.kind) {
      case TrackHazard::Kind::Wall: thing.kind = Kind::SpikeWall; break;
      case TrackHazard::Kind::Plank: thing.kind = Kind::Plank; break;
      case TrackHazard::Kind::Turnstile: thing.kind = Kind::Turnstile; break;
      case TrackHazard::Kind::Jumper: thing.kind = Kind::Jumper; break;
      case TrackHazard::Kind::Rails:
      case TrackHazard::Kind::ShieldBooster: break;
    }
    // What stands on the track is as big as what the ball meets of it.
    if (const auto* box = h.object->GetComponent<BoxCollider>())
      thing.size = Vec3::Scale(box->size(), h.object->transform().lossyScale());
    // Where and Describe test this reference rather than the kind, so it decides whether a
    // position is read live and a velocity written.
    thing.wall = h.object->GetComponent<::SpikeWall>();
    if (thing.kind == Kind::Turnstile)
      for (Transform* child : h.object->transform().children())
        if (child->gameObject().name() == "DoorR") thing.door = &child->gameObject();
    things_.push_back(thing);
  }
}

void TrackSight::GatherPickUps(GameObject& track) {
  std::vector<CoinLogic*> coins;
  track.GetComponentsInChildren(coins, true);
  for (CoinLogic* coin : coins)
    things_.push_back({Kind::Coin, coin->transform().position(), {}, &coin->gameObject(), {}, {}, coin, {}, {}});
  std::vector<::Booster*> boosters;
  track.GetComponentsInChildren(boosters, true);
  for (::Booster* b : boosters)
    things_.push_back({Kind::Booster, b->transform().position(), {}, &b->gameObject(), {}, {}, {}, b, {}});
  std::vector<PickUpItem*> items;
  track.GetComponentsInChildren(items, true);
  for (PickUpItem* item : items)
    if (item->type == PickType::Life)
      things_.push_back({Kind::Life, item->transform().position(), {}, &item->gameObject(), {}, {}, {}, {}, item});
  // A pick-up is as big as the trigger that takes it.
  for (Thing& t : things_) {
    // Hazards and things made from path points keep the size they already have. A pick-up without
    // a sphere collider stays at size zero.
    if (!t.object || (t.kind != Kind::Coin && t.kind != Kind::Booster && t.kind != Kind::Life)) continue;
    if (const auto* sphere = t.object->GetComponentInChildren<SphereCollider>(true)) {
      const Vec3 scale = sphere->transform().lossyScale();
      // The largest axis of the scale sets the diameter: radius 0.5 under scale (1, 2, 1) gives 2.
      const float d = 2 * sphere->radius() * std::max({scale.x, scale.y, scale.z});
      t.size = {d, d, d};
    }
  }
}

bool TrackSight::Present(const Thing& thing) {
  switch (thing.kind) {
    case Kind::Coin: return thing.coin && !thing.coin->isPick;
    case Kind::Booster: return thing.booster && !thing.booster->pickUp;
    case Kind::Life: return thing.item && (!thing.item->visual || thing.item->visual->activeSelf());
    // These come from path points and hold no object, so the default test would drop them.
    case Kind::Gap: case Kind::Narrow: case Kind::Checkpoint: case Kind::Finish: return true;
    default: return static_cast<bool>(thing.object);
  }
}

// Call only after Present has accepted the thing, as the object is used unchecked for walls and
// coins. Other kinds stay at the position recorded when they were gathered.
Vec3 TrackSight::Where(const Thing& thing) {
  return thing.wall || thing.coin ? thing.object->transform().position() : thing.pos;
}

// Position and velocity are turned into the view's frame, but the size is written as gathered,
// along the thing's own axes.
void TrackSight::Describe(const Thing& thing, Vec3 ball, float c, float s, AnswerText& out) {
  out.BeginObject().Key("kind").String(kKindNames[static_cast<size_t>(thing.kind)]);
  out.Key("pos").Vec(InView(Where(thing) - ball, c, s)).Key("size").Vec(thing.size);
  // A static wall gets no "vel" at all, while a sliding one in stopped time gets a zero vector.
  if (thing.wall && !thing.wall->isStatic) {
    // The wall slides at its speed toward whichever end it heads for; it stands still while time does.
    const Vec3 to = thing.wall->targetPos - thing.object->transform().position();
    const Vec3 vel = Time::timeScale() > 0 && to.Magnitude() > 1e-6f ? to.Normalized() * thing.wall->speed : Vec3{};
    out.Key("vel").Vec(InView(vel, c, s));
  }
  if (thing.kind == Kind::Turnstile)
    out.Key("angle").Number(thing.door ? Quat::Angle(Quat::Identity(), thing.door->transform().localRotation()) : 0.0f);
  // The name is left out when FindBooster has no entry for the type, so a reader must allow for a
  // booster without it.
  if (thing.booster)
    if (const BoosterKind* kind = FindBooster(thing.booster->type)) out.Key("booster").String(kind->fileName);
  out.EndObject();
}

}  // namespace app
