#pragma once
// The world's pool of particles (see platform/Particles.h): a fixed array filled by bursts and stepped once a
// frame with the scaled frame time. The window reads it to draw; nothing here touches the renderer.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/World.h"
#include "platform/Particles.h"

namespace engine {

class ParticleSystem : public WorldSystem {
 public:
  static constexpr size_t kCapacity = 2048;

  struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color color;
    float age = 0, life = 1;
    float size = 0.2f, sizeEnd = 0;
    float gravity = 0, drag = 0;
    // Turn about the view axis (confetti), in radians, and its rate.
    float angle = 0, spin = 0;
    ParticleShape shape = ParticleShape::Spark;

    float Progress() const { return age / life; }
    float Size() const { return size + (sizeEnd - size) * Progress(); }
  };

  ParticleSystem();

  void Emit(const ParticleBurst& burst);
  std::span<const Particle> particles() const { return {particles_.data(), particles_.size()}; }
  void Clear() { particles_.clear(); }

  void EndFrame(float dt, float unscaledDt) override;
  void SceneUnloading() override { Clear(); }

 private:
  float Random01();

  std::vector<Particle> particles_;
  // Its own sequence, so effects never shift the game's random draws.
  uint32_t seed_ = 0x9e3779b9u;
};

// The world's pool, made on first use.
ParticleSystem& ParticlesOf(World& world);

}  // namespace engine
