#pragma once
// A class-wide value that belongs to a World: each World holds its own, made on first use and destroyed
// with the World, so every new World (a new game, a bot's next session, a replay, a test) starts from the
// value's default, and two Worlds in one process never share one. The facades the game code uses
// (Player::stash, GameStateManager::State) keep their class-wide names and reach the World in scope
// (engine/World.h); reading or writing one with no World in scope stops the process.

#include <cstddef>
#include <utility>

namespace world_owned {
// A slot for one class-wide value, handed out once per value as the program starts.
size_t NewSlot();
// The value in `slot` of the World in scope, made by `make` the first time it is asked for there.
void* Value(size_t slot, void* (*make)(), void (*destroy)(void*));
}  // namespace world_owned

template <class T>
class WorldOwned {
 public:
  WorldOwned() : slot_(world_owned::NewSlot()) {}
  WorldOwned(const WorldOwned&) = delete;
  WorldOwned& operator=(const WorldOwned&) = delete;

  T& Get() const { return *static_cast<T*>(world_owned::Value(slot_, &Make, &Destroy)); }
  operator T&() const { return Get(); }  // NOLINT: reads as the value it holds
  T* operator->() const { return &Get(); }
  WorldOwned& operator=(const T& value) {
    Get() = value;
    return *this;
  }
  WorldOwned& operator=(T&& value) {
    Get() = std::move(value);
    return *this;
  }

  // The containers' own calls, so a class-wide list or table reads as one (none for a plain value).
  template <class K>
  decltype(auto) operator[](K&& key) const {
    return Get()[std::forward<K>(key)];
  }
  template <class U = T>
  auto begin() const -> decltype(std::declval<U&>().begin()) {
    return Get().begin();
  }
  template <class U = T>
  auto end() const -> decltype(std::declval<U&>().end()) {
    return Get().end();
  }
  template <class U = T>
  auto size() const -> decltype(std::declval<const U&>().size()) {
    return Get().size();
  }
  template <class U = T>
  auto empty() const -> decltype(std::declval<const U&>().empty()) {
    return Get().empty();
  }
  template <class U = T>
  auto clear() const -> decltype(std::declval<U&>().clear()) {
    Get().clear();
  }
  template <class V>
  void push_back(V&& value) const {
    Get().push_back(std::forward<V>(value));
  }

 private:
  static void* Make() { return new T(); }
  static void Destroy(void* value) { delete static_cast<T*>(value); }

  size_t slot_;
};
