#pragma once
// A test's own game: a World that is the one the class-wide calls reach on this thread for as long as it
// lives, between its frames too, as the app's run is for the app.

#include "engine/World.h"

class ScopedWorld : public engine::World {
 public:
  ScopedWorld() : scope_(*this) {}

 private:
  engine::World::Scope scope_;
};
