#pragma once
// The world's pool of particles (see platform/Particles.h): a fixed array filled by bursts and stepped once a
// frame with the scaled frame time. The window reads it to draw; nothing here touches the renderer.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/FrontendView.h"
#include "engine/World.h"
#include "platform/Particles.h"

namespace engine {

class ParticleSystem : public WorldSystem {
 public:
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
