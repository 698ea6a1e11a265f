#include "frontend/MeshLibrary.h"

#include <algorithm>
#include <cmath>

#include "platform/Math.h"

namespace frontend {
namespace {

using Verts = std::vector<MeshVertex>;
using Indices = std::vector<uint32_t>;

void Put(Verts& v, Vec3 p, Vec3 n, float u, float t) { v.push_back({p.x, p.y, p.z, n.x, n.y, n.z, u, t}); }

// Joins a (columns+1) × (rows+1) grid of vertices starting at `base` into triangles, wound clockwise as seen
// from outside when columns run along `right` and rows along `up` with right × up pointing out (solid pieces
// are drawn with their far sides culled).
void Grid(Indices& idx, uint32_t base, int columns, int rows) {
  const uint32_t stride = static_cast<uint32_t>(columns + 1);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      uint32_t a = base + static_cast<uint32_t>(r) * stride + static_cast<uint32_t>(c);
      idx.insert(idx.end(), {a, a + 1, a + stride + 1, a, a + stride + 1, a + stride});
    }
}

// A box face; `round` > 0 pulls the surface onto a box with edges of that radius. A sharp face is one quad; a
// rounded one has its rows and columns where the edge bends and none across the flat middle, which keeps the
// long track pieces cheap to draw.
void BoxFace(Verts& v, Indices& idx, Vec3 normal, Vec3 right, Vec3 up, float round) {
  const float sharp[] = {-0.5f, 0.5f};
  const float rounded[] = {-0.5f, -0.5f + round, 0.5f - round, 0.5f};
  const float* steps = round > 0 ? rounded : sharp;
  const int n = round > 0 ? 3 : 1;
  auto base = static_cast<uint32_t>(v.size());
  const float inner = 0.5f - round;
  for (int r = 0; r <= n; ++r)
    for (int c = 0; c <= n; ++c) {
      float s = steps[c], t = steps[r];
      Vec3 p = normal * 0.5f + right * s + up * t;
      Vec3 nrm = normal;
      if (round > 0) {
        Vec3 core{Mathf::Clamp(p.x, -inner, inner), Mathf::Clamp(p.y, -inner, inner), Mathf::Clamp(p.z, -inner, inner)};
        Vec3 out = (p - core).Normalized();
        if (out.SqrMagnitude() > 0) nrm = out;
        p = core + nrm * round;
      }
      Put(v, p, nrm, s + 0.5f, t + 0.5f);
    }
  Grid(idx, base, n, n);
}

void Box(Verts& v, Indices& idx, float round) {
  const Vec3 X = Vec3::Right(), Y = Vec3::Up(), Z = Vec3::Forward();
  BoxFace(v, idx, X, -Z, Y, round);
  BoxFace(v, idx, -X, Z, Y, round);
  BoxFace(v, idx, Y, X, -Z, round);
  BoxFace(v, idx, -Y, X, Z, round);
  BoxFace(v, idx, Z, X, Y, round);
  BoxFace(v, idx, -Z, -X, Y, round);
}

// Latitude-longitude sphere; u runs once round the equator, v from the south pole to the north.
void Sphere(Verts& v, Indices& idx, Vec3 centre, float radius, int segments, int rings) {
  auto base = static_cast<uint32_t>(v.size());
  for (int r = 0; r <= rings; ++r) {
    float t = static_cast<float>(r) / static_cast<float>(rings);
    float lat = (t - 0.5f) * Mathf::PI;
    for (int s = 0; s <= segments; ++s) {
      float u = static_cast<float>(s) / static_cast<float>(segments);
      float lon = u * 2.0f * Mathf::PI;
      Vec3 n{std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon)};
      Put(v, centre + n * radius, n, u, t);
    }
  }
  Grid(idx, base, segments, rings);
}

// A flat disc facing `normal` (±y) at height y.
void Disc(Verts& v, Indices& idx, float y, float radius, float normalY, int segments) {
  auto centre = static_cast<uint32_t>(v.size());
  Vec3 n{0, normalY, 0};
  Put(v, {0, y, 0}, n, 0.5f, 0.5f);
  for (int s = 0; s <= segments; ++s) {
    float a = static_cast<float>(s) / static_cast<float>(segments) * 2.0f * Mathf::PI;
    Put(v, {std::sin(a) * radius, y, std::cos(a) * radius}, n, 0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a));
  }
  for (int s = 0; s < segments; ++s) {
    uint32_t a = centre + 1 + static_cast<uint32_t>(s);
    if (normalY > 0) idx.insert(idx.end(), {centre, a, a + 1});
    else idx.insert(idx.end(), {centre, a + 1, a});
  }
}

// The side of a cylinder (top radius = bottom radius) or a cone (top radius 0) along y, at `offset`.
void Side(Verts& v, Indices& idx, Vec3 offset, float bottomRadius, float topRadius, float height, int segments) {
  auto base = static_cast<uint32_t>(v.size());
  const float slope = (bottomRadius - topRadius) / height;
  for (int r = 0; r <= 1; ++r)
    for (int s = 0; s <= segments; ++s) {
      float u = static_cast<float>(s) / static_cast<float>(segments);
      float a = u * 2.0f * Mathf::PI;
      float radius = r ? topRadius : bottomRadius;
      Vec3 n = Vec3{std::sin(a), slope, std::cos(a)}.Normalized();
      Put(v, offset + Vec3{std::sin(a) * radius, r ? height : 0.0f, std::cos(a) * radius}, n, u,
          static_cast<float>(r));
    }
  Grid(idx, base, segments, 1);
}

// A round tube of `radius` swept along a path in the xy plane (closed: the torus; open: the arch).
void Tube(Verts& v, Indices& idx, const std::vector<Vec2>& path, bool closed, float radius, int sides) {
  auto base = static_cast<uint32_t>(v.size());
  const size_t firstIndex = idx.size();
  const int count = static_cast<int>(path.size());
  for (int i = 0; i < count; ++i) {
    Vec2 prev = path[static_cast<size_t>(closed ? (i + count - 1) % count : std::max(i - 1, 0))];
    Vec2 next = path[static_cast<size_t>(closed ? (i + 1) % count : std::min(i + 1, count - 1))];
    Vec2 dir = (next - prev).Normalized();
    Vec3 outward{dir.y, -dir.x, 0};
    for (int s = 0; s <= sides; ++s) {
      float a = static_cast<float>(s) / static_cast<float>(sides) * 2.0f * Mathf::PI;
      Vec3 n = outward * std::cos(a) + Vec3::Forward() * std::sin(a);
      Vec3 centre{path[static_cast<size_t>(i)].x, path[static_cast<size_t>(i)].y, 0};
      Put(v, centre + n * radius, n, static_cast<float>(i) / static_cast<float>(count - 1),
          static_cast<float>(s) / static_cast<float>(sides));
    }
  }
  Grid(idx, base, sides, count - 1);
  if (closed) {
    const auto stride = static_cast<uint32_t>(sides + 1);
    uint32_t last = base + static_cast<uint32_t>(count - 1) * stride;
    for (uint32_t s = 0; s < static_cast<uint32_t>(sides); ++s)
      idx.insert(idx.end(), {last + s, last + s + 1, base + s + 1, last + s, base + s + 1, base + s});
  }
  // The sweep runs the grid the other way round from the boxes' faces.
  for (size_t i = firstIndex; i + 2 < idx.size(); i += 3) std::swap(idx[i + 1], idx[i + 2]);
}

std::vector<Vec2> Circle(float radius, int segments) {
  std::vector<Vec2> path;
  for (int i = 0; i < segments; ++i) {
    float a = static_cast<float>(i) / static_cast<float>(segments) * 2.0f * Mathf::PI;
    path.push_back({std::cos(a) * radius, std::sin(a) * radius});
  }
  return path;
}

// Two legs and a half circle over them, swept from the right foot to the left one.
std::vector<Vec2> ArchPath() {
  const float r = 0.4f, legBottom = -0.4f, legTop = 0.0f;
  std::vector<Vec2> path;
  for (int i = 0; i <= 4; ++i) path.push_back({r, legBottom + (legTop - legBottom) * static_cast<float>(i) / 4});
  for (int i = 1; i < 16; ++i) {
    float a = static_cast<float>(i) / 16.0f * Mathf::PI;
    path.push_back({std::cos(a) * r, legTop + std::sin(a) * r});
  }
  for (int i = 0; i <= 4; ++i) path.push_back({-r, legTop + (legBottom - legTop) * static_cast<float>(i) / 4});
  return path;
}

// A plate of spikes: rows of cones along x, twice as many across as deep, each cone squeezed across so it
// stays a sharp tooth on a wide wall rather than a flat stud.
void Spikes(Verts& v, Indices& idx) {
  auto first = static_cast<uint32_t>(v.size());
  Box(v, idx, 0);
  // Squash the unit box into the base plate under the spikes.
  for (auto i = first; i < v.size(); ++i) v[i].py = v[i].py * 0.1f - 0.45f;
  constexpr int kColumns = 6, kRows = 3;
  constexpr float kSqueeze = static_cast<float>(kRows) / kColumns;
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      Vec3 at{(static_cast<float>(c) + 0.5f) / kColumns - 0.5f, -0.4f, (static_cast<float>(r) + 0.5f) / kRows - 0.5f};
      const auto cone = static_cast<uint32_t>(v.size());
      Side(v, idx, at, 0.15f, 0.0f, 0.9f, 12);
      for (auto i = cone; i < v.size(); ++i) {
        MeshVertex& m = v[i];
        m.px = at.x + (m.px - at.x) * kSqueeze;
        const Vec3 n = Vec3{m.nx / kSqueeze, m.ny, m.nz}.Normalized();
        m.nx = n.x;
        m.ny = n.y;
        m.nz = n.z;
      }
    }
}

}  // namespace

MeshLibrary::MeshLibrary() {
  auto addTo = [this](MeshRange& r, auto&& build) {
    r.firstIndex = static_cast<uint32_t>(indices_.size());
    auto base = static_cast<uint32_t>(vertices_.size());
    Indices local;
    Verts verts;
    build(verts, local);
    vertices_.insert(vertices_.end(), verts.begin(), verts.end());
    for (uint32_t i : local) indices_.push_back(i + base);
    r.indexCount = static_cast<uint32_t>(local.size());
  };
  auto add = [&](MeshKind kind, auto&& build, bool far = false) {
    MeshRange& r = (far ? farRanges_ : ranges_)[static_cast<size_t>(kind)];
    addTo(r, build);
    if (!far) farRanges_[static_cast<size_t>(kind)] = r;
  };
  add(MeshKind::Sphere, [](Verts& v, Indices& i) { Sphere(v, i, {}, 0.5f, 32, 20); });
  add(MeshKind::Box, [](Verts& v, Indices& i) { Box(v, i, 0); });
  add(MeshKind::RoundedBox, [](Verts& v, Indices& i) { Box(v, i, 0.12f); });
  add(MeshKind::Cylinder, [](Verts& v, Indices& i) {
    Side(v, i, {0, -0.5f, 0}, 0.5f, 0.5f, 1.0f, 24);
    Disc(v, i, 0.5f, 0.5f, 1, 24);
    Disc(v, i, -0.5f, 0.5f, -1, 24);
  });
  // Far coins are cylinders a few pixels across, and the menu's view of the track holds some forty of them.
  add(
      MeshKind::Cylinder,
      [](Verts& v, Indices& i) {
        Side(v, i, {0, -0.5f, 0}, 0.5f, 0.5f, 1.0f, 12);
        Disc(v, i, 0.5f, 0.5f, 1, 12);
        Disc(v, i, -0.5f, 0.5f, -1, 12);
      },
      true);
  add(MeshKind::Cone, [](Verts& v, Indices& i) {
    Side(v, i, {0, -0.5f, 0}, 0.5f, 0.0f, 1.0f, 24);
    Disc(v, i, -0.5f, 0.5f, -1, 24);
  });
  add(MeshKind::Torus, [](Verts& v, Indices& i) { Tube(v, i, Circle(0.35f, 24), true, 0.15f, 8); });
  add(MeshKind::Torus, [](Verts& v, Indices& i) { Tube(v, i, Circle(0.35f, 12), true, 0.15f, 5); }, true);
  add(MeshKind::Sphere, [](Verts& v, Indices& i) { Sphere(v, i, {}, 0.5f, 16, 10); }, true);
  add(MeshKind::RoundedBox, [](Verts& v, Indices& i) { Box(v, i, 0); }, true);
  add(MeshKind::Arch, [](Verts& v, Indices& i) { Tube(v, i, ArchPath(), false, 0.1f, 10); });
  add(MeshKind::Spikes, [](Verts& v, Indices& i) { Spikes(v, i); });
  add(MeshKind::Plane, [](Verts& v, Indices& i) {
    auto base = static_cast<uint32_t>(v.size());
    for (int r = 0; r <= 1; ++r)
      for (int c = 0; c <= 1; ++c)
        Put(v, {static_cast<float>(c) - 0.5f, 0, 0.5f - static_cast<float>(r)}, Vec3::Up(), static_cast<float>(c),
            static_cast<float>(r));
    Grid(i, base, 1, 1);
  });
  addTo(sky_, [](Verts& v, Indices& i) {
    for (int r = 0; r <= kSkyRows; ++r)
      for (int c = 0; c <= kSkyColumns; ++c)
        Put(v, {}, {}, static_cast<float>(c) / kSkyColumns, static_cast<float>(r) / kSkyRows);
    Grid(i, 0, kSkyColumns, kSkyRows);
  });
}

}  // namespace frontend
