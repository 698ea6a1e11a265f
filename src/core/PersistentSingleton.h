#pragma once
// A singleton whose object also survives scene loads.

#include "core/Singleton.h"

template <class T>
class PersistentSingleton : public Singleton<T> {
 public:
  void Awake() override {
    Singleton<T>::Awake();
    GameObject::DontDestroyOnLoad(this->gameObject());
  }
};
