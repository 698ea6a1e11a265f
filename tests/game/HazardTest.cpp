// The track pieces that act on the ball, on the fixture track with real physics.
#include <gtest/gtest.h>

#include <algorithm>

#include "TrackFixture.h"
#include "level/JumperTrack.h"
#include "level/PhysObject.h"
#include "level/PlankLogic.h"
#include "level/SpikeWall.h"
#include "level/TurniketLogic.h"
#include "platform/Animation.h"
#include "platform/Physics.h"

using track_test::Box;
using track_test::TrackScene;

namespace {
// Switches the effect on directly in the ball's status, so no pick-up has to lie on the track.
void SetEffect(GameObject& ball, PickType type) { ball.GetComponent<BoosterEffects>()->effectsStatus[type] = true; }

// The two are checked separately, as a ball could be replaced without costing a life, or the other
// way round.
struct Outcome {
  bool died;
  int livesLost;
};
// Lets the ball meet a hazard and reports whether it was replaced and what it cost.
Outcome Meet(TrackScene& scene, const Vec3& at, const Vec3& velocity, PickType effect, bool withEffect) {
  GameObject& ball = TrackScene::Ball();
  if (withEffect) SetEffect(ball, effect);
  // A ball that dies is destroyed and replaced by a new one, which empties this reference. A plain
  // pointer could not tell that, and Ball() would simply return the new ball.
  Ref<GameObject> old = &ball;
  const int lives = Player::GetLifes();
  TrackScene::Place(ball, at);
  ball.GetComponent<Rigidbody>()->SetVelocity(velocity);
  scene.RunFor(0.5f);
  // The lives now are taken from the lives before, so a loss counts as positive.
  return {!old, lives - Player::GetLifes()};
}
}  // namespace

TEST(SpikeWall, TravelsItsDistanceAlongItsAxisAndTurnsRound) {
  struct Case {
    const char* label;
    bool isStatic;
    SpikeWall::Direction direction;
    // The wall's x scale multiplies the distance only for the right direction: a distance of 3 at
    // scale 2 gives 6 to the right but still 3 forward.
    float scaleX;
    float distance;
    Vec3 axis;
    float travel;
  } cases[] = {
      {"static wall never moves", true, SpikeWall::Direction::Forward, 1, 3, {0, 0, 1}, 0},
      {"zero distance stays put", false, SpikeWall::Direction::Forward, 1, 0, {0, 0, 1}, 0},
      {"forward ignores the scale", false, SpikeWall::Direction::Forward, 2, 3, {0, 0, 1}, 3},
      {"right is scaled by x", false, SpikeWall::Direction::Right, 2, 3, {1, 0, 0}, 6},
      {"up", false, SpikeWall::Direction::Up, 1, 2, {0, 1, 0}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    SpikeWall* wall = nullptr;
    const Vec3 start{50, 5, 50};
    TrackScene scene({.extra = [&] {
      GameObject& o = Box("Wall", start, {1, 1, 1});
      o.transform().SetLocalScale({c.scaleX, 1, 1});
      wall = &o.AddComponent<SpikeWall>();
      wall->isStatic = c.isStatic;
      wall->speed = 10;
      wall->distance = c.distance;
      wall->direction = c.direction;
    }});
    float furthest = 0;
    float backAfterFurthest = 1e9f;
    // The frames must be enough for the longest trip, 6 units out and back, or the return would
    // not be seen.
    for (int frame = 0; frame < 90; ++frame) {
      scene.world.AdvanceFrame(track_test::kFrame);
      const Vec3 moved = wall->transform().position() - start;
      // Off the axis it never strays.
      EXPECT_NEAR((moved - c.axis * Vec3::Dot(moved, c.axis)).Magnitude(), 0.0f, 1e-4f);
      // The movement along the axis. The check above takes this part away from the whole movement,
      // so whatever remains is drift to the side.
      const float along = Vec3::Dot(moved, c.axis);
      // Every new furthest point resets the return value, so in the end it holds the lowest
      // position since the turn. With positions 0, 2, 3, 1, 0 this gives 3 for the furthest and 0
      // for the return. A wall that stays put never passes 0 and ends with 0 for both.
      if (along > furthest) {
        furthest = along;
        backAfterFurthest = 1e9f;
      }
      backAfterFurthest = std::min(backAfterFurthest, along);
    }
    EXPECT_NEAR(furthest, c.travel, 1e-4f);
    EXPECT_NEAR(backAfterFurthest, 0.0f, 1e-4f);
    // The component has to hand its own static flag on to the object.
    EXPECT_EQ(wall->gameObject().isStatic(), c.isStatic);
  }
}

TEST(SpikeWall, KillsAnUnshieldedBallThatTouchesIt) {
  // The growth row shows that not just any effect saves the ball. In the first row the effect
  // named is not used, since withEffect is false.
  struct Case {
    const char* label;
    PickType effect;
    bool withEffect;
    bool dies;
  } cases[] = {
      {"plain ball", PickType::Shield, false, true},
      {"shield bounces off", PickType::Shield, true, false},
      {"growth is no protection", PickType::Increase, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TrackScene scene({.extra = [] { Box("Spikes", {0, 1, 5}, {10, 2, 1}).AddComponent<SpikeWall>(); }});
    // The wall's near face is at z 4.5. A ball of radius 0.5 starting at z 2 touches it after 2
    // units, about 0.2 s at speed 10, well within the half second that Meet runs.
    const Outcome o = Meet(scene, {0, 0.5f, 2}, {0, 0, 10}, c.effect, c.withEffect);
    EXPECT_EQ(o.died, c.dies);
    EXPECT_EQ(o.livesLost, c.dies ? 1 : 0);
    if (!c.dies) {
      // A surviving ball must still be in front of the face, so it has not passed through the
      // wall.
      EXPECT_LT(TrackScene::Ball().transform().position().z, 4.5f);
    }
  }
}

// A shielded ball that runs into the spikes is thrown back off the face it meets rather than left pressed
// against it: hard back along the track, gentler across it, where the lane beside a wall must keep it.
TEST(SpikeWall, ThrowsAShieldedBallBackOffTheFaceItMeets) {
  struct Case {
    const char* label;
    // `away` is the unit direction out of the face that is met, and `face` is a point on that
    // face.
    Vec3 start, velocity, away, face;
    float speed, clear;  // at least this fast away from the face, at least this far from it a second on
  } cases[] = {
      {"head on", {0, 0.5f, 2}, {0, 0, 8}, {0, 0, -1}, {0, 0.5f, 4.5f}, 4.0f, 1.5f},
      {"from the side", {-4, 0.5f, 5.5f}, {8, 0, 0}, {-1, 0, 0}, {-1, 0.5f, 5.5f}, 1.8f, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A wall 2 wide, 2 deep: its near face at z 4.5, its left one at x -1.
    TrackScene scene({.extra = [] { Box("Spikes", {0, 1, 5.5f}, {2, 2, 2}).AddComponent<SpikeWall>(); }});
    GameObject& ball = TrackScene::Ball();
    SetEffect(ball, PickType::Shield);
    TrackScene::Place(ball, c.start);
    auto* body = ball.GetComponent<Rigidbody>();
    body->SetVelocity(c.velocity);
    // The highest speed is kept over the whole second, because the ball slows down again after the
    // knock and its last speed would say little.
    float fastestAway = 0;
    for (int frame = 0; frame < 60; ++frame) {
      scene.world.AdvanceFrame(track_test::kFrame);
      fastestAway = std::max(fastestAway, Vec3::Dot(body->velocity(), c.away));
    }
    EXPECT_GT(fastestAway, c.speed) << "knocked back, not stopped";
    // From the face to the ball's near side (the fixture's ball has a radius of 0.5).
    const float clear = Vec3::Dot(ball.transform().position() - c.face, c.away) - 0.5f;
    // Head on, the ball's centre must end below z 2.5: from 4.5 that is 2 units, less the radius
    // of 0.5 leaves 1.5. From the side it must end left of x -2.
    EXPECT_GT(clear, c.clear) << "clear of the face";
  }
}

TEST(PlankLogic, KillsAPlainBallAndCollapsesUnderAShieldedOne) {
  for (bool shielded : {false, true}) {
    SCOPED_TRACE(shielded);
    std::vector<Rigidbody*> pieces;
    TrackScene scene({.extra = [&] {
      PlankLogic& plank = Box("Plank", {0, 1, 5}, {10, 2, 1}, true).AddComponent<PlankLogic>();
      for (float x : {30.0f, 32.0f}) {
        auto& body = Box("Piece", {x, 0, 5}, {1, 0.2f, 1}).AddComponent<Rigidbody>();
        // The pieces hang still until the plank lets them go, and they stand far to the side so
        // that the ball cannot push them. If they move, the plank released them.
        body.SetKinematic(true);
        body.SetUseGravity(false);
        plank.parts.emplace_back(&body);
        pieces.push_back(&body);
      }
    }});
    // The ball is put right into the plank at rest, so the contact alone decides and not the
    // speed.
    const Outcome o = Meet(scene, {0, 0.5f, 5}, {}, PickType::Shield, shielded);
    EXPECT_EQ(o.died, !shielded);
    EXPECT_EQ(o.livesLost, shielded ? 0 : 1);
    for (Rigidbody* piece : pieces) {
      EXPECT_EQ(piece->isKinematic(), !shielded);
      EXPECT_EQ(piece->useGravity(), shielded);
      // Released pieces fall; held ones stay.
      EXPECT_EQ(piece->transform().position().y < -0.5f, shielded);
    }
  }
}

TEST(TurniketLogic, AGrownOrShieldedBallSwingsTheBarsOpenAnyOtherDies) {
  // Growth is enough here, unlike at the spike wall, where it gives no protection.
  struct Case {
    const char* label;
    PickType effect;
    bool withEffect;
    bool opens;
  } cases[] = {
      {"grown ball", PickType::Increase, true, true},
      {"shielded ball", PickType::Shield, true, true},
      {"plain ball", PickType::Shield, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Animation* anim = nullptr;
    TrackScene scene({.extra = [&] {
      GameObject& gate = Box("Turnstile", {0, 1, 5}, {10, 2, 1}, true);
      GameObject& hinge = GameObject::Create("Hinge", &gate.transform());
      // The hinge is at x -2, the left end of a bar that reaches from x -2 to 2. Turning the hinge
      // swings the whole bar to one side, out of the way of the ray at x 1.
      hinge.transform().SetPosition({-2, 1, 6});
      Box("Bar", {0, 1, 6}, {4, 1, 0.2f}, false, &hinge.transform());
      anim = &gate.AddComponent<Animation>();
      anim->AddState({TurniketLogic::kOpenState, 0.5f, false, [](Transform& root, float t) {
                        root.Find("Hinge")->SetLocalRotation(Quat::AngleAxis(-180.0f * t, Vec3::Up()));
                      }});
      gate.AddComponent<TurniketLogic>();
    }});
    // The bar blocks the lane until it swings away.
    ASSERT_TRUE(Physics::Raycast({1, 1, 0}, Vec3::Forward(), 10));
    const Outcome o = Meet(scene, {0, 0.5f, 5}, {}, c.effect, c.withEffect);
    EXPECT_EQ(o.died, !c.opens);
    // The opening starts while Meet is still running and its state lasts half a second, so it
    // needs this extra time to finish.
    scene.RunFor(0.5f);
    // The ray also passes through the gate's own box at z 5, so a free ray shows that only the bar
    // counts as an obstacle.
    EXPECT_EQ(Physics::Raycast({1, 1, 0}, Vec3::Forward(), 10), !c.opens);
  }
}

TEST(JumperTrack, MultipliesThePushWhileTheBallTouchesIt) {
  JumperTrack* jumper = nullptr;
  // The box is 1 high with its centre at y -0.5, so its top is at y 0 and a ball of radius 0.5
  // placed at y 0.5 rests on it.
  TrackScene scene({.extra = [&] { jumper = &Box("Jumper", {30, -0.5f, 0}, {4, 1, 4}).AddComponent<JumperTrack>(); }});
  GameObject& ball = TrackScene::Ball();
  auto* control = ball.GetComponent<BallController>();
  TrackScene::Place(ball, {30, 0.5f, 0});
  scene.RunFor(0.2f);
  EXPECT_EQ(control->speedMulti, 5.0f);
  EXPECT_EQ(jumper->ball.Get(), control);
  EXPECT_TRUE(scene.Logged("Ball on jumper"));
  // Lifting the ball to y 5 ends the contact. The multiplier must then return to 1, and leaving
  // must be logged exactly once.
  TrackScene::Place(ball, {30, 5, 0}, true);
  scene.RunFor(0.2f);
  EXPECT_EQ(control->speedMulti, 1.0f);
  EXPECT_EQ(scene.Count("Ball out jumper"), 1);
}

TEST(PhysObject, IsRemovedOnlyBelowMinusTen) {
  // The limit itself still counts as inside: at exactly -10 the crate stays, and just below it
  // goes.
  for (float height : {-10.0f, -10.01f}) {
    SCOPED_TRACE(height);
    GameObject* prop = nullptr;
    TrackScene scene({.extra = [&] {
      prop = &GameObject::Create("Crate");
      prop->transform().SetPosition({40, height, 0});
      prop->AddComponent<PhysObject>();
    }});
    // Becomes empty when the crate is destroyed, which the plain pointer `prop` could not show.
    Ref<GameObject> ref = prop;
    scene.world.AdvanceFrame(track_test::kFrame);
    EXPECT_EQ(static_cast<bool>(ref), height >= -10.0f);
  }
}
