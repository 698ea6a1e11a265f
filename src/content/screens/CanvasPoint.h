#pragma once
// Bridges widgets and effects that move objects by their Transform position (the win panel's coin blast):
// the interface lays widgets out by RectTransform only, so a marker publishes its rectangle's centre as its
// Transform position, and a follower shows its Transform position as its rectangle's place. Both in canvas
// pixels, whatever the scale of the follower's parent.

#include "platform/Component.h"

class CanvasPoint : public Component {
 public:
  enum class Mode { Marker, Follower };
  Mode mode = Mode::Marker;
  void Start() override { Sync(); }
  void LateUpdate() override { Sync(); }

 private:
  void Sync();
};
