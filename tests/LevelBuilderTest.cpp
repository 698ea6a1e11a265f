#include <gtest/gtest.h>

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
      ASSERT_TRUE(Physics::Raycast(pts[i].position, Vec3::Down(), hit, 2.0f)) << "no ground under point " << i << " at " << pts[i].position;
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

// Rolling into level 1's first corner (a right turn 28 units in) turns the view right, and the second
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
  rollFrom({0, r, 26}, {0, 0, 4});
  EXPECT_NEAR(cam->lookAngle, 90, 0.5f);
  // Out of the first corner the track heads +x; the second corner's entry is 23 units along.
  rollFrom({21, r, 31}, {4, 0, 0});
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

}  // namespace
