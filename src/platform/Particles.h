#pragma once
// Short-lived sparks, confetti and rings in the world, for the game's feedback on pick-ups, losses and wins.
// A burst is a handful of particles thrown from one point; the engine moves them, fades them out and the
// window draws them all at once. The pool is fixed: a burst that finds it full is cut short, never grown, so
// emitting allocates nothing and may run every frame. Particles stop with the game clock (pause) and end
// with their scene.

#include "platform/Material.h"
#include "platform/Math.h"

enum class ParticleShape { Spark = 0, Confetti = 1, Ring = 2 };

struct ParticleBurst {
  Vec3 position;
  int count = 12;
  ParticleShape shape = ParticleShape::Spark;
  Color color = Color::White();
  // Each particle's colour lies between `color` and this one.
  Color colorAlt = Color::White();
  // Outward speed in units per second, each particle between speed × (1 − jitter) and speed.
  float speed = 3;
  float speedJitter = 0.5f;
  // Thrown around this direction (zero: every way), within `spread` (0 a beam, 1 a half sphere, 2 a sphere).
  Vec3 direction;
  float spread = 2;
  // Particles start anywhere within this distance of `position`.
  float radius = 0;
  float life = 0.6f;
  // World size at birth and at death.
  float size = 0.2f;
  float sizeEnd = 0.05f;
  // Downward pull in units per second squared; speed lost per second (0..).
  float gravity = 0;
  float drag = 1;
};

namespace Particles {
// Throws a burst into the running world's pool; does nothing without a running world.
void Emit(const ParticleBurst& burst);
// Particles alive in the running world.
int Alive();
}  // namespace Particles
