/*
 * Answers the drawing side's questions by passing them to a World and two of its systems. The
 * systems are looked up once, at construction, and either may be missing; queries that need it
 * then return false or an empty span.
 */
#include "engine/FrontendView.h"

#include "engine/ParticleSystem.h"
#include "engine/PhysicsSystem.h"
#include "engine/World.h"

namespace engine {

WorldView::WorldView(const World& world)
    : world_(&world), physics_(world.GetSystem<PhysicsSystem>()), particles_(world.GetSystem<ParticleSystem>()) {}

const std::vector<std::unique_ptr<GameObject>>& WorldView::Objects() const { return world_->Objects(); }

float WorldView::stepFraction() const { return world_->stepFraction(); }

bool WorldView::InterpolatedPose(const Rigidbody& rb, float fraction, Vec3& position, Quat& rotation) const {
  // Without physics the null test ends the call, leaving position and rotation as the caller set
  // them.
  return physics_ && physics_->InterpolatedPose(rb, fraction, position, rotation);
}

bool WorldView::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance) const {
  return physics_ && physics_->Raycast(origin, direction, hit, maxDistance);
}

std::span<const Particle> WorldView::particles() const {
  if (!particles_) return {};
  return particles_->particles();
}

}  // namespace engine
