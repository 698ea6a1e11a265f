#pragma once
// The root object that outlives every scene load; whatever hangs under it lives for the whole run.

#include "core/InstanceRef.h"
#include "platform/Component.h"

class Systems : public Component {
 public:
  // The surviving root.
  static inline InstanceRef<Systems, Systems> Instance;

  // A second root (the start-up scene loaded again) removes itself; the first one keeps the role.
  void Awake() override;
};
