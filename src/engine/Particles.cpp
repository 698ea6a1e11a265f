/*
 * Passes static particle calls on to the pool of the world in scope.
 */
#include "platform/Particles.h"

#include "engine/ParticleSystem.h"
#include "engine/World.h"

void Particles::Emit(const ParticleBurst& burst) {
  // With no world in scope the burst is dropped.
  if (engine::World::AnyInScope()) engine::ParticlesOf(engine::World::InScope()).Emit(burst);
}

int Particles::Alive() {
  if (!engine::World::AnyInScope()) return 0;
  return static_cast<int>(engine::ParticlesOf(engine::World::InScope()).particles().size());
}
