// A lost ball comes back in a real level scene as a player needs it: on the centre line at the checkpoint,
// facing down the track, and the very first picture after the loss already shows it from behind.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "LevelSceneFixture.h"
#include "content/TrackPath.h"
#include "level/CameraFollow.h"
#include "level/SpikeWall.h"
#include "platform/Camera.h"

namespace {
using levelscene::paths::kPlayButton;

class RespawnTest : public levelscene::LevelScene {
 protected:
  // A right turn, then the checkpoint and a spiked wall on the right half: a ball coming back faces +x.
  void SetUp() override {
    pieces = R"({"type": "straight", "length": 12}, {"type": "turn_right"}, {"type": "straight", "length": 6},
                {"type": "checkpoint"}, {"type": "straight", "length": 8},
                {"type": "spike_wall", "width": 3, "offset": 1.5}, {"type": "finish"})";
    LevelScene::SetUp();
  }

  static float Yaw(const Vec3& v) { return std::atan2(v.x, v.z) * Mathf::Rad2Deg; }
};

TEST_F(RespawnTest, TheNewBallIsOnTheCentreLineAndSeenFromBehindInTheFirstFrame) {
  struct Case {
    const char* what;
    std::function<void()> lose;
  } cases[] = {
      {"run into the spiked wall",
       [this] {
         GameObject* wall = nullptr;
         for (const auto& o : world->Objects())
           if (o->GetComponent<SpikeWall>()) wall = o.get();
         ASSERT_NE(wall, nullptr);
         RollTo(wall->transform().position() + Vec3{-0.9f, 0.5f, 0});
       }},
      {"fallen off the side", [this] { RollTo({30, -20, 30}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Load(1);
    Press(kPlayButton);
    RunFor(1.5f);
    TakeCheckpoint();
    RunFor(1);
    GameObject* lost = GameObject::FindWithTag("Player");
    // Swing the camera off the track first, as a ball tumbling off it would.
    Camera::main()->transform().SetRotation(Quat::Euler(40, 200, 30));
    c.lose();
    GameObject* ball = GameObject::FindWithTag("Player");
    ASSERT_NE(ball, nullptr);
    ASSERT_NE(ball, lost) << "no new ball";

    const Vec3 at = ball->transform().position();
    const content::TrackPath* path = content::TrackPath::Current();
    ASSERT_NE(path, nullptr);
    const Vec3 line = path->points[path->Nearest(at)].position;
    EXPECT_LT(std::hypot(at.x - line.x, at.z - line.z), 0.3f) << "off the centre line";
    EXPECT_NEAR(Yaw(ball->transform().rotation() * Vec3::Forward()), 90, 1) << "facing down the track";

    const Transform& cam = Camera::main()->transform();
    const Vec3 view = cam.rotation() * Vec3::Forward();
    EXPECT_NEAR(Yaw(view), 90, 5) << "the camera looks down the track";
    EXPECT_NEAR(Yaw(at - cam.position()), 90, 5) << "the camera is behind the ball";
    const Vec3 toBall = (at - cam.position()).Normalized();
    EXPECT_GT(Vec3::Dot(view, toBall), std::cos(15 * Mathf::Deg2Rad)) << "the ball is near the middle of the view";
    EXPECT_NEAR((cam.rotation() * Vec3::Right()).y, 0, 0.02f) << "the view is level";
  }
}

}  // namespace
