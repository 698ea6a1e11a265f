#include "content/Scenery.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "content/PrefabParts.h"

namespace content {
namespace {

using prefabs::Part;

// How many shapes stand on the skyline and float in the depths: some seventy parts in all, a score or so in
// view at a time.
constexpr int kFarShapes = 18, kDeepShapes = 18;
// The skyline's shapes stand this far out to the side of a point of the track, so that as the ball goes by they
// are well inside the fog's far end (160 units) and show as the haze thins, never popping in; their feet lie
// deep below the track and their tops rise a little above it.
constexpr float kFarFrom = 32, kFarTo = 70, kFarClearance = 26;
// The depths' shapes lie this far out to the side of a point of the track and keep at least kClearance from
// every point of it; their tops (at most twice a shape's size over its foot) lie this far below the track, so
// from the chase camera they show past the dark band beside the track, not in it.
constexpr float kDeepSide = 18, kDeepSideTo = 45, kClearance = 16, kDeepFrom = 12, kDeepTo = 30;

// The parts are the plainer meshes (cones, cylinders, boxes): a sphere is some 1,300 triangles, and the driver's
// memory for a frame grows with the triangles it bins.

// A small generator of its own (a 32-bit xorshift), so the scenery never moves the game's random stream.
class Dice {
 public:
  explicit Dice(unsigned seed) : state_(seed * 2654435761u + 0x9e3779b9u) { Next(); }
  // Uniform in [lo, hi).
  float Range(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(Next() >> 8) / 16777216.0f; }

 private:
  uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  uint32_t state_;
};

float LowestPoint(const std::vector<TrackPoint>& line) {
  float low = line.empty() ? 0.0f : line.front().position.y;
  for (const TrackPoint& p : line) low = std::min(low, p.position.y);
  return low;
}

// A point `distance` out to one side (by `side`'s sign) of centre-line point `i`, on the ground plane.
Vec3 Beside(const std::vector<TrackPoint>& line, size_t i, float side, float distance) {
  const Vec3 a = line[i > 0 ? i - 1 : i].position, b = line[i + 1 < line.size() ? i + 1 : i].position;
  Vec3 along{b.x - a.x, 0, b.z - a.z};
  along = along.SqrMagnitude() > 1e-6f ? along.Normalized() : Vec3::Forward();
  const Vec3 p = line[i].position;
  return {p.x + along.z * side * distance, 0, p.z - along.x * side * distance};
}

// Whether a shape `size` across at `at` (on the ground plane) keeps clear of every point of the centre line.
bool ClearOfTrack(const std::vector<TrackPoint>& line, Vec3 at, float size, float clearance) {
  const float least = clearance + size * 0.5f;
  return std::none_of(line.begin(), line.end(), [&](const TrackPoint& p) {
    const float dx = p.position.x - at.x, dz = p.position.z - at.z;
    return dx * dx + dz * dz < least * least;
  });
}

// One shape of the world's kind, `size` across, its foot (or its middle, for what floats) at `at`. `far` shapes
// stand on the skyline and are taller; the others float in the depths.
void Shape(GameObject& root, SceneryKind kind, Vec3 at, float size, bool far, Dice& dice) {
  const std::string name = far ? "Far" : "Deep";
  const Quat turn = Quat::Euler(0, dice.Range(0, 360), 0);
  const Quat upsideDown = Quat::Euler(180, 0, 0);
  switch (kind) {
    case SceneryKind::Islands: {
      // A grassy disc over a rock root that tapers to a point, a tree or two on top; clouds drift in the depths.
      if (!far && dice.Range(0, 1) < 0.4f) {
        Part(root, name + "Cloud", MeshKind::RoundedBox, "scenery/accent", at, {size * 1.4f, size * 0.35f, size * 0.9f}, turn);
        return;
      }
      const float depth = size * (far ? 1.3f : 0.9f);
      Part(root, name + "Top", MeshKind::Cylinder, "scenery/land", at, {size, size * 0.14f, size});
      Part(root, name + "Root", MeshKind::Cone, "scenery/rock", at + Vec3{0, -depth * 0.5f - size * 0.07f, 0},
           {size * 0.92f, depth, size * 0.92f}, upsideDown);
      Part(root, name + "Tree", MeshKind::Cone, "scenery/land", at + Vec3{size * 0.15f, size * 0.3f, 0},
           {size * 0.22f, size * 0.5f, size * 0.22f});
      return;
    }
    case SceneryKind::Mesas: {
      // Flat-topped towers of red rock with a pale cap of strata, and stone arches.
      if (dice.Range(0, 1) < 0.3f) {
        Part(root, name + "Arch", MeshKind::Arch, "scenery/rock", at + Vec3{0, size * 0.5f, 0},
             {size * 1.2f, size, size * 0.3f}, turn);
        return;
      }
      const float height = size * (far ? dice.Range(1.2f, 2.2f) : dice.Range(0.5f, 0.9f));
      Part(root, name + "Mesa", MeshKind::Cylinder, "scenery/rock", at + Vec3{0, height * 0.5f, 0},
           {size, height, size * 0.8f}, turn);
      Part(root, name + "Cap", MeshKind::Cylinder, "scenery/land", at + Vec3{0, height, 0},
           {size * 1.08f, size * 0.12f, size * 0.88f}, turn);
      return;
    }
    case SceneryKind::Peaks: {
      // A rock mountain under a snow cap on the skyline; leaning ice crystals in the depths.
      if (!far) {
        const Quat lean = turn * Quat::Euler(dice.Range(-25, 25), 0, dice.Range(-25, 25));
        Part(root, name + "Crystal", MeshKind::Cone, "scenery/accent", at, {size * 0.3f, size * 1.4f, size * 0.3f}, lean);
        Part(root, name + "Base", MeshKind::Cone, "scenery/rock", at + Vec3{0, -size * 0.45f, 0},
             {size * 0.6f, size * 0.7f, size * 0.6f}, upsideDown);
        return;
      }
      const float height = size * dice.Range(1.1f, 1.8f);
      Part(root, name + "Peak", MeshKind::Cone, "scenery/rock", at + Vec3{0, height * 0.5f, 0}, {size, height, size}, turn);
      Part(root, name + "Snow", MeshKind::Cone, "scenery/land", at + Vec3{0, height * 0.78f, 0},
           {size * 0.46f, height * 0.46f, size * 0.46f}, turn);
      return;
    }
    case SceneryKind::Sweets: {
      // Lollipops (a disc on a white stick), and sugared rings.
      if (dice.Range(0, 1) < 0.25f) {
        Part(root, name + "Ring", MeshKind::Torus, "scenery/land", at + Vec3{0, size * 0.4f, 0},
             {size * 0.8f, size * 0.8f, size * 0.8f}, turn * Quat::Euler(dice.Range(-30, 30), 0, 0));
        return;
      }
      const float stick = size * (far ? 2.0f : 1.0f);
      Part(root, name + "Stick", MeshKind::Cylinder, "scenery/rock", at + Vec3{0, stick * 0.5f, 0},
           {size * 0.08f, stick, size * 0.08f});
      Part(root, name + "Sweet", MeshKind::Cylinder, dice.Range(0, 1) < 0.5f ? "scenery/accent" : "scenery/land",
           at + Vec3{0, stick + size * 0.35f, 0}, {size * 0.8f, size * 0.18f, size * 0.8f}, turn * Quat::Euler(90, 0, 0));
      return;
    }
    case SceneryKind::Towers: {
      // Dark towers with a glowing band near the top and a lit roof.
      const float height = size * (far ? dice.Range(2.0f, 3.5f) : dice.Range(1.0f, 1.8f));
      const float width = size * 0.45f;
      Part(root, name + "Tower", MeshKind::Box, "scenery/land", at + Vec3{0, height * 0.5f, 0}, {width, height, width}, turn);
      Part(root, name + "Band", MeshKind::Box, "scenery/accent", at + Vec3{0, height * 0.82f, 0},
           {width * 1.04f, size * 0.05f, width * 1.04f}, turn);
      Part(root, name + "Roof", MeshKind::Box, "scenery/rock", at + Vec3{0, height + size * 0.06f, 0},
           {width * 0.7f, size * 0.12f, width * 0.7f}, turn);
      return;
    }
    case SceneryKind::Forge: {
      // Basalt columns, and cones with a glowing crater.
      if (dice.Range(0, 1) < 0.5f) {
        const float height = size * (far ? dice.Range(1.4f, 2.4f) : dice.Range(0.7f, 1.2f));
        Part(root, name + "Column", MeshKind::Cylinder, "scenery/land", at + Vec3{0, height * 0.5f, 0},
             {size * 0.35f, height, size * 0.35f}, turn);
        return;
      }
      const float height = size * (far ? 1.1f : 0.7f);
      Part(root, name + "Cone", MeshKind::Cone, "scenery/rock", at + Vec3{0, height * 0.5f, 0}, {size, height, size}, turn);
      Part(root, name + "Crater", MeshKind::Cylinder, "scenery/accent", at + Vec3{0, height * 0.8f, 0},
           {size * 0.24f, size * 0.05f, size * 0.24f});
      return;
    }
  }
}

}  // namespace

GameObject& BuildScenery(const WorldLook& world, const std::vector<TrackPoint>& line, unsigned seed) {
  GameObject& root = GameObject::Create("Scenery");
  if (line.empty()) return root;
  const float low = LowestPoint(line);
  Dice dice(seed);
  auto pointAt = [&](float share) {
    return std::min(static_cast<size_t>(share * static_cast<float>(line.size())), line.size() - 1);
  };
  // The skyline's shapes at even steps along the track, on alternate sides, each a little off its step.
  for (int i = 0; i < kFarShapes; ++i) {
    const size_t at = pointAt((static_cast<float>(i) + dice.Range(0, 1)) / kFarShapes);
    const float side = i % 2 ? 1.0f : -1.0f, size = dice.Range(16, 26);
    Vec3 foot = Beside(line, at, side, dice.Range(kFarFrom, kFarTo));
    if (!ClearOfTrack(line, foot, size, kFarClearance)) continue;
    foot.y = low - dice.Range(22, 32);
    Shape(root, world.scenery, foot, size, true, dice);
  }
  // The depths' shapes beside random points of the track, kept where clear of all of it.
  int placed = 0;
  for (int tries = 0; tries < kDeepShapes * 8 && placed < kDeepShapes; ++tries) {
    const size_t at = pointAt(dice.Range(0, 1));
    const float side = dice.Range(0, 1) < 0.5f ? -1.0f : 1.0f, size = dice.Range(5, 10);
    Vec3 foot = Beside(line, at, side, dice.Range(kDeepSide, kDeepSideTo));
    if (!ClearOfTrack(line, foot, size, kClearance)) continue;
    foot.y = low - dice.Range(kDeepFrom, kDeepTo) - size * 2;
    Shape(root, world.scenery, foot, size, false, dice);
    ++placed;
  }
  // Only shows: nothing here casts a shadow (each would cost a ray a frame) or meets the ball.
  for (Transform* part : root.transform().children())
    part->gameObject().GetComponent<MeshRenderer>()->castShadows = false;
  return root;
}

}  // namespace content
