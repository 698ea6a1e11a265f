#pragma once
// The Bullet world behind platform/Physics.h. Each physics step it carries moved objects' colliders
// along, steps Bullet exactly once by the fixed step, writes dynamic bodies' poses back to their objects,
// then diffs the touching collider pairs against the previous step's and delivers the notifications.
//
// Colliders and bodies join in OnEnable and leave in OnDisable; joining is settled at the start of the
// next step (or ray cast), when every component of a new object has woken.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/PhysicsRoster.h"
#include "engine/World.h"
#include "platform/Collision.h"
#include "platform/Math.h"
#include "platform/Ref.h"

struct btDbvtBroadphase;
struct btDbvtNode;
class btCollisionDispatcher;
class btCollisionObject;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;
class btOverlapFilterCallback;
class Collider;
class Rigidbody;
struct RaycastHit;

namespace engine {

struct PhysicsBody;
struct PhysicsCollider;

class PhysicsSystem final : public WorldSystem, public PhysicsRoster {
 public:
  PhysicsSystem();
  ~PhysicsSystem() override;

  void PhysicsStep(float step) override;
  void SceneLoading(int buildIndex) override;
  void Shutdown() override;

  void Add(Rigidbody& rb) override;
  void Remove(Rigidbody& rb) override;
  void Add(Collider& c) override;
  void Remove(Collider& c) override;
  void Rebuild(Collider& c) override;
  void Rebuild(Rigidbody& rb) override;
  void UpdateMass(PhysicsBody& body) override;

  bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance);

  // The body's pose `fraction` of the way from the step before the last one to the last one, for drawing
  // between steps. False for a body not in the world.
  bool InterpolatedPose(const Rigidbody& rb, float fraction, Vec3& position, Quat& rotation) const;

  // Bodies and colliders currently in the world.
  size_t BodyCount() const { return bodies_.size(); }
  size_t ColliderCount() const { return colliders_.size(); }
  // Steps taken since the World began, across every scene.
  uint64_t StepCount() const { return steps_; }

 private:
  enum class EventKind : uint8_t { Enter, Stay, Exit };
  // One touching pair of colliders, ordered by serial so the order never depends on addresses.
  struct Pair {
    uint64_t lo = 0, hi = 0;
    Ref<Collider> a, b;  // a has serial lo
    bool trigger = false;
    bool toldA = false, toldB = false;  // which sides have heard the enter
    uint32_t firstContact = 0, contactCount = 0;
    Vec3 relativeVelocity;  // a's velocity minus b's
  };
  struct Event {
    EventKind kind;
    Pair pair;
    bool toA = true, toB = true;
  };
  struct ContactRecord {
    uint64_t lo, hi;
    PhysicsCollider* a;
    PhysicsCollider* b;
    ContactPoint onA;  // normal points from b toward a
  };

  // Puts colliders that joined, or whose body changed, into the world.
  void Settle();
  PhysicsBody* NearestBody(const Collider& c);
  void Attach(PhysicsCollider& pc);
  void Detach(PhysicsCollider& pc);
  void AddBodyToWorld(PhysicsBody& body);
  void SyncBodies(float step);
  void SyncColliders();
  void WriteBack();
  void GatherPairs();
  void DiffPairs();
  void Deliver();
  void DeliverLateExits();
  void DeliverEvent(const Event& e);
  void DeliverSide(const Event& e, bool toA);
  static bool InWorld(const Collider& c, uint64_t serial);
  // The collider left the world: its pairs end, and the other sides that heard the enter hear the exit.
  void EndPairsOf(uint64_t serial);
  void WakeBodiesNear(const btCollisionObject& obj);
  Pair* FindPair(uint64_t lo, uint64_t hi);

  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btOverlapFilterCallback> filter_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  Vec3 gravity_;

  std::vector<std::unique_ptr<PhysicsBody>> bodies_;
  std::vector<std::unique_ptr<PhysicsCollider>> colliders_;
  std::vector<PhysicsCollider*> unsettled_;
  bool resettleAll_ = false;
  uint64_t nextSerial_ = 1;
  uint64_t steps_ = 0;

  // Scratch and pair sets, kept between steps so a step allocates nothing once warmed up.
  std::vector<ContactRecord> records_;
  std::vector<ContactPoint> contacts_;  // per pair: a's view, then b's view
  std::vector<Pair> current_;
  std::vector<Pair> pairs_;  // what the game has been told is touching
  std::vector<Event> events_;
  std::vector<Event> lateExits_;  // exits of colliders that left while notifications were going out
  bool delivering_ = false;
  std::vector<const btDbvtNode*> columnStack_;  // the broadphase walk of a ray straight up or down
};

// The World's physics system, created on first use.
PhysicsSystem& PhysicsOf(World& world);

}  // namespace engine
