#pragma once
// Base of the components that are looked up through a class-wide `Instance` (one per scene):
// the newest one created wins. `Base` is the component class it extends: an interface that a folder below
// declares (so code there can reach the instance without naming it), a plain Component otherwise.

#include "core/InstanceRef.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

template <class T, class Base = Component>
class StaticInstance : public Base {
 public:
  // The registered instance, or none (no such component in the scene, or the application quit).
  static inline InstanceRef<T, StaticInstance> Instance;

  // Registers this component; derived hooks call this first.
  void Awake() override { Instance.Set(static_cast<T*>(this)); }

  void OnApplicationQuit() override {
    Instance.Set(nullptr);
    Log::Info("Destroy " + this->gameObject().name());
    GameObject::Destroy(&this->gameObject());
  }
};
