#pragma once
// The registered instance of a single-instance class: readable by everybody, set only by its owner.
// It is a weak handle, so once the engine has removed the component it reads none, and each World keeps its
// own, so two games in one process each find theirs.

#include "platform/Ref.h"
#include "platform/WorldOwned.h"

template <class T, class Owner>
class InstanceRef {
 public:
  InstanceRef() = default;
  InstanceRef(const InstanceRef&) = delete;
  InstanceRef& operator=(const InstanceRef&) = delete;

  T* Get() const { return ref_->Get(); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const T* p) const { return Get() == p; }

 private:
  friend Owner;
  void Set(T* instance) { ref_ = Ref<T>(instance); }
  WorldOwned<Ref<T>> ref_;
};
