#pragma once
// A class-wide event whose listeners belong to a World: each World keeps its own list, so a listener of one
// game never hears another's, and a new World starts with none. Subscribing and firing reach the World in
// scope (engine/World.h), as the other class-wide calls do.

#include <functional>

#include "platform/Event.h"
#include "platform/WorldOwned.h"

template <class... Args>
class WorldEvent {
 public:
  template <class R>
  void Add(R* receiver, void (R::*member)(Args...)) {
    list_->Add(receiver, member);
  }
  template <class R>
  void Remove(R* receiver, void (R::*member)(Args...)) {
    list_->Remove(receiver, member);
  }
  void Add(const void* owner, std::function<void(Args...)> fn) { list_->Add(owner, std::move(fn)); }
  void Remove(const void* owner) { list_->Remove(owner); }
  void Clear() { list_->Clear(); }
  size_t Count() const { return list_->Count(); }
  void Invoke(Args... args) const { list_->Invoke(args...); }

 private:
  WorldOwned<Event<Args...>> list_;
};
