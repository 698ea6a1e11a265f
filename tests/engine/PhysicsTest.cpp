/*
 * Runs small scenes through whole world frames and checks how bodies move, which contact callbacks
 * arrive, what rays hit and whether a run repeats exactly. A test creates its objects inside
 * world.Build, keeps pointers to them, advances frames, and then reads the bodies or the small
 * probe components that noted what the callbacks reported. Those pointers hold only while the
 * world and the object live. Frames last 1/60 s while physics moves in steps of kFixedStep, so
 * timed checks count steps or leave a margin.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ScopedWorld.h"
#include "engine/PhysicsSystem.h"
#include "engine/World.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The push test also uses this as its frame length, so that one frame carries one physics step.
constexpr float kStep = engine::World::kFixedStep;

// Writes every physics notification its object receives, as "Enter:Other", "Stay:Other", "Exit:Other",
// "TriggerEnter:Other", "TriggerExit:Other".
class Recorder : public Component {
 public:
  std::vector<std::string> log;
  // Compares whole lines, so counting "Enter:Ball" does not pick up "TriggerEnter:Ball".
  int Count(const std::string& line) const { return static_cast<int>(std::count(log.begin(), log.end(), line)); }
  void OnCollisionEnter(const Collision& c) override { log.push_back("Enter:" + c.gameObject->name()); }
  void OnCollisionStay(const Collision& c) override { log.push_back("Stay:" + c.gameObject->name()); }
  void OnCollisionExit(const Collision& c) override { log.push_back("Exit:" + c.gameObject->name()); }
  void OnTriggerEnter(Collider& c) override { log.push_back("TriggerEnter:" + c.gameObject().name()); }
  void OnTriggerExit(Collider& c) override { log.push_back("TriggerExit:" + c.gameObject().name()); }
};

// Counts physics steps so expectations use the game time that really passed.
class StepCounter : public Component {
 public:
  int steps = 0;
  void FixedUpdate() override { ++steps; }
};

// Without a Rigidbody the box stays where it is put. The size is the full edge length and pos the
// centre, so a ground 1 high at y = -0.5 has its top at y = 0.
GameObject& Box(const std::string& name, const Vec3& pos, const Vec3& size, const Quat& rot = Quat::Identity()) {
  GameObject& o = GameObject::Create(name);
  o.transform().SetPositionAndRotation(pos, rot);
  o.AddComponent<BoxCollider>().SetSize(size);
  return o;
}

GameObject& Trigger(const std::string& name, const Vec3& pos, const Vec3& size) {
  GameObject& o = Box(name, pos, size);
  o.GetComponent<BoxCollider>()->SetTrigger(true);
  return o;
}

// The body keeps its default gravity; tests that need the ball to hang still or fly straight
// switch it off themselves.
GameObject& Ball(const std::string& name, const Vec3& pos, float radius = 0.5f) {
  GameObject& o = GameObject::Create(name);
  o.transform().SetPosition(pos);
  o.AddComponent<SphereCollider>().SetRadius(radius);
  o.AddComponent<Rigidbody>();
  return o;
}

// Rounds to the nearest whole frame, because a float quotient may land just under the wanted
// count: 0.2 s has to give 12 frames, not 11.
void RunFor(engine::World& world, float seconds) {
  for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i) world.AdvanceFrame(kFrame);
}

TEST(PhysicsBody, FreeFallFollowsGravity) {
  ScopedWorld world;
  GameObject* ball = nullptr;
  StepCounter* counter = nullptr;
  world.Build([&] {
    ball = &Ball("Ball", {0, 100, 0});
    counter = &ball->AddComponent<StepCounter>();
  });
  RunFor(world, 1.0f);
  float t = static_cast<float>(counter->steps) * kStep;
  // Leftover frame time smaller than a step has not been simulated yet, so the simulated time may
  // differ from one second by up to a step.
  ASSERT_NEAR(t, 1.0f, kStep);
  Rigidbody& rb = *ball->GetComponent<Rigidbody>();
  // Adding g·dt on every step sums to exactly g·t, so only rounding error is allowed here. Any
  // drag on the ball would show as a slower fall.
  EXPECT_NEAR(rb.velocity().y, -9.81f * t, 1e-3f);
  // A fixed-step integrator is ahead of g t²/2 by at most g t dt / 2.
  EXPECT_NEAR(100.0f - ball->transform().position().y, 0.5f * 9.81f * t * t, 0.5f * 9.81f * t * kStep + 1e-3f);
  EXPECT_FLOAT_EQ(ball->transform().position().x, 0.0f);
}

// Pushes once in the first physics step, on a body of mass 2 without gravity.
class Pusher : public Component {
 public:
  Vec3 push;
  ForceMode mode = ForceMode::Force;
  bool torque = false;
  bool done = false;
  // Velocity read straight after the push, still inside FixedUpdate. This tells the modes that
  // change speed at once from those that wait for the step.
  Vec3 seenAtOnce;
  void FixedUpdate() override {
    // Without this guard the second frame would push again, and the check that a push acts once
    // could not hold.
    if (done) return;
    done = true;
    auto& rb = *gameObject().GetComponent<Rigidbody>();
    if (torque) rb.AddTorque(push, mode);
    else rb.AddForce(push, mode);
    seenAtOnce = torque ? rb.angularVelocity() : rb.velocity();
  }
};

TEST(PhysicsBody, PushesFollowTheirModes) {
  struct Case {
    ForceMode mode;
    float atOnce;       // speed right after the push
    float afterStep;    // speed after the step
  } cases[] = {
      {ForceMode::Impulse, 0.5f, 0.5f},              // momentum 1 on mass 2
      {ForceMode::VelocityChange, 1.0f, 1.0f},       // mass ignored
      {ForceMode::Force, 0.0f, 1.0f / 2 * kStep},    // F/m over one step
      {ForceMode::Acceleration, 0.0f, kStep},        // a over one step, mass ignored
  };
  // Each mode gets a fresh world, so no speed carries over from the case before.
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    ScopedWorld world;
    Pusher* pusher = nullptr;
    Rigidbody* rb = nullptr;
    world.Build([&] {
      GameObject& ball = Ball("Ball", {0, 0, 0});
      rb = ball.GetComponent<Rigidbody>();
      rb->SetMass(2);
      // With gravity off and nothing to touch, the push alone can change the velocity.
      rb->SetUseGravity(false);
      rb->SetAngularDrag(0);
      pusher = &ball.AddComponent<Pusher>();
      pusher->push = {1, 0, 0};
      pusher->mode = c.mode;
    });
    world.AdvanceFrame(kStep);
    EXPECT_NEAR(pusher->seenAtOnce.x, c.atOnce, 1e-6f);
    EXPECT_NEAR(rb->velocity().x, c.afterStep, 1e-6f);
    world.AdvanceFrame(kStep);
    EXPECT_NEAR(rb->velocity().x, c.afterStep, 1e-6f) << "a push acts once";
  }
}

// Spins the ball hard every step, as the ball controller's torque mode does.
class Spinner : public Component {
 public:
  // Sampled before and after each push: the first reading shows what the last step left behind,
  // the second what the impulse did at once. The cap has to hold at both moments.
  float fastest = 0;
  void FixedUpdate() override {
    auto& rb = *gameObject().GetComponent<Rigidbody>();
    fastest = std::max(fastest, rb.angularVelocity().Magnitude());
    // Far more than the cap allows: a solid ball of mass 1 and radius 0.5 has an inertia of 0.1,
    // so this would add 500 rad/s per step against a limit of 20.
    rb.AddTorque({0, 0, -50}, ForceMode::Impulse);
    fastest = std::max(fastest, rb.angularVelocity().Magnitude());
  }
};

TEST(PhysicsBody, SpinNeverExceedsMaxAngularVelocity) {
  ScopedWorld world;
  Rigidbody* rb = nullptr;
  Spinner* spinner = nullptr;
  world.Build([&] {
    Box("Ground", {0, -0.5f, 0}, {100, 1, 100});
    GameObject& ball = Ball("Ball", {0, 0.5f, 0});
    rb = ball.GetComponent<Rigidbody>();
    rb->SetMaxAngularVelocity(20);
    spinner = &ball.AddComponent<Spinner>();
  });
  for (int i = 0; i < 120; ++i) {
    world.AdvanceFrame(kFrame);
    EXPECT_LE(rb->angularVelocity().Magnitude(), 20.0f + 1e-3f);
  }
  EXPECT_LE(spinner->fastest, 20.0f + 1e-3f);
  // Shows that the spin really reached the cap; a ball that hardly turned would pass the upper
  // bound as well.
  EXPECT_GT(spinner->fastest, 19.0f);
  EXPECT_GT(rb->velocity().x, 1.0f) << "the spinning ball rolls along +x";
}

TEST(PhysicsBody, BallRollsDownATenDegreeRamp) {
  ScopedWorld world;
  GameObject* ball = nullptr;
  const float angle = 10 * Mathf::Deg2Rad;
  // The ramp falls toward +x; the ball starts resting on its surface at the origin.
  Vec3 down{std::cos(angle), -std::sin(angle), 0};
  // Unit vector out of the slope, about (0.17, 0.98, 0) at 10 degrees; it is perpendicular to the
  // downhill direction above.
  Vec3 normal{std::sin(angle), std::cos(angle), 0};
  world.Build([&] {
    // The box is 1 thick, so moving its centre half a unit against the normal puts its upper face
    // through the origin. The ball's centre then lies one radius out along the same normal.
    Box("Ramp", normal * -0.5f, {40, 1, 4}, Quat::AngleAxis(-10, Vec3::Forward()));
    ball = &Ball("Ball", normal * 0.5f);
  });
  Vec3 start = ball->transform().position();
  RunFor(world, 1.0f);
  float travelled = Vec3::Dot(ball->transform().position() - start, down);
  // A solid ball rolling without slipping accelerates at 5/7 g sin θ.
  float expected = 0.5f * (5.0f / 7.0f) * 9.81f * std::sin(angle);
  EXPECT_NEAR(travelled, expected, 0.15f * expected);
  EXPECT_NEAR(Vec3::Dot(ball->transform().position() - start, normal), 0.0f, 0.02f) << "stays on the surface";
}

TEST(PhysicsBody, BallsComeToRestOnFlatGround) {
  struct Case {
    float scale;
    float restHeight;
  } cases[] = {
      {1, 0.5f},  // radius 0.5
      {2, 1.0f},  // a grown ball: the centre sits twice as high
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    ScopedWorld world;
    GameObject* ball = nullptr;
    world.Build([&] {
      Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
      // Starts 0.05 above its resting height, so it has to land and settle rather than begin in
      // place.
      ball = &Ball("Ball", {0, c.restHeight + 0.05f, 0});
      // The scale multiplies the collider's radius of 0.5, so a scale of 2 gives a radius of 1.
      ball->transform().SetLocalScale(Vec3::One() * c.scale);
    });
    RunFor(world, 3.0f);
    Rigidbody& rb = *ball->GetComponent<Rigidbody>();
    EXPECT_LT(rb.velocity().Magnitude(), 0.01f);
    EXPECT_NEAR(ball->transform().position().y, c.restHeight, 0.02f);
    EXPECT_NEAR(ball->transform().position().x, 0.0f, 0.01f);
  }
}

TEST(PhysicsBody, ScalingWhileRollingKeepsVelocity) {
  ScopedWorld world;
  GameObject* ball = nullptr;
  world.Build([&] {
    Box("Ground", {0, -0.5f, 0}, {200, 1, 20});
    ball = &Ball("Ball", {0, 0.5f, 0});
  });
  Rigidbody& rb = *ball->GetComponent<Rigidbody>();
  rb.SetVelocity({3, 0, 0});
  // Matches the speed for rolling without slipping: 6 rad/s at radius 0.5 is 3 m/s, and a negative
  // turn about z rolls toward +x.
  rb.SetAngularVelocity({0, 0, -6});
  RunFor(world, 0.2f);
  float before = rb.velocity().x;
  // Grow by the booster's steps, one per frame.
  for (int i = 0; i < 50; ++i) {
    // Fifty steps of 0.02 take the scale from 1 to 2 and the radius from 0.5 to 1, while the ball
    // keeps touching the ground.
    ball->transform().SetLocalScale(ball->transform().localScale() + Vec3::One() * 0.02f);
    world.AdvanceFrame(kFrame);
  }
  RunFor(world, 0.5f);
  EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.03f) << "grown ball rides on its new radius";
  // Only half the speed is asked for, because the larger radius no longer matches the old spin and
  // friction may trade one for the other.
  EXPECT_GT(rb.velocity().x, 0.5f * before) << "growing does not stop the ball";
}

TEST(PhysicsContacts, BallThroughTriggerEntersAndExitsOnce) {
  ScopedWorld world;
  GameObject* ball = nullptr;
  Recorder* ballLog = nullptr;
  Recorder* coinLog = nullptr;
  world.Build([&] {
    ball = &Ball("Ball", {-3, 0, 0});
    ball->GetComponent<Rigidbody>()->SetUseGravity(false);
    ballLog = &ball->AddComponent<Recorder>();
    coinLog = &Trigger("Coin", {0, 0, 0}, {1, 1, 1}).AddComponent<Recorder>();
  });
  // The ball touches the coin when its centre reaches x = -1, after 0.5 s, and leaves it at x = 1,
  // after 1 s. Two seconds carry it well past, to about x = 5.
  ball->GetComponent<Rigidbody>()->SetVelocity({4, 0, 0});
  RunFor(world, 2.0f);
  // Comparing the whole log also rules out repeated entries during the overlap and any collision
  // lines.
  EXPECT_EQ(ballLog->log, (std::vector<std::string>{"TriggerEnter:Coin", "TriggerExit:Coin"}));
  EXPECT_EQ(coinLog->log, (std::vector<std::string>{"TriggerEnter:Ball", "TriggerExit:Ball"}));
  EXPECT_NEAR(ball->GetComponent<Rigidbody>()->velocity().x, 4.0f, 1e-4f) << "a trigger pushes nothing";
}

// The ball falls 1 m onto the platform, which takes about 0.45 s, so the first second leaves about
// half a second of resting contact. It is then sent over the edge at x = 1.
TEST(PhysicsContacts, LandingAndRollingOffGiveBeginStayEnd) {
  ScopedWorld world;
  GameObject* ball = nullptr;
  Recorder* ballLog = nullptr;
  Recorder* platformLog = nullptr;
  world.Build([&] {
    platformLog = &Box("Platform", {0, -0.5f, 0}, {2, 1, 2}).AddComponent<Recorder>();
    ball = &Ball("Ball", {0, 1.5f, 0});
    ballLog = &ball->AddComponent<Recorder>();
  });
  RunFor(world, 1.0f);
  ASSERT_EQ(ballLog->Count("Enter:Platform"), 1);
  EXPECT_EQ(ballLog->Count("Exit:Platform"), 0);
  EXPECT_GT(ballLog->Count("Stay:Platform"), 10);
  ball->GetComponent<Rigidbody>()->SetVelocity({3, 0, 0});
  RunFor(world, 2.0f);
  // Both objects must tell the same story. A single Enter and a single Exit mean that the contact
  // did not flicker while the ball rested or rolled.
  for (const Recorder* r : {ballLog, platformLog}) {
    const std::string other = r == ballLog ? "Platform" : "Ball";
    ASSERT_FALSE(r->log.empty());
    EXPECT_EQ(r->log.front(), "Enter:" + other);
    EXPECT_EQ(r->log.back(), "Exit:" + other);
    EXPECT_EQ(r->Count("Enter:" + other), 1);
    EXPECT_EQ(r->Count("Exit:" + other), 1);
  }
  EXPECT_LT(ball->transform().position().y, -1.0f) << "rolled off and fell";
}

// Sees the contact's data from the ball's side.
class ContactProbe : public Component {
 public:
  Vec3 normal;
  std::string otherTag;
  // A marker that is neither null nor a real body, and is never followed. Finding null afterwards
  // proves that the callback ran and stored the other side's missing body.
  Rigidbody* otherBody = reinterpret_cast<Rigidbody*>(1);
  void OnCollisionEnter(const Collision& c) override {
    // A failed ASSERT leaves only this callback, so the fields keep their starting values and the
    // test's own checks fail too.
    ASSERT_GT(c.contactCount(), 0);
    normal = c.GetContact(0).normal;
    otherTag = c.gameObject->tag();
    otherBody = c.rigidbody;
  }
};

TEST(PhysicsContacts, CollisionCarriesNormalTagAndBody) {
  ScopedWorld world;
  ContactProbe* probe = nullptr;
  world.Build([&] {
    Box("Ground", {0, -0.5f, 0}, {10, 1, 10}).SetTag("Platform");
    probe = &Ball("Ball", {0, 1, 0}).AddComponent<ContactProbe>();
  });
  RunFor(world, 1.0f);
  EXPECT_EQ(probe->otherTag, "Platform");
  EXPECT_EQ(probe->otherBody, nullptr);
  EXPECT_NEAR(probe->normal.y, 1.0f, 1e-3f) << "points from the ground toward the ball";
}

TEST(PhysicsContacts, ChildColliderBelongsToParentBody) {
  ScopedWorld world;
  GameObject* body = nullptr;
  BoxCollider* part = nullptr;
  Recorder* bodyLog = nullptr;
  Recorder* partLog = nullptr;
  world.Build([&] {
    Box("Ground", {0, -0.5f, 0}, {10, 1, 10});
    body = &GameObject::Create("Body");
    body->transform().SetPosition({0, 3, 0});
    body->AddComponent<Rigidbody>();
    bodyLog = &body->AddComponent<Recorder>();
    // The child has a collider but no Rigidbody of its own, so its shape belongs to the body on
    // the parent.
    GameObject& child = GameObject::Create("Part", &body->transform());
    child.transform().SetLocalPosition({0, -1, 0});
    part = &child.AddComponent<BoxCollider>();
    partLog = &child.AddComponent<Recorder>();
  });
  RunFor(world, 2.0f);
  EXPECT_EQ(part->attachedRigidbody(), body->GetComponent<Rigidbody>());
  // The part's box rests on the ground, its centre 0.5 up, the body 1 above that.
  EXPECT_NEAR(body->transform().position().y, 1.5f, 0.03f);
  // One contact is reported on two objects: the one holding the collider and the one holding the
  // body. Each hears it once.
  EXPECT_EQ(partLog->Count("Enter:Ground"), 1);
  EXPECT_EQ(bodyLog->Count("Enter:Ground"), 1) << "the body's object hears its child's contacts";
}

TEST(PhysicsContacts, DeactivatedTriggerReportsExitAndFallsSilent) {
  ScopedWorld world;
  GameObject* coin = nullptr;
  Recorder* ballLog = nullptr;
  Recorder* coinLog = nullptr;
  world.Build([&] {
    GameObject& ball = Ball("Ball", {0, 0, 0});
    ball.GetComponent<Rigidbody>()->SetUseGravity(false);
    ballLog = &ball.AddComponent<Recorder>();
    coin = &Trigger("Coin", {0, 0, 0}, {2, 2, 2});
    coinLog = &coin->AddComponent<Recorder>();
  });
  RunFor(world, 0.2f);
  ASSERT_EQ(ballLog->log, (std::vector<std::string>{"TriggerEnter:Coin"}));
  coin->SetActive(false);
  // No frame runs between the deactivation and this check, so the exit has to be delivered inside
  // SetActive itself.
  EXPECT_EQ(ballLog->log, (std::vector<std::string>{"TriggerEnter:Coin", "TriggerExit:Coin"}));
  RunFor(world, 0.2f);
  EXPECT_EQ(ballLog->log.size(), 2u);
  EXPECT_EQ(coinLog->log, (std::vector<std::string>{"TriggerEnter:Ball"})) << "the gone side hears nothing";
  // Disabling just the collider ends the overlap the same way; enabling it again starts a new one.
  coin->SetActive(true);
  // The new overlap is found by a physics step, so time has to pass before the collider is
  // switched off.
  RunFor(world, 0.1f);
  coin->GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_EQ(ballLog->log,
            (std::vector<std::string>{"TriggerEnter:Coin", "TriggerExit:Coin", "TriggerEnter:Coin", "TriggerExit:Coin"}));
}

// Removes whatever enters it and switches itself off, as a picked-up coin does.
class Greedy : public Component {
 public:
  void OnTriggerEnter(Collider& other) override {
    // Destroy waits until the end of the frame, while SetActive takes effect at once. The two
    // together change the scene while the contacts of that step are still being reported.
    GameObject::Destroy(&other.gameObject());
    gameObject().SetActive(false);
  }
};

TEST(PhysicsContacts, CallbacksMayRemoveAndDeactivate) {
  ScopedWorld world;
  // A Ref turns false once its object is gone. A raw pointer would be left dangling here, because
  // the ball is destroyed during the test.
  Ref<Recorder> ballLog;
  Recorder* bystanderLog = nullptr;
  world.Build([&] {
    GameObject& ball = Ball("Ball", {0, 0, 0});
    ball.GetComponent<Rigidbody>()->SetUseGravity(false);
    ballLog = &ball.AddComponent<Recorder>();
    Trigger("Eater", {0, 0, 0}, {2, 2, 2}).AddComponent<Greedy>();
    bystanderLog = &Trigger("Bystander", {0, 0, 0}, {2, 2, 2}).AddComponent<Recorder>();
  });
  world.AdvanceFrame(kFrame);
  world.AdvanceFrame(kFrame);
  EXPECT_FALSE(ballLog) << "the ball was removed at the end of the frame";
  // The eater still exists but is inactive, and Find does not return inactive objects.
  EXPECT_EQ(GameObject::Find("Eater"), nullptr);
  // The ball was still in the world for the rest of that step, then its removal ended the overlap.
  EXPECT_EQ(bystanderLog->log, (std::vector<std::string>{"TriggerEnter:Ball", "TriggerExit:Ball"}));
  RunFor(world, 0.2f);
  EXPECT_EQ(bystanderLog->log.size(), 2u);
}

// Switches its own collider off when something enters, as a booster pick-up does.
class OneShot : public Component {
 public:
  // Ends the overlap from inside its own entry callback, possibly before the other side has been
  // told about the entry.
  void OnTriggerEnter(Collider&) override { gameObject().GetComponent<BoxCollider>()->SetEnabled(false); }
};

TEST(PhysicsContacts, BothSidesHearAnEntryWhenOneEndsItInItsCallback) {
  // Which side hears first depends on creation order; the ball must hear the entry either way.
  for (bool ballFirst : {true, false}) {
    SCOPED_TRACE(ballFirst);
    ScopedWorld world;
    Recorder* ballLog = nullptr;
    world.Build([&] {
      auto makeBall = [&] {
        GameObject& ball = Ball("Ball", {0, 0, 0});
        ball.GetComponent<Rigidbody>()->SetUseGravity(false);
        ballLog = &ball.AddComponent<Recorder>();
      };
      if (ballFirst) makeBall();
      // Sits between the two optional calls, so that the loop swaps the creation order and changes
      // nothing else.
      Trigger("Booster", {0, 0, 0}, {2, 2, 2}).AddComponent<OneShot>();
      if (!ballFirst) makeBall();
    });
    RunFor(world, 0.2f);
    EXPECT_EQ(ballLog->log, (std::vector<std::string>{"TriggerEnter:Booster", "TriggerExit:Booster"}));
  }
}

TEST(PhysicsContacts, SharedMaterialChangeActsAtOnce) {
  ScopedWorld world;
  // Both colliders share this one material, and the test keeps a pointer to it. The later friction
  // change therefore reaches them without another SetMaterial.
  auto ice = std::make_shared<PhysicMaterial>();
  ice->dynamicFriction = 0;
  Rigidbody* crate = nullptr;
  world.Build([&] {
    Box("Ground", {0, -0.5f, 0}, {200, 1, 10}).GetComponent<BoxCollider>()->SetMaterial(ice);
    GameObject& c = Box("Crate", {0, 0.5f, 0}, {1, 1, 1});
    c.GetComponent<BoxCollider>()->SetMaterial(ice);
    crate = &c.AddComponent<Rigidbody>();
  });
  // Lets the crate settle on the ground first, so that the slide starts from a steady contact.
  RunFor(world, 0.2f);
  crate->SetVelocity({2, 0, 0});
  RunFor(world, 0.5f);
  EXPECT_NEAR(crate->velocity().x, 2.0f, 0.02f) << "nothing slows a crate on ice";
  ice->dynamicFriction = 1;
  RunFor(world, 0.5f);
  // Friction 1 takes 9.81 m/s off every second: the crate stops within about 0.2 s, then only rocks.
  EXPECT_LT(std::fabs(crate->velocity().x), 0.1f);
}

// Walks its object along +x by code each step, as a moving spiked wall does.
class Mover : public Component {
 public:
  // Moves the transform directly and gives the body no velocity. One metre per second is split
  // into steps, so the pace does not depend on the frame length.
  void FixedUpdate() override { transform().Translate({1.0f * kStep, 0, 0}, Space::World); }
};

TEST(PhysicsContacts, KinematicWallMovedByCodePushesAndReports) {
  ScopedWorld world;
  GameObject* ball = nullptr;
  Recorder* ballLog = nullptr;
  world.Build([&] {
    Box("Ground", {0, -0.5f, 0}, {40, 1, 10});
    GameObject& wall = Box("Wall", {-2, 1, 0}, {0.5f, 2, 4});
    // A kinematic body ignores gravity and pushes, so the wall moves only as Mover moves it.
    wall.AddComponent<Rigidbody>().SetKinematic(true);
    wall.AddComponent<Mover>();
    ball = &Ball("Ball", {0, 0.5f, 0});
    ballLog = &ball->AddComponent<Recorder>();
  });
  RunFor(world, 4.0f);
  EXPECT_EQ(ballLog->Count("Enter:Wall"), 1);
  // The wall's face starts at x = -1.75 and reaches about 2.25 after 4 s. A ball it passed through
  // would still be near 0.
  EXPECT_GT(ball->transform().position().x, 1.0f) << "the wall shoved the ball along";
}

TEST(PhysicsQueries, RaycastDownHitsBoxTopThroughTrigger) {
  ScopedWorld world;
  BoxCollider* box = nullptr;
  GameObject* ball = nullptr;
  world.Build([&] {
    box = Box("Box", {1, 0, 2}, {2, 1, 2}).GetComponent<BoxCollider>();
    // Lies right in the ray's path between y = 1.5 and 2.5, so a ray that stopped at triggers
    // would report the coin and not the box.
    Trigger("Coin", {1, 2, 2}, {1, 1, 1});
    ball = &Ball("Ball", {5, 0.5f, 5});
    ball->GetComponent<Rigidbody>()->SetUseGravity(false);
  });
  RaycastHit hit;
  // No frame has run yet: queries must already see the scene as it was built. From y = 5 down to
  // the box top at 0.5 is 4.5.
  ASSERT_TRUE(Physics::Raycast({1.2f, 5, 2.1f}, Vec3::Down(), hit, 10));
  EXPECT_EQ(hit.collider, box);
  EXPECT_NEAR(hit.point.x, 1.2f, 1e-4f);
  EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 2.1f, 1e-4f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_FALSE(Physics::Raycast({1.2f, 5, 2.1f}, Vec3::Down(), hit, 4.4f)) << "too short to reach";
  // From a ball's centre the ray ignores the ball itself and finds nothing below it.
  world.AdvanceFrame(kFrame);
  // The ray starts inside the ball, and a collider that contains the start is not reported. At
  // 0.62 long it would otherwise reach the ball's own surface at 0.5.
  EXPECT_FALSE(Physics::Raycast(ball->transform().position(), Vec3::Down(), hit, 0.62f));
  ASSERT_TRUE(Physics::Raycast({5, 5, 5}, Vec3::Down(), hit, 10));
  EXPECT_EQ(hit.collider, ball->GetComponent<SphereCollider>());
  // The ball's centre is at 0.5 and its radius is 0.5, so its top is at 1, four below the start.
  EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
}

// Rays straight up and down take their own walk of the broadphase: over a field big enough for a deep tree,
// with triggers over the boxes and a box moved since the scene was built, every column finds its own box.
TEST(PhysicsQueries, VerticalRaysFindTheNearestOfManyBoxes) {
  constexpr int kSide = 18;
  // Spreads the box tops over nine heights from 0 to 2 in steps of 0.25, so a wrong box usually
  // gives a wrong distance too. For i = 2, j = 1 the sum is 17, 17 % 9 is 8, and the top is at 2.
  auto top = [](int i, int j) { return 0.25f * static_cast<float>((i * 7 + j * 3) % 9); };
  ScopedWorld world;
  std::vector<BoxCollider*> boxes;
  GameObject* moved = nullptr;
  world.Build([&] {
    Box("Floor", {0, -5, 0}, {200, 1, 200});
    for (int i = 0; i < kSide; ++i)
      for (int j = 0; j < kSide; ++j) {
        const Vec3 at{i * 2.0f, top(i, j) - 0.5f, j * 2.0f};
        // The order of these pushes matters: the checks find a cell's box at index i * kSide + j.
        boxes.push_back(Box("Cell", at, {1.5f, 1, 1.5f}).GetComponent<BoxCollider>());
        // The coin floats from 1.5 to 2.5 above the box's centre and covers the column used below,
        // so the downward ray meets it before the box.
        if ((i + j) % 4 == 0) Trigger("Coin", at + Vec3{0, 2, 0}, {1, 1, 1});
      }
    moved = &Box("Lift", {-10, 0, -10}, {1.5f, 1, 1.5f}, Quat::AngleAxis(30, Vec3::Up()));
  });
  // One frame runs before the move and one after it, so the box is moved in a world that is
  // already running.
  world.AdvanceFrame(kFrame);
  moved->transform().SetPosition({-6, 3, -6});
  world.AdvanceFrame(kFrame);
  RaycastHit hit;
  for (int i = 0; i < kSide; ++i)
    for (int j = 0; j < kSide; ++j) {
      // Off the centre but still inside the cell, whose half width is 0.75.
      const Vec3 column{i * 2.0f + 0.3f, 0, j * 2.0f - 0.4f};
      ASSERT_TRUE(Physics::Raycast(column + Vec3{0, 10, 0}, Vec3::Down(), hit, 20)) << i << "," << j;
      EXPECT_EQ(hit.collider, boxes[static_cast<size_t>(i * kSide + j)]) << i << "," << j;
      EXPECT_NEAR(hit.distance, 10 - top(i, j), 1e-3f) << i << "," << j;
      // Starts at y = -3, between the floor's top at -4.5 and the lowest underside at -1. The box
      // is 1 thick, so a top at 2 has its underside at 1, a distance of 4.
      ASSERT_TRUE(Physics::Raycast(column + Vec3{0, -3, 0}, Vec3::Up(), hit, 20)) << i << "," << j;
      EXPECT_NEAR(hit.distance, top(i, j) - 1 + 3, 1e-3f) << "the underside, " << i << "," << j;
    }
  // Between the cells the floor; a ray too short to reach it, nothing.
  ASSERT_TRUE(Physics::Raycast({1, 10, 1}, Vec3::Down(), hit, 20));
  EXPECT_EQ(hit.collider->gameObject().name(), "Floor");
  // The point lies in the gap between cells, and the floor's top at -4.5 is 14.5 away, just out of
  // reach of 14.
  EXPECT_FALSE(Physics::Raycast({1, 10, 1}, Vec3::Down(), hit, 14));
  // The box moved after the build is found where it went, turned, and not where it was.
  ASSERT_TRUE(Physics::Raycast({-6.6f, 10, -6}, Vec3::Down(), hit, 20));
  EXPECT_EQ(hit.collider, moved->GetComponent<BoxCollider>());
  // The lifted box is centred at y = 3, so its top is at 3.5, 6.5 below the start.
  EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);
  ASSERT_TRUE(Physics::Raycast({-10, 10, -10}, Vec3::Down(), hit, 20));
  EXPECT_EQ(hit.collider->gameObject().name(), "Floor");
}

// Drives the ball with the same pushes every run.
class Driver : public Component {
 public:
  // The pushes depend on this count alone, not on a clock or a random number, so every run gets
  // the same input.
  int step = 0;
  void FixedUpdate() override {
    auto& rb = *gameObject().GetComponent<Rigidbody>();
    ++step;
    // The sideways part swings through a full cycle about every 126 steps while the forward part
    // stays constant, which steers the ball in among the posts.
    rb.AddForce(Vec3{std::sin(step * 0.05f), 0, 1} * 0.5f, ForceMode::Impulse);
    if (step % 40 == 0) rb.AddForce({0, 20, 0}, ForceMode::Impulse);
  }
};

// Builds a world of its own on each call, so nothing carries over from one run to the next.
std::vector<Vec3> Trajectory() {
  ScopedWorld world;
  GameObject* ball = nullptr;
  world.Build([&] {
    Box("Ground", {0, -0.5f, 0}, {60, 1, 200});
    // Places the posts in three lanes at x = -2, 0 and 2, from z = 4 to z = 37, so the path
    // includes collisions and not just free rolling.
    for (int i = 0; i < 12; ++i) Box("Post", {(i % 3 - 1) * 2.0f, 0.5f, 4.0f + i * 3.0f}, {0.6f, 1, 0.6f});
    ball = &Ball("Ball", {0, 0.5f, 0});
    ball->GetComponent<Rigidbody>()->SetMaxAngularVelocity(20);
    ball->AddComponent<Driver>();
  });
  std::vector<Vec3> path;
  for (int i = 0; i < 300; ++i) {
    world.AdvanceFrame(kFrame);
    path.push_back(ball->transform().position());
  }
  return path;
}

TEST(PhysicsDeterminism, SameInputsGiveTheSameTrajectory) {
  std::vector<Vec3> first = Trajectory();
  std::vector<Vec3> second = Trajectory();
  ASSERT_EQ(first.size(), second.size());
  // No tolerance is given, and ASSERT stops at the first frame that differs, which is the one
  // where the runs parted.
  for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "frame " << i;
  // Two runs in which the ball never moved would also be equal.
  EXPECT_GT(first.back().z, 5.0f) << "the run went somewhere";
}

TEST(PhysicsDeterminism, TimeScaleZeroRunsNoStep) {
  ScopedWorld world;
  GameObject* ball = nullptr;
  world.Build([&] { ball = &Ball("Ball", {0, 10, 0}); });
  world.SetTimeScale(0);
  RunFor(world, 1.0f);
  // Compared exactly: one step of gravity would already have moved the ball.
  EXPECT_EQ(ball->transform().position().y, 10.0f);
}

}  // namespace
