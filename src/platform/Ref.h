#pragma once
// Weak handles to scene objects and components: an index into the registry plus a generation, so a handle
// to something the engine has removed reads as none instead of dangling.

#include <cstdint>

struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;
  // The table that handed it out: each World keeps its own, so a handle outliving its World reads none.
  uint32_t registry = 0;
  constexpr bool operator==(const ObjectId&) const = default;
};

// The table of live things of the World in scope (engine/World.h).
namespace Registry {
// Hands out a fresh id for a live thing.
ObjectId Acquire();
// Marks the id dead: every handle holding it reads none from now on.
void Release(ObjectId id);
bool Alive(ObjectId id);
}  // namespace Registry

// Base of everything a handle can point at (scene objects and components).
class Object {
 public:
  Object() : id_(Registry::Acquire()) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { Registry::Release(id_); }
  ObjectId Id() const { return id_; }

 private:
  ObjectId id_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* p) : ptr_(p), id_(p ? p->Id() : ObjectId{}) {}  // NOLINT: handles convert from pointers freely
  template <class U>
  Ref(const Ref<U>& o) : Ref(o.Get()) {}  // NOLINT

  T* Get() const { return ptr_ && Registry::Alive(id_) ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }

 private:
  T* ptr_ = nullptr;
  ObjectId id_{};
};
