/*
 * Passes calls on to the current World's particle pool; without a World, bursts are dropped and
 * the count is 0.
 */
#include "platform/Particles.h"

#include "engine/ParticleSystem.h"
#include "engine/World.h"

void Particles::Emit(const ParticleBurst& burst) {
  if (engine::World::Exists()) engine::ParticlesOf(engine::World::Current()).Emit(burst);
}

int Particles::Alive() {
  if (!engine::World::Exists()) return 0;
  return static_cast<int>(engine::ParticlesOf(engine::World::Current()).particles().size());
}
