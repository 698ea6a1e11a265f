#pragma once
// A single instance per run as long as the first one lives: a later one removes its own object.

#include "core/StaticInstance.h"

template <class T>
class Singleton : public StaticInstance<T> {
 public:
  void Awake() override {
    if (StaticInstance<T>::Instance) {
      Log::Info("Destroy " + this->gameObject().name());
      GameObject::Destroy(&this->gameObject());
      return;
    }
    StaticInstance<T>::Awake();
  }
};
