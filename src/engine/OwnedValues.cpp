#include "engine/OwnedValues.h"

namespace engine {

void* OwnedValues::Get(size_t slot, void* (*make)(), void (*destroy)(void*)) {
  if (slot >= entries_.size()) entries_.resize(slot + 1);
  Entry& e = entries_[slot];
  if (!e.value) e = {make(), destroy};
  return e.value;
}

void OwnedValues::Clear() {
  for (size_t i = entries_.size(); i-- > 0;) {
    // Taken out first: a value's destructor that reads another class-wide value finds a whole table.
    const Entry e = entries_[i];
    entries_[i] = {};
    if (e.value) e.destroy(e.value);
  }
  entries_.clear();
}

}  // namespace engine
