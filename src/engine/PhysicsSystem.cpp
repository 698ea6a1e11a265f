#include "engine/PhysicsSystem.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/PhysicsBody.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/Rigidbody.h"

namespace engine {
namespace {

// Solid shapes closer than this count as touching, so a resting ball does not flicker in and out of contact.
constexpr float kContactOffset = 0.01f;
// Rays are cut to this length so an endless ray stays finite for Bullet.
constexpr float kLongestRay = 1.0e5f;
// Bullet's default thresholds would put a slowly rolling ball to sleep.
constexpr float kSleepLinear = 0.05f;
constexpr float kSleepAngular = 0.05f;
// Touching pairs the scratch lists have room for from the start (a manifold holds up to four points).
constexpr size_t kReservedPairs = 256;

const PhysicMaterial kDefaultMaterial{};

PhysicsBody* BodyOf(const btCollisionObject* obj) {
  switch (static_cast<Owner>(obj->getUserIndex())) {
    case Owner::Body: return static_cast<PhysicsBody*>(obj->getUserPointer());
    case Owner::Collider: return static_cast<PhysicsCollider*>(obj->getUserPointer())->body;
    case Owner::None: break;
  }
  return nullptr;
}

const PhysicMaterial& MaterialOf(const Collider& c) { return c.material() ? *c.material() : kDefaultMaterial; }

// Touching surfaces average their friction and bounce, each collider of a compound body using its own. The
// materials are read here, as contacts are made inside the step, where no game code can change them.
bool CombineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                      const btCollisionObjectWrapper* w1, int, int index1) {
  const PhysicsCollider* a = ColliderOf(w0->getCollisionObject(), index0);
  const PhysicsCollider* b = ColliderOf(w1->getCollisionObject(), index1);
  if (a && b) {
    const PhysicMaterial& ma = MaterialOf(*a->collider);
    const PhysicMaterial& mb = MaterialOf(*b->collider);
    cp.m_combinedFriction = 0.5f * (ma.dynamicFriction + mb.dynamicFriction);
    cp.m_combinedRestitution = 0.5f * (ma.bounciness + mb.bounciness);
  }
  return true;
}

// Parts of one body never collide with each other; everything else follows the group masks.
class PairFilter final : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
      return false;
    PhysicsBody* b0 = BodyOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
    return !b0 || b0 != BodyOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
  }
};

float Largest(const Vec3& s) { return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z), 1e-4f}); }
float Positive(float v) { return std::max(std::fabs(v), 1e-4f); }

// The per-axis scaling Bullet needs so the shape matches the object's scale.
btVector3 ShapeScaling(const Collider& c, const Vec3& s) {
  switch (c.kind()) {
    case Collider::Kind::Sphere: {
      float m = Largest(s);
      return {m, m, m};
    }
    case Collider::Kind::Box: return {Positive(s.x), Positive(s.y), Positive(s.z)};
    case Collider::Kind::Capsule: {
      int axis = static_cast<int>(static_cast<const CapsuleCollider&>(c).axis());
      float a[3] = {Positive(s.x), Positive(s.y), Positive(s.z)};
      float radial = std::max(a[(axis + 1) % 3], a[(axis + 2) % 3]);
      btVector3 v(radial, radial, radial);
      v[axis] = a[axis];
      return v;
    }
  }
  return {1, 1, 1};
}

std::unique_ptr<btCollisionShape> MakeShape(const Collider& c) {
  switch (c.kind()) {
    case Collider::Kind::Sphere:
      return std::make_unique<btSphereShape>(static_cast<const SphereCollider&>(c).radius());
    case Collider::Kind::Box: {
      Vec3 half = static_cast<const BoxCollider&>(c).size() * 0.5f;
      auto box = std::make_unique<btBoxShape>(ToBt(half));
      // Bullet keeps the margin inside the box; a thin box needs a thinner one.
      box->setMargin(std::min(0.04f, 0.5f * std::min({half.x, half.y, half.z})));
      return box;
    }
    case Collider::Kind::Capsule: {
      const auto& cap = static_cast<const CapsuleCollider&>(c);
      float r = cap.radius();
      float cylinder = std::max(0.0f, cap.height() - 2 * r);
      switch (cap.axis()) {
        case CapsuleCollider::Axis::X: return std::make_unique<btCapsuleShapeX>(r, cylinder);
        case CapsuleCollider::Axis::Y: return std::make_unique<btCapsuleShape>(r, cylinder);
        case CapsuleCollider::Axis::Z: return std::make_unique<btCapsuleShapeZ>(r, cylinder);
      }
    }
  }
  return nullptr;
}

// World volume of a collider's shape, to share a body's mass between its colliders.
float Volume(const PhysicsCollider& pc) {
  const btVector3& s = pc.shape->getLocalScaling();
  switch (pc.collider->kind()) {
    case Collider::Kind::Sphere: {
      float r = static_cast<const SphereCollider&>(*pc.collider).radius() * s.x();
      return 4.18879f * r * r * r;
    }
    case Collider::Kind::Box: {
      Vec3 size = static_cast<const BoxCollider&>(*pc.collider).size();
      return size.x * s.x() * size.y * s.y() * size.z * s.z();
    }
    case Collider::Kind::Capsule: {
      const auto& cap = static_cast<const CapsuleCollider&>(*pc.collider);
      int axis = static_cast<int>(cap.axis());
      float r = cap.radius() * s[(axis + 1) % 3];
      float cylinder = std::max(0.0f, cap.height() * s[axis] - 2 * r);
      return 3.14159265f * r * r * cylinder + 4.18879f * r * r * r;
    }
  }
  return 0;
}

btTransform PoseOf(const Transform& t) { return btTransform(ToBt(t.rotation()), ToBt(t.position())); }

// The collider's shape pose in world space: the object's pose moved by the (scaled) centre.
btTransform ShapePose(const Collider& c) {
  const Transform& t = c.transform();
  return btTransform(ToBt(t.rotation()), ToBt(t.TransformPoint(c.center())));
}

bool Near(const btTransform& a, const btTransform& b) {
  constexpr float eps = 1e-6f;
  if (!(a.getOrigin() - b.getOrigin()).fuzzyZero()) return false;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      if (std::fabs(a.getBasis()[r][c] - b.getBasis()[r][c]) > eps) return false;
  return true;
}

// The shape's pose in the body's frame. A collider on the body's own object needs no round trip through
// world space, which would leave float noise that changes every step.
btTransform ChildPose(const PhysicsCollider& pc, const PhysicsBody& body) {
  const Transform& t = pc.collider->transform();
  if (&t == &body.rb->transform())
    return btTransform(btQuaternion::getIdentity(), ToBt(Vec3::Scale(pc.collider->center(), t.lossyScale())));
  return PoseOf(body.rb->transform()).inverse() * ShapePose(*pc.collider);
}

void ClampSpin(btRigidBody& b, float max) {
  btVector3 w = b.getAngularVelocity();
  float m = w.length();
  if (m > max && m > 0) b.setAngularVelocity(w * (max / m));
}

// Bullet damps by (1 - d)^step; drag here divides by (1 + drag × step).
float Damping(float drag, float step) {
  return drag > 0 ? 1.0f - std::pow(1.0f + drag * step, -1.0f / step) : 0.0f;
}

Vec3 VelocityOf(const PhysicsCollider& pc) {
  return pc.body ? FromBt(pc.body->body->getLinearVelocity()) : Vec3{};
}

}  // namespace

int CollisionMask(int group) {
  constexpr int all = kStaticSolid | kStaticTrigger | kDynamicSolid | kDynamicTrigger | kKinematicSolid |
                      kKinematicTrigger;
  constexpr int dynamic = kDynamicSolid | kDynamicTrigger;
  switch (group) {
    case kStaticSolid: return dynamic | kKinematicTrigger;
    case kStaticTrigger: return dynamic | kKinematicSolid | kKinematicTrigger;
    case kKinematicSolid: return dynamic | kStaticTrigger | kKinematicTrigger;
    default: return all;
  }
}

PhysicsCollider* ColliderOf(const btCollisionObject* obj, int index) {
  switch (static_cast<Owner>(obj->getUserIndex())) {
    case Owner::Collider: return static_cast<PhysicsCollider*>(obj->getUserPointer());
    case Owner::Body: {
      auto* body = static_cast<PhysicsBody*>(obj->getUserPointer());
      if (index >= 0 && static_cast<size_t>(index) < body->children.size())
        return body->children[static_cast<size_t>(index)];
      return body->children.size() == 1 ? body->children[0] : nullptr;
    }
    case Owner::None: break;
  }
  return nullptr;
}

PhysicsSystem& PhysicsOf(World& world) {
  if (auto* s = world.GetSystem<PhysicsSystem>()) return *s;
  return world.AddSystem<PhysicsSystem>();
}

PhysicsRoster& PhysicsRosterOf(World& world) { return PhysicsOf(world); }

namespace {

// Bullet's world, but for which objects it re-measures before each step and after it. Its own pass visits
// every object for the awake ones; only bodies and the triggers they carry can be awake (static shapes are
// put to sleep, and Bullet never wakes a static object), so those are re-measured alone, in the world's
// order as its pass would.
class StepWorld final : public btDiscreteDynamicsWorld {
 public:
  StepWorld(btDefaultCollisionConfiguration& config, btCollisionDispatcher& dispatcher, btDbvtBroadphase& broadphase,
            btSequentialImpulseConstraintSolver& solver, const std::vector<std::unique_ptr<PhysicsBody>>& bodies)
      : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &config), bodies_(bodies) {
    awake_.reserve(kReservedPairs);
  }

  void updateAabbs() override {
    awake_.clear();
    for (const auto& pb : bodies_) {
      if (!pb->inWorld) continue;
      awake_.push_back(pb->body.get());
      for (PhysicsCollider* trigger : pb->triggers) awake_.push_back(trigger->object.get());
    }
    std::sort(awake_.begin(), awake_.end(), [](const btCollisionObject* x, const btCollisionObject* y) {
      return x->getWorldArrayIndex() < y->getWorldArrayIndex();
    });
    for (btCollisionObject* obj : awake_)
      if (obj->isActive()) updateSingleAabb(obj);
  }

 private:
  const std::vector<std::unique_ptr<PhysicsBody>>& bodies_;  // the system's, filled after this is made
  std::vector<btCollisionObject*> awake_;
};

// Bullet's default pools hold 4096 contact manifolds and pair algorithms (over 4 MB, most of the physics
// memory, all of it touched up front). Only pairs whose bounds overlap right now take one, which in a level is
// a few dozen at most; past the pools Bullet falls back on the heap, so a busier scene still works.
btDefaultCollisionConstructionInfo PoolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kReservedPairs;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kReservedPairs;
  return info;
}

}  // namespace

PhysicsSystem::PhysicsSystem()
    : config_(std::make_unique<btDefaultCollisionConfiguration>(PoolSizes())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      filter_(std::make_unique<PairFilter>()),
      world_(std::make_unique<StepWorld>(*config_, *dispatcher_, *broadphase_, *solver_, bodies_)),
      gravity_(Physics::gravity) {
  gContactAddedCallback = &CombineMaterials;
  world_->getPairCache()->setOverlapFilterCallback(filter_.get());
  world_->setGravity(ToBt(gravity_));
  // Static shapes keep their bounds until we move them; only moving things are re-measured each step.
  world_->setForceUpdateAllAabbs(false);
  // Room for far more touching pairs than a level has at once: otherwise every new high in the count (the
  // ball against a wall and two coins for the first time) grows the scratch lists in the middle of a level.
  records_.reserve(kReservedPairs * 4);
  contacts_.reserve(kReservedPairs * 8);
  current_.reserve(kReservedPairs);
  pairs_.reserve(kReservedPairs);
  events_.reserve(kReservedPairs);
  lateExits_.reserve(kReservedPairs);
  columnStack_.resize(kReservedPairs);
}

PhysicsSystem::~PhysicsSystem() {
  for (auto& pc : colliders_) {
    if (pc->object) world_->removeCollisionObject(pc->object.get());
    pc->collider->proxy_ = nullptr;
  }
  for (auto& body : bodies_) {
    if (body->inWorld) world_->removeRigidBody(body->body.get());
    body->rb->body_ = nullptr;
  }
  colliders_.clear();
  bodies_.clear();
  world_.reset();
}

void PhysicsSystem::Shutdown() {
  pairs_.clear();
  lateExits_.clear();
}

// ---- joining and leaving ----

void PhysicsSystem::Add(Rigidbody& rb) {
  if (rb.body_) return;
  auto owned = std::make_unique<PhysicsBody>();
  PhysicsBody& pb = *owned;
  pb.system = this;
  pb.rb = &rb;
  pb.compound = std::make_unique<btCompoundShape>();
  pb.motion = std::make_unique<btDefaultMotionState>(PoseOf(rb.transform()));
  btRigidBody::btRigidBodyConstructionInfo info(rb.mass_, nullptr, pb.compound.get());
  info.m_startWorldTransform = PoseOf(rb.transform());
  info.m_linearSleepingThreshold = kSleepLinear;
  info.m_angularSleepingThreshold = kSleepAngular;
  pb.body = std::make_unique<btRigidBody>(info);
  pb.body->setUserPointer(&pb);
  pb.body->setUserIndex(static_cast<int>(Owner::Body));
  pb.position = pb.previousPosition = rb.transform().position();
  pb.rotation = pb.previousRotation = rb.transform().rotation();
  pb.poseVersion = rb.transform().version();
  rb.body_ = &pb;
  bodies_.push_back(std::move(owned));
  AddBodyToWorld(pb);
  pb.body->setLinearVelocity(ToBt(rb.velocity_));
  pb.body->setAngularVelocity(ToBt(rb.angularVelocity_));
  // Colliders below this body, static until now or parts of a body further up, move over to it.
  resettleAll_ = true;
}

void PhysicsSystem::AddBodyToWorld(PhysicsBody& pb) {
  Rigidbody& rb = *pb.rb;
  btRigidBody& b = *pb.body;
  pb.kinematic = rb.isKinematic_;
  int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (pb.kinematic) {
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    b.setMotionState(pb.motion.get());
    pb.motion->setWorldTransform(PoseOf(rb.transform()));
    b.setActivationState(DISABLE_DEACTIVATION);
    b.setLinearVelocity(btVector3(0, 0, 0));
    b.setAngularVelocity(btVector3(0, 0, 0));
  } else {
    b.setMotionState(nullptr);
    b.forceActivationState(ACTIVE_TAG);
  }
  b.setCollisionFlags(flags);
  b.setWorldTransform(PoseOf(rb.transform()));
  b.setInterpolationWorldTransform(b.getWorldTransform());
  UpdateMass(pb);
  int group = pb.kinematic ? kKinematicSolid : kDynamicSolid;
  world_->addRigidBody(&b, group, CollisionMask(group));
  rb.SetUseGravity(rb.useGravity_);
  pb.inWorld = true;
}

void PhysicsSystem::SceneLoading(int) {
  // Bullet's broadphase keeps the shape of its trees and its proxy counters from scene to scene, and the
  // order it finds touching pairs in follows them. Emptied, it starts afresh, so a level plays the same
  // however many scenes came before it (a recorded run replays in a process that loaded only that level).
  if (world_->getNumCollisionObjects() > 0) return;
  broadphase_->resetPool(dispatcher_.get());
  solver_->reset();
}

void PhysicsSystem::Remove(Rigidbody& rb) {
  PhysicsBody* pb = rb.body_;
  if (!pb) return;
  rb.velocity_ = FromBt(pb->body->getLinearVelocity());
  rb.angularVelocity_ = FromBt(pb->body->getAngularVelocity());
  while (!pb->children.empty()) {
    PhysicsCollider* pc = pb->children.back();
    Detach(*pc);
    unsettled_.push_back(pc);
  }
  while (!pb->triggers.empty()) {
    PhysicsCollider* pc = pb->triggers.back();
    Detach(*pc);
    unsettled_.push_back(pc);
  }
  if (pb->inWorld) world_->removeRigidBody(pb->body.get());
  rb.body_ = nullptr;
  std::erase_if(bodies_, [pb](const std::unique_ptr<PhysicsBody>& b) { return b.get() == pb; });
  resettleAll_ = true;
}

void PhysicsSystem::Rebuild(Rigidbody& rb) {
  PhysicsBody* pb = rb.body_;
  if (!pb) return;
  Remove(rb);
  Add(rb);
}

void PhysicsSystem::Add(Collider& c) {
  if (c.proxy_) return;
  auto pc = std::make_unique<PhysicsCollider>();
  pc->system = this;
  pc->collider = &c;
  pc->serial = nextSerial_++;
  c.proxy_ = pc.get();
  unsettled_.push_back(pc.get());
  colliders_.push_back(std::move(pc));
}

void PhysicsSystem::Remove(Collider& c) {
  PhysicsCollider* pc = c.proxy_;
  if (!pc) return;
  c.proxy_ = nullptr;
  if (pc->settled) Detach(*pc);
  std::erase(unsettled_, pc);
  uint64_t serial = pc->serial;
  auto it = std::find_if(colliders_.begin(), colliders_.end(), [pc](const auto& p) { return p.get() == pc; });
  std::unique_ptr<PhysicsCollider> owned = std::move(*it);
  colliders_.erase(it);
  EndPairsOf(serial);
}

void PhysicsSystem::Rebuild(Collider& c) {
  PhysicsCollider* pc = c.proxy_;
  if (!pc) return;
  if (pc->settled) {
    Detach(*pc);
    unsettled_.push_back(pc);
  }
  pc->shape.reset();
}

PhysicsBody* PhysicsSystem::NearestBody(const Collider& c) {
  for (const Transform* t = &c.transform(); t; t = t->parent())
    if (auto* rb = t->gameObject().GetComponent<Rigidbody>(); rb && rb->body_) return rb->body_;
  return nullptr;
}

void PhysicsSystem::Settle() {
  if (resettleAll_) {
    resettleAll_ = false;
    for (auto& pc : colliders_)
      if (pc->settled && pc->body != NearestBody(*pc->collider)) {
        Detach(*pc);
        unsettled_.push_back(pc.get());
      }
  }
  for (size_t i = 0; i < unsettled_.size(); ++i)
    if (!unsettled_[i]->settled) Attach(*unsettled_[i]);
  unsettled_.clear();
}

void PhysicsSystem::Attach(PhysicsCollider& pc) {
  Collider& c = *pc.collider;
  if (!pc.shape) pc.shape = MakeShape(c);
  pc.scale = c.transform().lossyScale();
  pc.shape->setLocalScaling(ShapeScaling(c, pc.scale));
  pc.body = NearestBody(c);
  pc.settled = true;
  if (pc.body && !c.isTrigger()) {
    PhysicsBody& body = *pc.body;
    pc.childIndex = static_cast<int>(body.children.size());
    body.children.push_back(&pc);
    body.compound->addChildShape(ChildPose(pc, body), pc.shape.get());
    UpdateMass(body);
    world_->updateSingleAabb(body.body.get());
    return;
  }
  pc.object = std::make_unique<btCollisionObject>();
  btCollisionObject& obj = *pc.object;
  obj.setCollisionShape(pc.shape.get());
  obj.setUserPointer(&pc);
  obj.setUserIndex(static_cast<int>(Owner::Collider));
  int flags = btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (c.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  obj.setCollisionFlags(flags);
  obj.setWorldTransform(ShapePose(c));
  pc.poseVersion = c.transform().version();
  pc.placed = false;
  pc.turnKnown = false;
  int group = kStaticSolid;
  if (!pc.body) {
    group = c.isTrigger() ? kStaticTrigger : kStaticSolid;
    // Static shapes only meet moving bodies: asleep, they cost nothing in the broadphase's bookkeeping.
    obj.setActivationState(ISLAND_SLEEPING);
  } else {
    group = pc.body->kinematic ? kKinematicTrigger : kDynamicTrigger;
    obj.setActivationState(DISABLE_DEACTIVATION);
    pc.body->triggers.push_back(&pc);
  }
  world_->addCollisionObject(&obj, group, CollisionMask(group));
  WakeBodiesNear(obj);
}

void PhysicsSystem::Detach(PhysicsCollider& pc) {
  if (pc.object) {
    if (!pc.body) WakeBodiesNear(*pc.object);
    world_->removeCollisionObject(pc.object.get());
    pc.object.reset();
    if (pc.body) std::erase(pc.body->triggers, &pc);
  } else if (pc.body && pc.childIndex >= 0) {
    PhysicsBody& body = *pc.body;
    size_t i = static_cast<size_t>(pc.childIndex);
    // Bullet moves the last child into the freed slot; the index table follows it.
    body.compound->removeChildShapeByIndex(pc.childIndex);
    body.children[i] = body.children.back();
    body.children.pop_back();
    if (i < body.children.size()) body.children[i]->childIndex = static_cast<int>(i);
    body.compound->recalculateLocalAabb();
    // Contact points name children by index; the old ones would point at the wrong collider.
    if (body.inWorld && body.body->getBroadphaseHandle())
      world_->getPairCache()->cleanProxyFromPairs(body.body->getBroadphaseHandle(), dispatcher_.get());
    UpdateMass(body);
    if (body.inWorld) world_->updateSingleAabb(body.body.get());
    body.body->activate(true);
  }
  pc.body = nullptr;
  pc.childIndex = -1;
  pc.settled = false;
}

void PhysicsSystem::UpdateMass(PhysicsBody& pb) {
  btRigidBody& b = *pb.body;
  if (pb.kinematic) {
    b.setMassProps(0, btVector3(0, 0, 0));
    b.updateInertiaTensor();
    return;
  }
  float mass = pb.rb->mass_;
  btVector3 inertia(mass / 6, mass / 6, mass / 6);  // a unit cube, for a body with no shape yet
  if (!pb.children.empty()) {
    float total = 0;
    for (const PhysicsCollider* pc : pb.children) total += Volume(*pc);
    inertia.setZero();
    for (size_t i = 0; i < pb.children.size(); ++i) {
      const PhysicsCollider& pc = *pb.children[i];
      float m = total > 0 ? mass * Volume(pc) / total : mass / static_cast<float>(pb.children.size());
      btVector3 local;
      pc.shape->calculateLocalInertia(m, local);
      const btTransform& t = pb.compound->getChildTransform(static_cast<int>(i));
      const btMatrix3x3& r = t.getBasis();
      const btVector3& d = t.getOrigin();
      // The shape's inertia turned into the body's axes, moved out to its offset (parallel axes).
      for (int k = 0; k < 3; ++k) {
        float turned = r[k][0] * r[k][0] * local[0] + r[k][1] * r[k][1] * local[1] + r[k][2] * r[k][2] * local[2];
        inertia[k] += turned + m * (d.length2() - d[k] * d[k]);
      }
    }
  }
  b.setMassProps(mass, inertia);
  b.updateInertiaTensor();
}

// A sleeping body does not notice a static shape moving into it or vanishing from under it.
void PhysicsSystem::WakeBodiesNear(const btCollisionObject& obj) {
  btVector3 lo, hi;
  obj.getCollisionShape()->getAabb(obj.getWorldTransform(), lo, hi);
  for (auto& pb : bodies_) {
    if (pb->kinematic || pb->body->isActive()) continue;
    btVector3 blo, bhi;
    pb->body->getAabb(blo, bhi);
    if (TestAabbAgainstAabb2(lo, hi, blo, bhi)) pb->body->activate(true);
  }
}

// ---- the step ----

void PhysicsSystem::PhysicsStep(float step) {
  Settle();
  if (!(Physics::gravity == gravity_)) {
    gravity_ = Physics::gravity;
    world_->setGravity(ToBt(gravity_));
  }
  SyncBodies(step);
  SyncColliders();
  world_->stepSimulation(step, 0, step);
  ++steps_;
  WriteBack();
  GatherPairs();
  DiffPairs();
  Deliver();
}

void PhysicsSystem::SyncBodies(float step) {
  for (auto& owned : bodies_) {
    PhysicsBody& pb = *owned;
    Rigidbody& rb = *pb.rb;
    btRigidBody& b = *pb.body;
    const Transform& t = rb.transform();
    if (t.version() != pb.poseVersion) {
      // Code moved the object: a kinematic body glides there during the step, a dynamic one jumps.
      btTransform pose = PoseOf(t);
      if (pb.kinematic) {
        pb.motion->setWorldTransform(pose);
      } else {
        b.setWorldTransform(pose);
        b.setInterpolationWorldTransform(pose);
        pb.position = pb.previousPosition = t.position();
        pb.rotation = pb.previousRotation = t.rotation();
        b.activate(true);
      }
      pb.poseVersion = t.version();
    }
    bool reshaped = false;
    for (size_t i = 0; i < pb.children.size(); ++i) {
      PhysicsCollider& pc = *pb.children[i];
      Vec3 scale = pc.collider->transform().lossyScale();
      if (!(scale == pc.scale)) {
        pc.scale = scale;
        pc.shape->setLocalScaling(ShapeScaling(*pc.collider, scale));
        reshaped = true;
      }
      btTransform local = ChildPose(pc, pb);
      if (reshaped || !Near(local, pb.compound->getChildTransform(static_cast<int>(i)))) {
        pb.compound->updateChildTransform(static_cast<int>(i), local, false);
        reshaped = true;
      }
    }
    if (reshaped) {
      pb.compound->recalculateLocalAabb();
      UpdateMass(pb);
      world_->updateSingleAabb(&b);
      b.activate(true);
    }
    if (pb.kinematic) continue;
    Vec3 dv = (pb.force / rb.mass_ + pb.acceleration) * step;
    btVector3 dw = (b.getInvInertiaTensorWorld() * ToBt(pb.torque) + ToBt(pb.angularAcceleration)) * step;
    if (!(dv == Vec3{}) || !dw.isZero()) {
      b.setLinearVelocity(b.getLinearVelocity() + ToBt(dv));
      b.setAngularVelocity(b.getAngularVelocity() + dw);
      b.activate(true);
    }
    pb.force = pb.acceleration = pb.torque = pb.angularAcceleration = Vec3{};
    ClampSpin(b, rb.maxAngularVelocity_);
    b.setDamping(Damping(rb.drag_, step), Damping(rb.angularDrag_, step));
  }
}

void PhysicsSystem::SyncColliders() {
  for (auto& owned : colliders_) {
    PhysicsCollider& pc = *owned;
    if (!pc.object) continue;
    const Transform& t = pc.collider->transform();
    if (t.gameObject().isStatic() || t.version() == pc.poseVersion) continue;
    pc.poseVersion = t.version();
    const Transform* parent = t.parent();
    const uint64_t parentVersion = parent ? parent->version() : 0;
    const bool stayed = pc.placed && parent == pc.placedIn && parentVersion == pc.placedInVersion &&
                        t.localPosition() == pc.placedAt && t.localScale() == pc.placedScale;
    pc.placed = true;
    pc.placedIn = parent;
    pc.placedInVersion = parentVersion;
    pc.placedAt = t.localPosition();
    pc.placedScale = t.localScale();
    const bool sphere = pc.shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
    // A sphere about its object's origin that only turned since the last check: the case below, found
    // without working out the world position and scale.
    if (stayed && sphere && pc.collider->center() == Vec3{}) continue;
    Vec3 scale = t.lossyScale();
    bool rescaled = false;
    if (!(scale == pc.scale)) {
      pc.scale = scale;
      pc.shape->setLocalScaling(ShapeScaling(*pc.collider, scale));
      rescaled = true;
    }
    // A sphere turning about its own centre (every spinning coin, every step) is the same solid in the same
    // place. In every pair a spinning pick-up meets (the ball, the magnet, boards and walls: spheres, boxes and
    // compounds of them) Bullet reads only a sphere's centre, so a sphere about its object's origin that did
    // not move is left as it is, turn and all.
    if (sphere && !rescaled && pc.collider->center() == Vec3{} &&
        ToBt(t.position()) == pc.object->getWorldTransform().getOrigin())
      continue;
    const Quat turn = t.localRotation();
    if (!pc.turnKnown || pc.turnIn != parent || pc.turnInVersion != parentVersion ||
        std::memcmp(&pc.turnLocal, &turn, sizeof turn) != 0) {
      pc.turnKnown = true;
      pc.turnIn = parent;
      pc.turnInVersion = parentVersion;
      pc.turnLocal = turn;
      pc.turnBasis.setRotation(ToBt(t.rotation()));
    }
    // ShapePose, with the basis it would make again.
    const btTransform pose(pc.turnBasis, ToBt(t.TransformPoint(pc.collider->center())));
    const bool sameSolid =
        sphere && !rescaled && pose.getOrigin() == pc.object->getWorldTransform().getOrigin();
    pc.object->setWorldTransform(pose);
    if (sameSolid) continue;
    world_->updateSingleAabb(pc.object.get());
    if (!pc.body) WakeBodiesNear(*pc.object);
  }
}

void PhysicsSystem::WriteBack() {
  for (auto& owned : bodies_) {
    PhysicsBody& pb = *owned;
    btRigidBody& b = *pb.body;
    pb.previousPosition = pb.position;
    pb.previousRotation = pb.rotation;
    const btTransform& x = b.getWorldTransform();
    pb.position = FromBt(x.getOrigin());
    pb.rotation = FromBt(x.getRotation());
    if (pb.kinematic) continue;
    ClampSpin(b, pb.rb->maxAngularVelocity_);
    Transform& t = pb.rb->transform();
    if (!(pb.position == pb.previousPosition) || !(pb.rotation == pb.previousRotation))
      t.SetPositionAndRotation(pb.position, pb.rotation);
    pb.poseVersion = t.version();
  }
  // Ray casts between steps must see bodies where they are now.
  world_->updateAabbs();
}

// ---- notifications ----

void PhysicsSystem::GatherPairs() {
  records_.clear();
  contacts_.clear();
  current_.clear();
  int manifolds = dispatcher_->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      PhysicsCollider* a = ColliderOf(m->getBody0(), pt.m_index0);
      PhysicsCollider* b = ColliderOf(m->getBody1(), pt.m_index1);
      if (!a || !b || a == b) continue;
      bool trigger = a->collider->isTrigger() || b->collider->isTrigger();
      float d = pt.getDistance();
      if (d > (trigger ? 0.0f : kContactOffset)) continue;
      ContactPoint cp{FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f),
                      FromBt(pt.m_normalWorldOnB), d};
      if (a->serial > b->serial) {
        std::swap(a, b);
        cp.normal = -cp.normal;
      }
      records_.push_back({a->serial, b->serial, a, b, cp});
    }
  }
  std::sort(records_.begin(), records_.end(),
            [](const ContactRecord& x, const ContactRecord& y) { return x.lo != y.lo ? x.lo < y.lo : x.hi < y.hi; });
  for (size_t i = 0; i < records_.size();) {
    size_t end = i;
    while (end < records_.size() && records_[end].lo == records_[i].lo && records_[end].hi == records_[i].hi) ++end;
    const ContactRecord& r = records_[i];
    Pair p;
    p.lo = r.lo;
    p.hi = r.hi;
    p.a = r.a->collider;
    p.b = r.b->collider;
    p.trigger = r.a->collider->isTrigger() || r.b->collider->isTrigger();
    p.firstContact = static_cast<uint32_t>(contacts_.size());
    p.contactCount = static_cast<uint32_t>(end - i);
    p.relativeVelocity = VelocityOf(*r.a) - VelocityOf(*r.b);
    for (size_t k = i; k < end; ++k) contacts_.push_back(records_[k].onA);
    for (size_t k = i; k < end; ++k)
      contacts_.push_back({records_[k].onA.point, -records_[k].onA.normal, records_[k].onA.separation});
    current_.push_back(p);
    i = end;
  }
}

void PhysicsSystem::DiffPairs() {
  events_.clear();
  auto before = [](const Pair& x, const Pair& y) { return x.lo != y.lo ? x.lo < y.lo : x.hi < y.hi; };
  size_t i = 0, j = 0;
  while (i < pairs_.size() || j < current_.size()) {
    if (j == current_.size() || (i < pairs_.size() && before(pairs_[i], current_[j]))) {
      const Pair& old = pairs_[i++];
      events_.push_back({EventKind::Exit, old, old.toldA, old.toldB});
    } else if (i == pairs_.size() || before(current_[j], pairs_[i])) {
      events_.push_back({EventKind::Enter, current_[j++], true, true});
    } else {
      Pair& now = current_[j++];
      now.toldA = pairs_[i].toldA;
      now.toldB = pairs_[i].toldB;
      ++i;
      if (!now.trigger) events_.push_back({EventKind::Stay, now, true, true});
    }
  }
  pairs_.swap(current_);
}

void PhysicsSystem::Deliver() {
  delivering_ = true;
  for (size_t i = 0; i < events_.size(); ++i) {
    DeliverEvent(events_[i]);
    DeliverLateExits();
  }
  delivering_ = false;
}

void PhysicsSystem::DeliverLateExits() {
  bool outer = !delivering_;
  delivering_ = true;
  for (size_t i = 0; i < lateExits_.size(); ++i) {
    // Callbacks may queue more exits and move the queue; deliver from a copy.
    Event e = lateExits_[i];
    DeliverEvent(e);
  }
  lateExits_.clear();
  if (outer) delivering_ = false;
}

PhysicsSystem::Pair* PhysicsSystem::FindPair(uint64_t lo, uint64_t hi) {
  auto it = std::lower_bound(pairs_.begin(), pairs_.end(), std::make_pair(lo, hi),
                             [](const Pair& p, const std::pair<uint64_t, uint64_t>& k) {
                               return p.lo != k.first ? p.lo < k.first : p.hi < k.second;
                             });
  return it != pairs_.end() && it->lo == lo && it->hi == hi ? &*it : nullptr;
}

void PhysicsSystem::DeliverEvent(const Event& e) {
  for (bool toA : {true, false}) {
    if (!(toA ? e.toA : e.toB)) continue;
    if (e.kind != EventKind::Exit) {
      Pair* live = FindPair(e.pair.lo, e.pair.hi);
      if (!live) {
        // The first side ended the pair inside its own callback (a pick-up switching its trigger off). The
        // entry still happened this step for this side, which has not heard it: it gets the entry and, as
        // the pair is over, the exit at once.
        if (e.kind != EventKind::Enter) return;
        DeliverSide(e, toA);
        Event exit = e;
        exit.kind = EventKind::Exit;
        DeliverSide(exit, toA);
        continue;
      }
      (toA ? live->toldA : live->toldB) = true;
    }
    DeliverSide(e, toA);
  }
}

bool PhysicsSystem::InWorld(const Collider& c, uint64_t serial) {
  return c.proxy_ && c.proxy_->serial == serial && c.isActiveAndEnabled();
}

void PhysicsSystem::DeliverSide(const Event& e, bool toA) {
  Collider* self = (toA ? e.pair.a : e.pair.b).Get();
  Collider* other = (toA ? e.pair.b : e.pair.a).Get();
  uint64_t serial = toA ? e.pair.lo : e.pair.hi;
  if (!self || !other || !InWorld(*self, serial)) return;
  GameObject* receivers[2] = {&self->gameObject(), nullptr};
  if (self->proxy_->body && &self->proxy_->body->rb->gameObject() != receivers[0])
    receivers[1] = &self->proxy_->body->rb->gameObject();
  Collision collision;
  collision.collider = other;
  collision.gameObject = &other->gameObject();
  collision.rigidbody = other->attachedRigidbody();
  collision.relativeVelocity = toA ? e.pair.relativeVelocity : -e.pair.relativeVelocity;
  if (e.kind != EventKind::Exit)
    collision.contacts = std::span<const ContactPoint>(
        contacts_.data() + e.pair.firstContact + (toA ? 0 : e.pair.contactCount), e.pair.contactCount);
  for (GameObject* obj : receivers) {
    if (!obj) continue;
    for (size_t i = 0; i < obj->components().size(); ++i) {
      // A receiver that took itself (or its object) out of the world hears nothing more.
      if (!InWorld(*self, serial)) return;
      Component& c = *obj->components()[i];
      if (!c.isActiveAndEnabled()) continue;
      if (e.pair.trigger) {
        if (e.kind == EventKind::Enter) c.OnTriggerEnter(*other);
        else if (e.kind == EventKind::Exit) c.OnTriggerExit(*other);
      } else if (e.kind == EventKind::Enter) {
        c.OnCollisionEnter(collision);
      } else if (e.kind == EventKind::Stay) {
        c.OnCollisionStay(collision);
      } else {
        c.OnCollisionExit(collision);
      }
    }
  }
}

void PhysicsSystem::EndPairsOf(uint64_t serial) {
  for (const Pair& p : pairs_) {
    if (p.lo != serial && p.hi != serial) continue;
    bool toA = p.hi == serial && p.toldA;
    bool toB = p.lo == serial && p.toldB;
    if (toA || toB) lateExits_.push_back({EventKind::Exit, p, toA, toB});
  }
  std::erase_if(pairs_, [serial](const Pair& p) { return p.lo == serial || p.hi == serial; });
  if (!delivering_) DeliverLateExits();
}

// ---- queries ----

namespace {
// Bullet never reports a ray that starts inside a sphere as hitting it, yet works that out in its narrow
// phase. The ball's ground rays start at its centre, so its own body is ruled out here, for the same result.
bool StartsInsideBall(const btCollisionObject& obj, const btVector3& from) {
  if (obj.getUserIndex() != static_cast<int>(Owner::Body)) return false;
  const auto& body = *static_cast<const PhysicsBody*>(obj.getUserPointer());
  if (body.children.size() != 1 || body.compound->getNumChildShapes() != 1) return false;
  const btCollisionShape& shape = *body.compound->getChildShape(0);
  if (shape.getShapeType() != SPHERE_SHAPE_PROXYTYPE) return false;
  const btScalar radius = static_cast<const btSphereShape&>(shape).getRadius();
  const btVector3 centre = obj.getWorldTransform() * body.compound->getChildTransform(0).getOrigin();
  return (from - centre).length2() < radius * radius;
}

class SolidRay final : public btCollisionWorld::ClosestRayResultCallback {
 public:
  using ClosestRayResultCallback::ClosestRayResultCallback;
  int childIndex = -1;
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return obj->getUserIndex() != static_cast<int>(Owner::None) &&
           !(obj->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) &&
           !StartsInsideBall(*obj, m_rayFromWorld);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    childIndex = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
  }
};

// Bullet's broadphase walk (btDbvtBroadphase::rayTest) for a ray straight up or down, as every ground probe
// is: the same leaves, tested by Bullet's own ray-box test and handed on in the same order, so the same hit
// and the same tie-breaks. A plain column test, which lets through every box Bullet's test would, comes
// first; inner nodes take it alone, as every box a leaf passes contains that leaf.
class ColumnRay {
 public:
  // `stack` is scratch of at least two entries, kept between casts.
  ColumnRay(const btVector3& from, const btVector3& to, SolidRay& result, std::vector<const btDbvtNode*>& stack)
      : from_(from), result_(result), stack_(stack) {
    fromPose_.setIdentity();
    fromPose_.setOrigin(from);
    toPose_.setIdentity();
    toPose_.setOrigin(to);
    btVector3 dir = to - from;
    dir.normalize();
    for (int k = 0; k < 3; ++k) {
      inverse_[k] = dir[k] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[k];
      signs_[k] = inverse_[k] < btScalar(0);
    }
    lambdaMax_ = dir.dot(to - from);
  }

  // False once a hit at the ray's very start has ended the search.
  bool Walk(const btDbvtNode* root) {
    if (!root) return true;
    size_t depth = 0;
    stack_[depth++] = root;
    while (depth > 0) {
      const btDbvtNode* node = stack_[--depth];
      if (!MayHold(node->volume)) continue;
      if (node->isinternal()) {
        // Grows only for a tree deeper than any before.
        if (depth + 2 > stack_.size()) stack_.resize(stack_.size() * 2);
        stack_[depth++] = node->childs[0];
        stack_[depth++] = node->childs[1];
        continue;
      }
      const btVector3 bounds[2] = {node->volume.Mins(), node->volume.Maxs()};
      btScalar enter = 1;
      if (!btRayAabb2(from_, inverse_, signs_, bounds, enter, 0, lambdaMax_)) continue;
      if (result_.m_closestHitFraction == btScalar(0)) return false;
      auto* obj = static_cast<btCollisionObject*>(static_cast<const btBroadphaseProxy*>(node->data)->m_clientObject);
      if (result_.needsCollision(obj->getBroadphaseHandle()))
        btCollisionWorld::rayTestSingle(fromPose_, toPose_, obj, obj->getCollisionShape(), obj->getWorldTransform(),
                                        result_);
    }
    return true;
  }

 private:
  // Bullet's test passes a box only if the ray's column meets it to within a hair (a zero direction component
  // is turned into a huge inverse, not an infinite one) and its span along the ray meets the ray's.
  bool MayHold(const btDbvtVolume& v) const {
    constexpr btScalar kHair = 1e-12f;
    if (v.Mins().x() - from_.x() >= kHair || from_.x() - v.Maxs().x() >= kHair) return false;
    if (v.Mins().z() - from_.z() >= kHair || from_.z() - v.Maxs().z() >= kHair) return false;
    const btScalar a = (v.Mins().y() - from_.y()) * inverse_.y(), b = (v.Maxs().y() - from_.y()) * inverse_.y();
    return std::min(a, b) < lambdaMax_ && std::max(a, b) > 0;
  }

  btVector3 from_;
  btTransform fromPose_, toPose_;
  btVector3 inverse_;
  unsigned int signs_[3];
  btScalar lambdaMax_;
  SolidRay& result_;
  std::vector<const btDbvtNode*>& stack_;
};
}  // namespace

bool PhysicsSystem::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance) {
  Settle();
  Vec3 dir = direction.Normalized();
  if (dir == Vec3{} || !(maxDistance > 0)) return false;
  float length = std::min(maxDistance, kLongestRay);
  btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
  SolidRay ray(from, to);
  if (dir.x == 0 && dir.z == 0) {
    ColumnRay column(from, to, ray, columnStack_);
    if (column.Walk(broadphase_->m_sets[0].m_root)) column.Walk(broadphase_->m_sets[1].m_root);
  } else {
    world_->rayTest(from, to, ray);
  }
  if (!ray.hasHit()) return false;
  PhysicsCollider* pc = ColliderOf(ray.m_collisionObject, ray.childIndex);
  if (!pc) return false;
  hit.point = FromBt(ray.m_hitPointWorld);
  hit.normal = FromBt(ray.m_hitNormalWorld).Normalized();
  hit.distance = ray.m_closestHitFraction * length;
  hit.collider = pc->collider;
  return true;
}

bool PhysicsSystem::InterpolatedPose(const Rigidbody& rb, float fraction, Vec3& position, Quat& rotation) const {
  const PhysicsBody* pb = rb.body_;
  if (!pb) return false;
  position = Vec3::Lerp(pb->previousPosition, pb->position, fraction);
  rotation = Quat::Lerp(pb->previousRotation, pb->rotation, fraction);
  return true;
}

}  // namespace engine
