#include "content/LevelBuilder.h"

#include <cmath>
#include <string>

#include "content/PieceKinds.h"
#include "content/Prefabs.h"
#include "content/TrackPath.h"
#include "level/CheckPoint.h"
#include "level/CheckpointManager.h"
#include "platform/Collider.h"
#include "platform/Log.h"

namespace content {
namespace {

constexpr float kPathStep = 2.0f;
// Where the ball is set down on the first piece, and where the finish gate stands on its piece.
constexpr float kStartDistance = 1.5f;
constexpr float kFinishDistance = 2.0f;
// How far from the edge of a rail the ball still rides safely.
constexpr float kRideHalfWidth = 0.3f;
// The rows of chevrons before a turn: how many, where the first is centred before the corner and how far
// apart they are, so the last eight units of the way in are marked. Each is this share of the surface
// wide, up to a widest size that keeps them readable on broad tracks.
constexpr int kChevronRows = 4;
constexpr float kFirstChevrons = 1.0f, kChevronSpacing = 2.1f;
constexpr float kChevronsShare = 0.7f, kWidestChevrons = 4.5f;
// The turnstile's doors swing about this far either side of its posts.
constexpr float kTurnstileReach = 1.0f;

Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

// Lays pieces one after another: the cursor is the centre line's point on the rolling surface where the next
// piece starts, heading its direction in degrees about the vertical (0 is +z, a right turn adds 90).
class Layer {
 public:
  Layer(const LevelDefinition& level, TrackBuild& build) : level_(level), build_(build) {
    build_.track = &GameObject::Create("Track");
    build_.path = &build_.track->AddComponent<TrackPath>();
    AddPoint(cursor_, Half(level.pieces.empty() ? level.options.trackWidth : level.pieces.front().width));
  }

  void Lay(const Piece& piece) {
    const float w = level_.options.trackWidth;
    switch (piece.kind) {
      case PieceKind::Straight:
      case PieceKind::Narrow:
        Slab(piece.length, 0, piece.width);
        Walk(piece.length, 0, Half(piece.width));
        break;
      case PieceKind::RampUp:
      case PieceKind::RampDown: {
        const float rise = piece.kind == PieceKind::RampUp ? piece.height : -piece.height;
        Slab(piece.length, rise, piece.width);
        Walk(piece.length, rise, Half(piece.width));
        break;
      }
      case PieceKind::TurnLeft:
      case PieceKind::TurnRight:
        Turn(piece);
        break;
      case PieceKind::Rails:
        Note(piece, Place(prefabs::Rails(piece.length), piece.length / 2));
        Walk(piece.length, 0, kRideHalfWidth);
        approach_.clear();
        break;
      case PieceKind::Gap:
        points().back().flags |= TrackPoint::Hop;
        Walk(piece.length, 0, Half(w), 0, 0, piece.length);
        approach_.clear();
        break;
      case PieceKind::Plank:
        // A barricade of boards across the whole track: only a shielded ball breaks through.
        Slab(piece.length, 0, w);
        Plank(piece, Place(prefabs::Plank(w), piece.length / 2));
        Walk(piece.length, 0, Half(w));
        break;
      case PieceKind::SpikeWall:
        SpikeWall(piece);
        break;
      case PieceKind::Turnstile:
        Slab(piece.length, 0, w);
        Note(piece, Place(prefabs::Turnstile(w), piece.length / 2), kTurnstileReach);
        Walk(piece.length, 0, Half(w));
        break;
      case PieceKind::Jumper:
        Slab(piece.length, 0, w);
        Note(piece, Place(prefabs::JumperTrack({w / 2, 0.2f, piece.length * 0.6f}), piece.length / 2));
        Walk(piece.length, 0, Half(w / 2));
        // The strip is a surface of its own: nothing is painted over it.
        approach_.clear();
        break;
      case PieceKind::Coins:
        Coins(piece);
        break;
      case PieceKind::Booster:
      case PieceKind::Life:
        PickUp(piece);
        break;
      case PieceKind::Checkpoint:
        Checkpoint(piece);
        break;
      case PieceKind::Finish:
        Finish(piece);
        break;
    }
  }

 private:
  Vec3 Forward() const { return {std::sin(heading_ * Mathf::Deg2Rad), 0, std::cos(heading_ * Mathf::Deg2Rad)}; }
  Vec3 Right() const { return {std::cos(heading_ * Mathf::Deg2Rad), 0, -std::sin(heading_ * Mathf::Deg2Rad)}; }
  Quat Heading() const { return Quat::AngleAxis(heading_, Vec3::Up()); }
  // The half-width the ball's centre can use on a surface `width` wide, around its centre or `lateral` off it.
  static float Half(float width) { return std::max(width / 2 - prefabs::kBallRadius, 0.1f); }
  static float OffCentre(float width, float lateral) { return std::max(Half(width) - std::fabs(lateral), 0.1f); }
  std::vector<TrackPoint>& points() { return build_.path->points; }
  Transform* root() { return &build_.track->transform(); }

  Vec3 Along(float distance, float lateral = 0, float rise = 0) const {
    return cursor_ + Forward() * distance + Right() * lateral + Vec3::Up() * rise;
  }

  GameObject& Place(const Template& t, float distance, float lateral = 0, Transform* parent = nullptr,
                    float rise = 0) {
    return GameObject::Instantiate(t, Along(distance, lateral, rise), Heading(), parent ? parent : root());
  }

  // A floor slab from the cursor, `length` along the heading and `rise` up, its top face on the line. It
  // lengthens the plain surface leading to whatever comes next.
  GameObject& Slab(float length, float rise, float width) {
    const float slope = std::sqrt(length * length + rise * rise);
    const Vec3 along = Forward() * length + Vec3::Up() * rise;
    GameObject& slab = GameObject::Instantiate(prefabs::Platform({width, prefabs::kSlabThickness, slope}),
                                               cursor_ + along * 0.5f, Quat::LookRotation(along), root());
    const Vec3 way = along / slope;
    if (!approach_.empty()) {
      Run& last = approach_.back();
      if (last.width == width && Vec3::Dot(last.along, way) > 0.9999f) {
        last.length += slope;
        return slab;
      }
    }
    approach_.push_back({cursor_, way, slope, width});
    return slab;
  }

  // Notes what the piece's row says about `placed` for whoever drives along the line.
  TrackHazard& Note(const Piece& piece, GameObject& placed, float reach = 0) {
    return Note(*PieceInfo(piece.kind).hazard, placed, reach);
  }

  // Notes a piece the ball must do more than follow the line for; where it lies on the line is found once the
  // whole line is laid.
  TrackHazard& Note(TrackHazard::Kind kind, GameObject& piece, float reach = 0) {
    TrackHazard& h = build_.path->hazards.emplace_back();
    h.kind = kind;
    h.object = &piece;
    h.reach = reach;
    // Pick-ups spin; the track runs the way the pieces face.
    h.forward = Flat(piece.transform().forward()).Normalized();
    return h;
  }

  // The boards' trigger reaches in front of them: the ball meets it that far out.
  void Plank(const Piece& piece, GameObject& plank) {
    const auto* box = plank.GetComponent<BoxCollider>();
    Note(piece, plank, box ? box->size().z / 2 : 0.5f);
  }

  void AddPoint(const Vec3& surface, float halfWidth, uint8_t flags = TrackPoint::None) {
    points().push_back({surface + Vec3::Up() * prefabs::kBallRadius, halfWidth, flags});
  }

  // Records the centre line over the next `length` (climbing `rise`), `lateral` off the centre and back to
  // `endLateral` at its end, then moves the cursor there. The junction with the previous piece keeps the
  // narrower width so the line never promises room that is not there.
  void Walk(float length, float rise, float halfWidth, float lateral = 0, float endLateral = 0, float step = kPathStep) {
    points().back().width = std::min(points().back().width, halfWidth);
    const int n = std::max(1, static_cast<int>(std::ceil(length / step - 1e-3f)));
    for (int i = 1; i <= n; ++i) {
      const float s = length * static_cast<float>(i) / static_cast<float>(n);
      AddPoint(Along(s, i == n ? endLateral : lateral, rise * s / length), halfWidth);
    }
    cursor_ = Along(length, 0, rise);
  }

  void Turn(const Piece& piece) {
    const float w = piece.width;
    const bool right = piece.kind == PieceKind::TurnRight;
    GameObject& corner = Place(prefabs::Corner(w, right, level_.options.kerbs), w / 2);
    build_.corners.push_back(&corner);
    AnnounceTurn(right, corner.transform());
    // The volume is the corner square itself: every way through the corner crosses it, and the view starts to
    // turn as the ball reaches the corner, not before it. With the camera's easing and the ball's grip across
    // the view, a ball held straight on then swings round on the centre line at any speed up to its top one;
    // turning earlier made it cut the inside edge.
    Place(prefabs::ViewTrigger(right ? ViewType::Right : ViewType::Left, w), w / 2);
    ++build_.viewTriggers;
    Walk(w / 2, 0, Half(w));
    heading_ += right ? 90.0f : -90.0f;
    Walk(w / 2, 0, Half(w));
  }

  // Rows of chevrons pointing the way the track turns, over the last stretch of plain surface before the corner
  // (as much of it as there is), each row lying flat on one straight run of it. They belong to the corner.
  void AnnounceTurn(bool right, Transform& corner) {
    for (int row = 0; row < kChevronRows; ++row) {
      const float before = kFirstChevrons + kChevronSpacing * static_cast<float>(row);
      // The runs from the corner backwards; `end` is how far before the corner the run ends.
      float end = 0;
      for (auto run = approach_.rbegin(); run != approach_.rend(); end += run->length, ++run) {
        const float width = std::min(run->width * kChevronsShare, kWidestChevrons);
        const float halfLength = width / prefabs::kChevronsAspect / 2;
        if (before + halfLength > end + run->length) continue;
        if (before - halfLength < end) break;
        // The panel's chevrons point to its right: turned round for a left turn.
        Quat rotation = Quat::LookRotation(run->along);
        if (!right) rotation = rotation * Quat::AngleAxis(180, Vec3::Up());
        GameObject::Instantiate(prefabs::Chevrons(width), run->start + run->along * (end + run->length - before),
                                rotation, &corner);
        break;
      }
    }
    approach_.clear();
  }

  // The wall stands mid-piece; the line keeps to the wider lane beside it until well past it.
  void SpikeWall(const Piece& piece) {
    const float w = level_.options.trackWidth;
    const GameObject& slab = Slab(piece.length, 0, w);
    GameObject& spikes =
        Place(prefabs::SpikeWall(piece.moving, piece.width, piece.travel, piece.speed), piece.length / 2, piece.offset);
    TrackHazard& wall = Note(piece, spikes);
    wall.centre = slab.transform().position();
    wall.trackHalfWidth = w / 2;
    wall.wallHalfWidth = piece.width / 2;
    const float leftEdge = piece.offset - piece.width / 2;
    const float rightEdge = piece.offset + piece.travel + piece.width / 2;
    const float leftLane = leftEdge + w / 2;
    const float rightLane = w / 2 - rightEdge;
    const bool goLeft = leftLane >= rightLane;
    const float lane = goLeft ? (leftEdge - w / 2) / 2 : (rightEdge + w / 2) / 2;
    const float laneHalf = std::max((goLeft ? leftLane : rightLane) / 2 - prefabs::kBallRadius, 0.1f);
    Walk(piece.length * 0.75f, 0, laneHalf, lane, lane, piece.length * 0.25f);
    Walk(piece.length * 0.25f, 0, Half(w), 0, 0);
  }

  // Coin positions along the piece; the line runs through every coin so following it collects them.
  void Coins(const Piece& piece) {
    const float w = level_.options.trackWidth;
    Slab(piece.length, 0, w);
    points().back().width = std::min(points().back().width, Half(w));
    const float swing = CoinSwing(w);
    for (int i = 0; i < piece.count; ++i) {
      const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(piece.count);
      float lateral = piece.offset;
      if (piece.pattern == CoinPattern::Zigzag) lateral += i % 2 ? swing : -swing;
      if (piece.pattern == CoinPattern::Arc) lateral += swing * std::sin(Mathf::PI * t);
      const float s = piece.length * t;
      Place(prefabs::Coin(), s, lateral, nullptr, prefabs::kBallRadius);
      AddPoint(Along(s, lateral), OffCentre(w, lateral));
    }
    AddPoint(Along(piece.length), Half(w));
    cursor_ = Along(piece.length);
  }

  void PickUp(const Piece& piece) {
    const float w = level_.options.trackWidth;
    Slab(piece.length, 0, w);
    const Template& t = piece.kind == PieceKind::Booster ? prefabs::Booster(piece.booster) : prefabs::LifePickUp();
    GameObject& item = Place(t, piece.length / 2, piece.offset, nullptr, prefabs::kBallRadius);
    if (piece.kind == PieceKind::Booster && piece.booster == PickType::Shield)
      Note(TrackHazard::Kind::ShieldBooster, item);
    Walk(piece.length / 2, 0, OffCentre(w, piece.offset), piece.offset, piece.offset);
    if (piece.kind == PieceKind::Booster) points().back().flags |= TrackPoint::Booster;
    Walk(piece.length / 2, 0, Half(w));
  }

  void Checkpoint(const Piece& piece) {
    const float w = level_.options.trackWidth;
    Slab(piece.length, 0, w);
    Transform* parent = build_.checkpointParent ? &build_.checkpointParent->transform() : root();
    GameObject& gate = Place(prefabs::CheckPoint(w), piece.length / 2, 0, parent);
    gate.SetName("Checkpoint " + std::to_string(build_.checkpoints.size() + 1));
    if (auto* point = gate.GetComponentInChildren<CheckPoint>(true)) {
      // A ball coming back here faces on along the track.
      point->spawnAngle = heading_;
      build_.checkpoints.push_back(point);
    } else {
      Log::Warning("Level {0}: the checkpoint prefab holds no CheckPoint", level_.number);
    }
    Walk(piece.length / 2, 0, Half(w));
    points().back().flags |= TrackPoint::Checkpoint;
    Walk(piece.length / 2, 0, Half(w));
  }

  // The gate stands near the start of its piece so a winning ball rolls out on solid ground.
  void Finish(const Piece& piece) {
    const float w = level_.options.trackWidth;
    Slab(piece.length, 0, w);
    build_.finish = &Place(prefabs::Finish(w), kFinishDistance);
    Place(prefabs::Backstop(w), piece.length);
    Walk(kFinishDistance, 0, Half(w));
    points().back().flags |= TrackPoint::Finish;
    // The line stops short of the far edge: nothing following it should roll off the end.
    Walk(piece.length - kFinishDistance - 1, 0, Half(w));
  }

 public:
  // Once the line is whole: which stretch of it each hazard belongs to, and for a pick-up (which spins) the
  // way the line runs there.
  void PlaceHazards() {
    const TrackPath& path = *build_.path;
    for (TrackHazard& h : build_.path->hazards) {
      h.pathIndex = path.Nearest(h.object->transform().position());
      if (h.kind != TrackHazard::Kind::ShieldBooster) continue;
      const size_t next = std::min(h.pathIndex + 1, path.points.size() - 1), before = next > 0 ? next - 1 : 0;
      h.forward = Flat(path.points[next].position - path.points[before].position).Normalized();
    }
  }

 private:
  // A straight run of plain surface: where it starts on the line, its unit direction (climbing on a ramp),
  // its length and width.
  struct Run {
    Vec3 start;
    Vec3 along;
    float length;
    float width;
  };

  const LevelDefinition& level_;
  TrackBuild& build_;
  Vec3 cursor_;
  float heading_ = 0;
  // The plain surface that ends where the next piece starts, run by run in the order laid; a gap, rails, a
  // jumper strip or a corner ends it.
  std::vector<Run> approach_;
};

}  // namespace

void BuildTrack(const LevelDefinition& level, TrackBuild& build) {
  Layer layer(level, build);
  for (const Piece& piece : level.pieces) layer.Lay(piece);
  layer.PlaceHazards();
  build.ballStart = Vec3{0, prefabs::kBallRadius, kStartDistance};
  build.ballRotation = Quat::Identity();
  if (build.ballTemplate)
    build.ball = &GameObject::Instantiate(*build.ballTemplate, build.ballStart, build.ballRotation,
                                          build.balls ? &build.balls->transform() : nullptr);
}

}  // namespace content
