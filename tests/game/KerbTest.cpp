// A level with kerbs on real physics: a ball at play speed that runs wide at a corner is caught by the corner
// pad's kerb and stays on the track, neither thrown up nor carried over the kerb, and lives.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "GameCoreTestSupport.h"
#include "content/LevelBuilder.h"
#include "content/LevelLibrary.h"
#include "content/LevelScene.h"
#include "content/Prefabs.h"
#include "core/GameSettings.h"
#include "level/CameraFollow.h"
#include "level/CheckpointManager.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/Physics.h"
#include "platform/Rigidbody.h"
#include "platform/Time.h"

namespace {

namespace prefabs = content::prefabs;
using gamecore_test::kFrame;

constexpr float kR = prefabs::kBallRadius;
// The ball's top speed on the game's tuning.
constexpr float kPlaySpeed = 9.0f;
// How high the kerb stands over the pad.
constexpr float kKerbTop = 0.55f;

// Track 6 wide. The first corner (a right turn) covers z 12 to 18, x -3 to 3; its pad reaches on to x -4.5
// and z 19.5. The track then heads +x to the second corner (a left turn) over x 15 to 21, whose pad reaches
// to x 22.5 and down to z 10.5.
constexpr const char* kLevel = R"({"number": 1, "options": {"kerbs": true}, "pieces": [
    {"type": "straight", "length": 12}, {"type": "turn_right"}, {"type": "straight", "length": 12},
    {"type": "turn_left"}, {"type": "straight", "length": 12}, {"type": "finish"}]})";

// Pushes the ball the way a player holding the stick does, with the game's push.
class HeldStick : public Component {
 public:
  Vec3 direction;
  float push = 0;
  void FixedUpdate() override {
    if (auto* body = gameObject().GetComponent<Rigidbody>())
      body->AddForce(direction * push * Time::fixedDeltaTime(), ForceMode::Impulse);
  }
};

class KerbTest : public gamecore_test::GameCoreTest {
 protected:
  void SetUp() override {
    auto parsed = content::LevelLibrary::Parse(kLevel, "kerbs.json");
    ASSERT_TRUE(parsed.level) << parsed.error;
    SilentAudio();
    world->Build([&] {
      settings = &GameObject::Create("GameSettings").AddComponent<GameSettings>();
      content::TuneSettings(*settings, 0);
      GameObject& cam = GameObject::Create("Main Camera");
      cam.SetTag("MainCamera");
      cam.AddComponent<Camera>();
      cam.AddComponent<CameraFollow>();
      GameObject& managerObject = GameObject::Create("CheckpointManager");
      auto& manager = managerObject.AddComponent<CheckpointManager>();
      manager.ballTemplate = &prefabs::Ball();
      build.checkpointParent = &managerObject;
      build.ballTemplate = &prefabs::Ball();
      build.balls = &GameObject::Create("Balls");
      manager.player = build.balls;
      content::BuildTrack(*parsed.level, build);
    });
    world->AdvanceFrame(kFrame);
  }

  // Sets the ball rolling from `from` at play speed, heading `heading` degrees about the vertical (0 is +z),
  // spinning as a ball rolling that fast does.
  void Roll(Vec3 from, float heading) {
    auto* body = build.ball->GetComponent<Rigidbody>();
    build.ball->transform().SetPosition(from);
    const Vec3 v = Quat::AngleAxis(heading, Vec3::Up()) * Vec3::Forward() * kPlaySpeed;
    body->SetVelocity(v);
    body->SetAngularVelocity(Vec3::Cross(Vec3::Up(), v) / kR);
  }

  struct Flight {
    float highest = -100, lowest = 100;
  };
  // Runs `seconds` of the game, noting how high and low the ball's centre went.
  Flight Watch(float seconds) {
    Flight f;
    for (int i = 0, n = static_cast<int>(seconds / kFrame); i < n && build.ball; ++i) {
      world->AdvanceFrame(kFrame);
      if (GameObject::FindWithTag("Player") != build.ball) break;
      f.highest = std::max(f.highest, build.ball->transform().position().y);
      f.lowest = std::min(f.lowest, build.ball->transform().position().y);
    }
    return f;
  }

  // `rise` allows for the small hop a ball takes over the seam between two slabs.
  void ExpectOnTheTrack(const Flight& f, float rise = 0.15f) {
    // Still the first ball: none was lost and respawned.
    ASSERT_EQ(GameObject::FindWithTag("Player"), build.ball);
    EXPECT_LT(f.highest, kR + rise) << "thrown up";
    EXPECT_GT(f.lowest, kR - 0.05f) << "ran off the ground";
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(build.ball->transform().position(), Vec3::Down(), hit, 1.0f));
    EXPECT_TRUE(hit.collider->gameObject().CompareTag("Platform")) << hit.collider->gameObject().tag();
    EXPECT_NEAR(hit.distance, kR, 0.05f);
  }

  GameSettings* settings = nullptr;
  content::TrackBuild build;
};

TEST_F(KerbTest, BallRunningWideAtPlaySpeedIsCaughtAndStaysOnTheTrack) {
  struct Case {
    const char* what;
    Vec3 from;
    float heading;
  } cases[] = {
      // Never turning: head on into the kerb across the far side.
      {"straight on past a right turn", {0, kR, 6}, 0},
      {"straight on past a left turn", {10, kR, 15}, 90},
      // Drifting out on the way in: into the kerb along the outer side, at a shallow and a steep angle, and
      // into the kerb's outer corner.
      {"shallow into the side", {-1.5f, kR, 8}, -15},
      {"steep into the side", {-1, kR, 12}, -30},
      {"into the outer corner", {0, kR, 12}, -35},
      // Turning too late: across the far kerb, and sliding along it into its slant back to the exit.
      {"late turn across the far side", {-3.5f, kR, 15.5f}, 60},
      {"along the far side", {-3.5f, kR, 18.2f}, 85},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Roll(c.from, c.heading);
    ExpectOnTheTrack(Watch(2.5f));
  }
}

// Held into the kerb, the ball's spin rubbing on the kerb lifts it a little (the kerb halves the ball's grip,
// it cannot take it all), but never far enough for its bottom to reach the kerb's top: it settles against the
// kerb on the pad.
TEST_F(KerbTest, BallHeldIntoTheKerbSettlesAgainstIt) {
  Roll({-2.5f, kR, 6}, 0);
  auto& stick = build.ball->AddComponent<HeldStick>();
  stick.direction = Vec3::Forward();
  stick.push = settings->ballSettings.ballMoveSpeed;
  ExpectOnTheTrack(Watch(3), kKerbTop - 0.1f);
  EXPECT_LT(build.ball->GetComponent<Rigidbody>()->velocity().Magnitude(), 0.1f);
}

}  // namespace
