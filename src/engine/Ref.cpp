#include <vector>

#include "platform/Ref.h"

namespace Registry {
namespace {
// Slot 0 is never handed out, so a default handle reads none. A slot's generation is odd while alive.
struct Slots {
  std::vector<uint32_t> generation{0};
  std::vector<uint32_t> freeList;
};
Slots& slots() {
  static Slots s;
  return s;
}
}  // namespace

ObjectId Acquire() {
  Slots& s = slots();
  uint32_t index;
  if (!s.freeList.empty()) {
    index = s.freeList.back();
    s.freeList.pop_back();
  } else {
    index = static_cast<uint32_t>(s.generation.size());
    s.generation.push_back(0);
  }
  return {index, ++s.generation[index]};
}

void Release(ObjectId id) {
  Slots& s = slots();
  if (!Alive(id)) return;
  ++s.generation[id.index];
  s.freeList.push_back(id.index);
}

bool Alive(ObjectId id) {
  const Slots& s = slots();
  return id.index != 0 && id.index < s.generation.size() && s.generation[id.index] == id.generation &&
         (id.generation & 1u);
}
}  // namespace Registry
