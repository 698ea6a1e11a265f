/*
 * Lays a track from a moving cursor and heading, putting floor and templates in the scene and the
 * centre line and hazards in the track's TrackPath. Slab and Place leave the cursor where it is,
 * so a slab is laid before Walk records the line and carries the cursor past it. Slabs also build
 * the runs that WarnOfEdge measures. PlaceHazards comes last, because it searches the finished
 * line.
 */
#include "content/TrackLayer.h"

#include <algorithm>
#include <cmath>

#include "content/PieceKinds.h"
#include "content/Prefabs.h"

namespace content {
namespace {

Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

// The warning stripes end this far short of the edge, so the edge itself stays a clean line.
constexpr float kWarningMargin = 0.15f;

}  // namespace

TrackLayer::TrackLayer(const LevelDefinition& level, TrackBuild& build) : level_(level), build_(build) {
  build_.track = &GameObject::Create("Track");
  build_.path = &build_.track->AddComponent<TrackPath>();
  // Walk narrows the last point before adding its own, so the line needs this one to start from.
  AddPoint(cursor_, Half(level.pieces.empty() ? level.options.trackWidth : level.pieces.front().width));
}

Vec3 TrackLayer::Forward() const {
  return {std::sin(heading_ * Mathf::Deg2Rad), 0, std::cos(heading_ * Mathf::Deg2Rad)};
}

Quat TrackLayer::Heading() const { return Quat::AngleAxis(heading_, Vec3::Up()); }

Vec3 TrackLayer::Along(float distance, float lateral, float rise) const {
  const Vec3 right{std::cos(heading_ * Mathf::Deg2Rad), 0, -std::sin(heading_ * Mathf::Deg2Rad)};
  return cursor_ + Forward() * distance + right * lateral + Vec3::Up() * rise;
}

// The ball's centre stays a radius inside the edge; the minimum of 0.1 keeps the room positive on
// a strip no wider than the ball.
float TrackLayer::Half(float width) { return std::max(width / 2 - prefabs::kBallRadius, 0.1f); }

float TrackLayer::OffCentre(float width, float lateral) { return std::max(Half(width) - std::fabs(lateral), 0.1f); }

GameObject& TrackLayer::Place(const Template& t, float distance, float lateral, Transform* parent, float rise) {
  return GameObject::Instantiate(t, Along(distance, lateral, rise), Heading(), parent ? parent : root());
}

GameObject& TrackLayer::Slab(float length, float rise, float width) {
  const float slope = std::sqrt(length * length + rise * rise);
  const Vec3 along = Forward() * length + Vec3::Up() * rise;
  GameObject& slab = GameObject::Instantiate(prefabs::Platform({width, prefabs::kSlabThickness, slope}),
                                             cursor_ + along * 0.5f, Quat::LookRotation(along), root());
  const Vec3 way = along / slope;
  if (!approach_.empty()) {
    Run& last = approach_.back();
    // A slab that carries straight on at the same width lengthens the last run, so two level slabs
    // of 6 read as one of 12; a bend beyond about 0.8 degrees starts a new run.
    if (last.width == width && Vec3::Dot(last.along, way) > 0.9999f) {
      last.length += slope;
      return slab;
    }
  }
  approach_.push_back({cursor_, way, slope, width});
  return slab;
}

void TrackLayer::WarnOfEdge() {
  if (approach_.empty()) return;
  const Run& run = approach_.back();
  const float length = run.width / prefabs::kWarningAspect;
  // Stripes 2 deep need a last run of at least 2.15; on one 10 long their centre lies at 8.85.
  if (run.length < length + kWarningMargin) return;
  const Vec3 at = run.start + run.along * (run.length - kWarningMargin - length / 2);
  GameObject::Instantiate(prefabs::EdgeWarning(run.width), at, Quat::LookRotation(run.along), root());
}

void TrackLayer::AddPoint(const Vec3& surface, float halfWidth, uint8_t flags) {
  points().push_back({surface + Vec3::Up() * prefabs::kBallRadius, halfWidth, flags});
}

void TrackLayer::Walk(float length, float rise, float halfWidth, float lateral, float endLateral, float step) {
  points().back().width = std::min(points().back().width, halfWidth);
  // Steps are evened out to end exactly at the length: 5 in steps of 2 gives points at 1.67, 3.33
  // and 5. The small subtraction keeps rounding from adding a point to a whole number of steps.
  const int n = std::max(1, static_cast<int>(std::ceil(length / step - 1e-3f)));
  for (int i = 1; i <= n; ++i) {
    const float s = length * static_cast<float>(i) / static_cast<float>(n);
    AddPoint(Along(s, i == n ? endLateral : lateral, rise * s / length), halfWidth);
  }
  cursor_ = Along(length, 0, rise);
}

TrackHazard& TrackLayer::Note(const Piece& piece, GameObject& placed, float reach) {
  TrackHazard& h = Note(*PieceInfo(piece.kind).hazard, placed, reach);
  h.length = piece.length;
  h.width = piece.width;
  return h;
}

// The returned reference lasts only until the next Note, which may move the vector's elements.
TrackHazard& TrackLayer::Note(TrackHazard::Kind kind, GameObject& piece, float reach) {
  TrackHazard& h = build_.path->hazards.emplace_back();
  h.kind = kind;
  h.object = &piece;
  h.reach = reach;
  // Pick-ups spin; the track runs the way the pieces face.
  h.forward = Flat(piece.transform().forward()).Normalized();
  return h;
}

void TrackLayer::PlaceHazards() {
  const TrackPath& path = *build_.path;
  for (TrackHazard& h : build_.path->hazards) {
    h.pathIndex = path.Nearest(h.object->transform().position());
    if (h.kind != TrackHazard::Kind::ShieldBooster) continue;
    // The last point has none after it, so it takes the segment behind: of 20 points, index 19
    // uses 18 to 19, index 5 uses 5 to 6.
    const size_t next = std::min(h.pathIndex + 1, path.points.size() - 1), before = next > 0 ? next - 1 : 0;
    h.forward = Flat(path.points[next].position - path.points[before].position).Normalized();
  }
}

}  // namespace content
