#pragma once
// The class-wide values (platform/WorldOwned.h) that one World holds, by slot, destroyed with it.

#include <cstddef>
#include <vector>

namespace engine {

class OwnedValues {
 public:
  OwnedValues() = default;
  OwnedValues(const OwnedValues&) = delete;
  OwnedValues& operator=(const OwnedValues&) = delete;
  ~OwnedValues() { Clear(); }

  // The value in `slot`, made by `make` when there is none yet.
  void* Get(size_t slot, void* (*make)(), void (*destroy)(void*));
  // Destroys every value, newest slot first.
  void Clear();

 private:
  struct Entry {
    void* value = nullptr;
    void (*destroy)(void*) = nullptr;
  };
  std::vector<Entry> entries_;
};

}  // namespace engine
