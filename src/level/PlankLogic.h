#pragma once
// A plank that kills an unshielded ball and collapses under a shielded one.

#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Rigidbody.h"

class PlankLogic : public Component {
 public:
  // The plank's pieces, kinematic and weightless until they are released.
  std::vector<Ref<Rigidbody>> parts;

  void OnTriggerEnter(Collider& other) override;
};
