/*
 * Emit turns a burst into particles until the pool is full, drawing their random traits from
 * Random01, so adding or reordering a draw changes all later effects. EndFrame ages the particles,
 * drops the expired and moves the rest, without keeping the pool's order.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

ParticleSystem::ParticleSystem() { particles_.reserve(kParticleCapacity); }

// One xorshift step. The state must never be zero, or it would stay zero; 24 bits fit a float
// exactly, so the result stays below 1.
float ParticleSystem::Random01() {
  seed_ ^= seed_ << 13;
  seed_ ^= seed_ >> 17;
  seed_ ^= seed_ << 5;
  return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Emit(const ParticleBurst& burst) {
  const Vec3 aim = burst.direction.SqrMagnitude() > 0 ? burst.direction.Normalized() : Vec3::Zero();
  const float life = std::max(burst.life, 0.01f);
  for (int i = 0; i < burst.count && particles_.size() < kParticleCapacity; ++i) {
    // A uniform direction on the sphere, pulled toward the aim as the spread narrows.
    const float z = Random01() * 2 - 1, turn = Random01() * 2 * Mathf::PI;
    const float ring = std::sqrt(std::max(0.0f, 1 - z * z));
    Vec3 d{ring * std::cos(turn), z, ring * std::sin(turn)};
    if (aim.SqrMagnitude() > 0) {
      if (Vec3::Dot(d, aim) < 0 && burst.spread <= 1) d = d * -1.0f;
      // Spread 0 gives the aim itself, 1 an equal mix of both, and 2 or more the random direction
      // alone.
      d = (aim * (2 - std::min(burst.spread, 2.0f)) + d * burst.spread).Normalized();
    }
    Particle p;
    p.position = burst.position + d * (burst.radius * Random01());
    p.velocity = d * (burst.speed * (1 - burst.speedJitter * Random01()));
    p.color = Color::Lerp(burst.color, burst.colorAlt, Random01());
    p.life = life * (0.7f + 0.3f * Random01());
    p.size = burst.size;
    p.sizeEnd = burst.sizeEnd;
    p.gravity = burst.gravity;
    p.drag = burst.drag;
    p.shape = burst.shape;
    if (p.shape == ParticleShape::Confetti) {
      p.angle = Random01() * 2 * Mathf::PI;
      p.spin = (Random01() * 2 - 1) * 12;
    }
    particles_.push_back(p);
  }
}

void ParticleSystem::EndFrame(float dt, float) {
  if (dt <= 0) return;
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.life) {
      // The last particle fills the gap, and i stays put so that it is stepped too.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    // Held at zero, so drag 20 over a 0.1 step stops the old velocity instead of reversing it.
    p.velocity = p.velocity * std::max(0.0f, 1 - p.drag * dt) + Vec3::Down() * (p.gravity * dt);
    p.position = p.position + p.velocity * dt;
    p.angle += p.spin * dt;
    ++i;
  }
}

ParticleSystem& ParticlesOf(World& world) {
  if (auto* s = world.GetSystem<ParticleSystem>()) return *s;
  return world.AddSystem<ParticleSystem>();
}

}  // namespace engine
