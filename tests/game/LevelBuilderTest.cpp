#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GameCoreTestSupport.h"
#include "content/LevelBuilder.h"
#include "content/LevelLibrary.h"
#include "content/Prefabs.h"
#include "content/TrackPath.h"
#include "core/GameSettings.h"
#include "level/CameraFollow.h"
#include "level/ChangeViewTrigger.h"
#include "level/CheckPoint.h"
#include "level/CheckpointManager.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/Material.h"
#include "platform/MeshRenderer.h"
#include "platform/Physics.h"
#include "platform/Rigidbody.h"

namespace {

using content::LevelLibrary;
using content::PieceKind;
using content::TrackBuild;
using content::TrackPoint;
using gamecore_test::kFrame;

class LevelBuilderTest : public gamecore_test::GameCoreTest {
 protected:
  // Builds the track of `level` with the scene pieces it hands over to: the checkpoint manager, a chase
  // camera and a ball holder.
  void Build(const content::LevelDefinition& level) {
    engine::World& w = NewRun();
    SilentAudio();
    w.Build([&] {
      GameObject::Create("GameSettings").AddComponent<GameSettings>();
      GameObject& cam = GameObject::Create("Main Camera");
      cam.SetTag("MainCamera");
      cam.AddComponent<Camera>();
      cam.AddComponent<CameraFollow>();
      GameObject& managerObject = GameObject::Create("CheckpointManager");
      manager = &managerObject.AddComponent<CheckpointManager>();
      manager->ballTemplate = &content::prefabs::Ball();
      build.checkpointParent = &managerObject;
      build.ballTemplate = &content::prefabs::Ball();
      build.balls = &GameObject::Create("Balls");
      manager->player = build.balls;
      content::BuildTrack(level, build);
    });
    w.AdvanceFrame(kFrame);
  }

  content::LevelDefinition Load(int n) {
    auto result = LevelLibrary::Load(n);
    EXPECT_TRUE(result.level) << result.error;
    return result.level ? *result.level : content::LevelDefinition{};
  }

  static int Count(const content::LevelDefinition& level, PieceKind a, PieceKind b) {
    int n = 0;
    for (const auto& p : level.pieces) n += p.kind == a || p.kind == b;
    return n;
  }

  // Index of the first path point within `radius` of `where`, or -1.
  int NearestPoint(const Vec3& where, uint8_t flag) const {
    const auto& pts = build.path->points;
    for (size_t i = 0; i < pts.size(); ++i)
      if ((pts[i].flags & flag) && Vec3::Distance(pts[i].position, where) < 1.0f) return static_cast<int>(i);
    return -1;
  }

  // The chevron panels a corner holds, nearest the corner first.
  static std::vector<Transform*> Chevrons(const GameObject& corner) {
    std::vector<Transform*> panels;
    for (Transform* child : corner.transform().children()) {
      auto* mesh = child->gameObject().GetComponentInChildren<MeshRenderer>(true);
      if (mesh && mesh->material && mesh->material->name == "chevrons") panels.push_back(child);
    }
    const Vec3 entry = corner.transform().position();
    std::sort(panels.begin(), panels.end(), [&](Transform* a, Transform* b) {
      return Vec3::Distance(a->position(), entry) < Vec3::Distance(b->position(), entry);
    });
    return panels;
  }

  // How far before the entry of `corner` (a turn `width` wide) a chevron panel lies, after checking that it
  // lies on the middle of the track's surface, flat on it, points the way the track turns and can't be hit.
  static float CheckChevrons(const Transform& panel, const GameObject& corner, float width, bool right) {
    const Transform& c = corner.transform();
    const Vec3 entry = c.position() - c.forward() * (width / 2);
    const Vec3 turnsTo = right ? c.right() : -c.right();
    EXPECT_GT(Vec3::Dot(panel.right(), turnsTo), 0.99f) << "points the way the track turns";
    EXPECT_NEAR(Vec3::Dot(panel.position() - entry, c.right()), 0, 0.01f) << "on the centre line";
    std::vector<Collider*> colliders;
    panel.gameObject().GetComponentsInChildren(colliders, true);
    EXPECT_TRUE(colliders.empty()) << "only shows";
    RaycastHit hit;
    const Vec3 above = panel.position() + panel.up() * 0.3f;
    EXPECT_TRUE(Physics::Raycast(above, -panel.up(), hit, 1.0f)) << "over the track at " << panel.position();
    if (hit.collider) {
      EXPECT_TRUE(hit.collider->gameObject().CompareTag("Platform"));
      EXPECT_NEAR(hit.distance, 0.3f, 0.01f) << "on the surface";
      EXPECT_GT(Vec3::Dot(hit.normal, panel.up()), 0.999f) << "flat on it";
    }
    return Vec3::Dot(entry - panel.position(), c.forward());
  }

  TrackBuild build;
  CheckpointManager* manager = nullptr;
};

TEST_F(LevelBuilderTest, ShippedLevelsHaveOrderedCheckpointsViewTriggersAndAContinuousLine) {
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    const content::LevelDefinition level = Load(n);
    build = {};
    Build(level);
    ASSERT_NE(build.path, nullptr);
    EXPECT_EQ(content::TrackPath::Current(), build.path);
    const auto& pts = build.path->points;
    ASSERT_GE(pts.size(), 2u);

    // Checkpoints: the manager holds them in the order the line reaches them.
    ASSERT_EQ(static_cast<int>(manager->checkPoints.size()), Count(level, PieceKind::Checkpoint, PieceKind::Checkpoint));
    int lastIndex = -1;
    for (size_t i = 0; i < manager->checkPoints.size(); ++i) {
      ASSERT_EQ(manager->checkPoints[i].Get(), build.checkpoints[i]);
      const Vec3 gate = manager->checkPoints[i]->transform().position() + Vec3::Up() * content::prefabs::kBallRadius;
      const int at = NearestPoint(gate, TrackPoint::Checkpoint);
      EXPECT_GT(at, lastIndex) << "checkpoint " << i;
      lastIndex = at;
    }

    // One view trigger per turn, turning the way the track turns.
    std::vector<ChangeViewTrigger*> triggers;
    for (Transform* child : build.track->transform().children())
      if (auto* t = child->gameObject().GetComponentInChildren<ChangeViewTrigger>(true)) triggers.push_back(t);
    const int turns = Count(level, PieceKind::TurnLeft, PieceKind::TurnRight);
    EXPECT_EQ(static_cast<int>(triggers.size()), turns);
    EXPECT_EQ(build.viewTriggers, turns);
    int rights = 0;
    for (auto* t : triggers) rights += t->newView == ViewType::Right;
    EXPECT_EQ(rights, Count(level, PieceKind::TurnRight, PieceKind::TurnRight));

    // The line starts at the ball, ends at the finish, never jumps further than a hop, and has solid
    // ground under it except over the gaps.
    EXPECT_LT(Vec3::Distance(pts.front().position, build.ballStart), 2.0f);
    ASSERT_NE(build.finish, nullptr);
    EXPECT_GE(NearestPoint(build.finish->transform().position() + Vec3::Up() * content::prefabs::kBallRadius,
                           TrackPoint::Finish),
              0);
    bool overGap = false;
    for (size_t i = 1; i < pts.size(); ++i) {
      const float step = Vec3::Distance(pts[i - 1].position, pts[i].position);
      EXPECT_LE(step, 3.5f) << "between points " << i - 1 << " and " << i;
      const bool landing = overGap;
      overGap = pts[i].flags & TrackPoint::Hop;
      if (landing || overGap) continue;
      RaycastHit hit;
      // A hair back along the line: where a flat slab meets a ramp, a ray down the seam itself passes between
      // the two boxes, which meet only at their top faces.
      const Vec3 probe = pts[i].position + (pts[i - 1].position - pts[i].position).Normalized() * 0.01f;
      ASSERT_TRUE(Physics::Raycast(probe, Vec3::Down(), hit, 2.0f)) << "no ground under point " << i << " at " << pts[i].position;
      EXPECT_NEAR(hit.distance, content::prefabs::kBallRadius, 0.05f) << "point " << i;
    }
  }
}

TEST_F(LevelBuilderTest, BallStartsOnTheTrackAndStaysThere) {
  Build(Load(1));
  ASSERT_NE(build.ball, nullptr);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(build.ballStart, Vec3::Down(), hit, 2.0f));
  EXPECT_NEAR(hit.distance, content::prefabs::kBallRadius, 0.05f);
  for (int i = 0; i < 60; ++i) world->AdvanceFrame(kFrame);
  const Vec3 at = build.ball->transform().position();
  EXPECT_NEAR(at.y, content::prefabs::kBallRadius, 0.05f);
  EXPECT_LT(Vec3::Distance(at, build.ballStart), 0.2f);
}

// Rolling into level 1's first corner (a right turn 34 units in) turns the view right, and the second
// (a left turn) turns it back.
TEST_F(LevelBuilderTest, BallEnteringATurnTurnsTheViewTheWayTheTrackTurns) {
  Build(Load(1));
  auto* cam = Camera::main()->gameObject().GetComponent<CameraFollow>();
  auto* body = build.ball->GetComponent<Rigidbody>();
  auto rollFrom = [&](Vec3 from, Vec3 velocity) {
    build.ball->transform().SetPosition(from);
    body->SetVelocity(velocity);
    for (int i = 0; i < 60; ++i) world->AdvanceFrame(kFrame);
    // Held still while the view swings round.
    body->SetVelocity({});
    for (int i = 0; i < 180; ++i) world->AdvanceFrame(kFrame);
  };
  const float r = content::prefabs::kBallRadius;
  rollFrom({0, r, 32}, {0, 0, 4});
  EXPECT_NEAR(cam->lookAngle, 90, 0.5f);
  // Out of the first corner the track heads +x; the second corner's entry is 26 units along.
  rollFrom({27, r, 37}, {4, 0, 0});
  EXPECT_NEAR(cam->lookAngle, 0, 0.5f);
}

// Every kind of piece builds from its prefab, and the line runs on without a break through all of them.
TEST_F(LevelBuilderTest, EveryPieceKindBuildsIntoOneUnbrokenLine) {
  auto parsed = LevelLibrary::Parse(
      R"({"number": 7, "pieces": [{"type": "straight"}, {"type": "ramp_up"}, {"type": "ramp_down"},
          {"type": "turn_left"}, {"type": "rails"}, {"type": "straight"}, {"type": "gap"}, {"type": "narrow"},
          {"type": "spike_wall", "moving": true, "offset": -1.5, "width": 2, "travel": 1}, {"type": "plank"},
          {"type": "turnstile"}, {"type": "jumper"}, {"type": "coins", "pattern": "zigzag"},
          {"type": "booster", "booster": "shield", "offset": 1}, {"type": "life"}, {"type": "turn_right"},
          {"type": "checkpoint"}, {"type": "finish"}]})",
      "t.json");
  ASSERT_TRUE(parsed.level) << parsed.error;
  Build(*parsed.level);
  const auto& pts = build.path->points;
  for (size_t i = 1; i < pts.size(); ++i)
    EXPECT_LE(Vec3::Distance(pts[i - 1].position, pts[i].position), 3.5f) << "between points " << i - 1 << " and " << i;
  int hops = 0, boosters = 0;
  for (const TrackPoint& p : pts) {
    hops += (p.flags & TrackPoint::Hop) != 0;
    boosters += (p.flags & TrackPoint::Booster) != 0;
  }
  EXPECT_EQ(hops, 1);
  EXPECT_EQ(boosters, 1);
  EXPECT_EQ(build.viewTriggers, 2);
  EXPECT_EQ(build.checkpoints.size(), 1u);
  EXPECT_EQ(build.checkpoints[0]->spawnAngle, 0.0f);
  EXPECT_TRUE(pts.back().flags == TrackPoint::None);
  EXPECT_TRUE(Lines(Log::Level::Warning).empty()) << Lines(Log::Level::Warning).front();
}

// The line swerves round a spiked wall into the wider lane and is back on the centre by the piece's end.
TEST_F(LevelBuilderTest, LineKeepsClearOfSpikedWalls) {
  auto parsed = LevelLibrary::Parse(
      R"({"number": 1, "pieces": [{"type": "straight", "length": 4},
          {"type": "spike_wall", "width": 3, "offset": -1.5, "length": 8},
          {"type": "spike_wall", "width": 2, "offset": 0, "moving": true, "travel": 1, "length": 8},
          {"type": "finish"}]})",
      "t.json");
  ASSERT_TRUE(parsed.level) << parsed.error;
  Build(*parsed.level);
  const auto& pts = build.path->points;
  bool sawFirst = false, sawSecond = false;
  for (const TrackPoint& p : pts) {
    if (p.position.z > 4.5f && p.position.z < 10) {
      sawFirst = true;
      // Wall over x in [-3, 0]: the ball (radius 0.5) keeps right of it.
      EXPECT_GE(p.position.x - p.width - content::prefabs::kBallRadius, -0.01f) << p.position.z;
    }
    if (p.position.z > 12.5f && p.position.z < 18) {
      sawSecond = true;
      // Wall sweeping x in [-1, 2]: the wider lane is on the left, [-3, -1].
      EXPECT_LE(p.position.x + p.width + content::prefabs::kBallRadius, -0.99f) << p.position.z;
    }
  }
  EXPECT_TRUE(sawFirst);
  EXPECT_TRUE(sawSecond);
  EXPECT_NEAR(pts.back().position.x, 0, 1e-4f);
}

// Every turn of every level is announced by rows of chevrons on the way in, pointing the way it turns, over
// the last six units, or as much of them as there is plain surface before the turn (after rails or a gap).
TEST_F(LevelBuilderTest, EveryTurnOfEveryLevelIsAnnouncedByChevronsPointingItsWay) {
  for (int n = LevelLibrary::kFirstLevel; n <= LevelLibrary::kLastLevel; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    const content::LevelDefinition level = Load(n);
    build = {};
    Build(level);
    size_t turn = 0;
    float plain = 0;  // the length of platform laid since the last rails, gap, jumper or corner
    for (const content::Piece& p : level.pieces) {
      const bool turns = p.kind == PieceKind::TurnLeft || p.kind == PieceKind::TurnRight;
      if (!turns) {
        const bool surface = p.kind != PieceKind::Rails && p.kind != PieceKind::Gap && p.kind != PieceKind::Jumper;
        plain = surface ? plain + p.length : 0;
        continue;
      }
      SCOPED_TRACE("turn " + std::to_string(turn + 1));
      ASSERT_LT(turn, build.corners.size());
      const GameObject& corner = *build.corners[turn++];
      const std::vector<Transform*> panels = Chevrons(corner);
      ASSERT_FALSE(panels.empty());
      float farthest = 0;
      for (Transform* panel : panels) farthest = CheckChevrons(*panel, corner, p.width, p.kind == PieceKind::TurnRight);
      // A row lies whole on the surface, a row's spacing (2.1) from the next.
      EXPECT_GE(farthest, std::min(6.0f, plain - 2.1f - 0.7f));
      EXPECT_LT(farthest, 8.0f);
      plain = 0;
    }
    EXPECT_EQ(turn, build.corners.size());
  }
}

// The rows fill the last eight units before a turn as far as plain surface leads into it: each lies whole on
// one straight run (tilted on a ramp), none over a gap, rails or another corner.
TEST_F(LevelBuilderTest, ChevronsMarkOnlyThePlainSurfaceBeforeATurn) {
  struct Case {
    const char* what;
    const char* pieces;  // what leads into the turn under test, the last turn of the level
    std::vector<float> rows;  // the distances of the rows before the corner
  } cases[] = {
      {"a long straight", R"({"type": "straight", "length": 20})", {1.0f, 3.1f, 5.2f, 7.3f}},
      {"straights and coins, all level", R"({"type": "straight", "length": 4}, {"type": "coins", "length": 3},
        {"type": "straight", "length": 2})", {1.0f, 3.1f, 5.2f, 7.3f}},
      // The second row would straddle the bend where the ramp meets the straight. Rows are spaced along the
      // surface, so on the ramp (10 long, 2 down) they lie a little closer seen from above.
      {"a ramp then a short straight", R"({"type": "ramp_down", "length": 10, "height": 2},
        {"type": "straight", "length": 3})", {1.0f, 5.157f, 7.217f}},
      {"a gap three units before", R"({"type": "gap"}, {"type": "straight", "length": 3})", {1.0f}},
      {"rails", R"({"type": "rails"})", {}},
      {"another turn", R"({"type": "turn_left"})", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto parsed = LevelLibrary::Parse(std::string(R"({"number": 1, "pieces": [{"type": "straight", "length": 20},
        )") + c.pieces + R"(, {"type": "turn_right"}, {"type": "finish"}]})",
                                      "t.json");
    ASSERT_TRUE(parsed.level) << parsed.error;
    build = {};
    Build(*parsed.level);
    ASSERT_FALSE(build.corners.empty());
    const GameObject& corner = *build.corners.back();
    const std::vector<Transform*> panels = Chevrons(corner);
    ASSERT_EQ(panels.size(), c.rows.size());
    for (size_t i = 0; i < panels.size(); ++i) EXPECT_NEAR(CheckChevrons(*panels[i], corner, 6, true), c.rows[i], 0.01f);
  }
}

// Where the floor drops away ahead, warning stripes lie across the end of the surface before it, when its last
// straight run has room for them; a gap shows a dark void with a bright far lip. None of it can be hit: the
// ball still falls through a gap.
TEST_F(LevelBuilderTest, AFloorEndingAheadIsMarkedAndAGapShowsAVoidThatNothingHits) {
  struct Case {
    const char* what;
    const char* pieces;  // what follows a straight of 20
    int warnings;
    int voids;
  } cases[] = {
      {"a gap after a straight", R"({"type": "gap", "length": 2})", 1, 1},
      {"rails after a straight", R"({"type": "rails"})", 1, 0},
      {"a gap just past a corner", R"({"type": "turn_right"}, {"type": "gap", "length": 2})", 0, 1},
      {"a gap a unit past a corner", R"({"type": "turn_right"}, {"type": "straight", "length": 1},
        {"type": "gap", "length": 2})", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto parsed = LevelLibrary::Parse(std::string(R"({"number": 1, "pieces": [{"type": "straight", "length": 20},
        )") + c.pieces + R"(, {"type": "straight", "length": 6}, {"type": "finish"}]})",
                                      "t.json");
    ASSERT_TRUE(parsed.level) << parsed.error;
    build = {};
    Build(*parsed.level);
    std::vector<const MeshRenderer*> warnings, voids;
    for (const auto& o : engine::World::InScope().Objects()) {
      auto* mesh = o->GetComponent<MeshRenderer>();
      if (!mesh || !mesh->material) continue;
      if (mesh->material->name == "warning") warnings.push_back(mesh);
      if (mesh->material->name == "gap/void") voids.push_back(mesh);
      if (mesh->material->name == "warning" || mesh->material->name.starts_with("gap/")) {
        std::vector<Collider*> colliders;
        o->GetComponentsInChildren(colliders, true);
        EXPECT_TRUE(colliders.empty()) << mesh->material->name << " only shows";
      }
    }
    ASSERT_EQ(static_cast<int>(warnings.size()), c.warnings);
    ASSERT_EQ(static_cast<int>(voids.size()), c.voids);
    RaycastHit hit;
    for (const MeshRenderer* w : warnings) {
      // Just over the surface, its far side just short of the edge: the straight ends at z 20.
      const Vec3 at = w->transform().position();
      ASSERT_TRUE(Physics::Raycast(at + Vec3::Up() * 0.3f, Vec3::Down(), hit, 1.0f));
      EXPECT_TRUE(hit.collider->gameObject().CompareTag("Platform"));
      EXPECT_NEAR(hit.distance, 0.3f, 0.02f);
      const float farSide = at.z + w->meshScale.z / 2;
      EXPECT_LT(farSide, 20.0f);
      EXPECT_GT(farSide, 19.5f);
    }
    for (const MeshRenderer* v : voids) {
      const Vec3 at = v->transform().position();
      EXPECT_LT(at.y + v->meshScale.y / 2, -0.1f) << "its top below the surface";
      EXPECT_FALSE(Physics::Raycast(at + Vec3::Up(), Vec3::Down(), hit, 20.0f)) << "nothing to land on";
    }
  }
}

// With kerbs, each corner's slab reaches on past the track on the outside of the turn, ringed there by a kerb;
// the inside of the turn and levels without kerbs get none.
TEST_F(LevelBuilderTest, KerbsGiveEveryTurnAPadOnItsOutside) {
  // A right turn over z 12 to 18 (x -3 to 3), then a left turn over x 15 to 21 (z 12 to 18).
  constexpr const char* kPieces = R"("pieces": [{"type": "straight", "length": 12}, {"type": "turn_right"},
      {"type": "straight", "length": 12}, {"type": "turn_left"}, {"type": "finish"}])";
  struct Probe {
    const char* where;
    Vec3 at;
    const char* withKerbs;  // the tag found straight under it with kerbs on, or nothing
  } probes[] = {
      {"right turn, outer side", {-3.8f, 0, 15}, "Platform"},
      {"right turn, far side", {0, 0, 18.8f}, "Platform"},
      {"right turn, kerb along the outer side", {-4.35f, 0, 15}, "Kerb"},
      {"right turn, kerb along the far side", {-2, 0, 19.35f}, "Kerb"},
      {"right turn, inside", {3.8f, 0, 11.2f}, nullptr},
      {"left turn, outer side", {18, 0, 11.2f}, "Platform"},
      {"left turn, far side", {21.8f, 0, 15}, "Platform"},
      {"left turn, kerb along the outer side", {18, 0, 10.65f}, "Kerb"},
      {"left turn, inside", {14.2f, 0, 18.8f}, nullptr},
  };
  for (bool kerbs : {true, false}) {
    auto parsed = LevelLibrary::Parse(std::string(R"({"number": 1, "options": {"kerbs": )") +
                                          (kerbs ? "true" : "false") + "}, " + kPieces + "}",
                                      "t.json");
    ASSERT_TRUE(parsed.level) << parsed.error;
    build = {};
    Build(*parsed.level);
    for (const Probe& p : probes) {
      SCOPED_TRACE(std::string(p.where) + (kerbs ? " with kerbs" : " without kerbs"));
      RaycastHit hit;
      const bool found = Physics::Raycast(p.at + Vec3::Up() * 3, Vec3::Down(), hit, 4.0f);
      const char* expected = kerbs ? p.withKerbs : nullptr;
      ASSERT_EQ(found, expected != nullptr);
      if (found) {
        EXPECT_EQ(hit.collider->gameObject().tag(), expected);
      }
    }
  }
}

}  // namespace
