#include "engine/HandleRegistry.h"

#include <atomic>

namespace engine {
namespace {
// Serial 0 is never given, so a default id matches no table. Worlds may be made on several threads at once.
std::atomic<uint32_t> nextSerial{1};
}  // namespace

HandleRegistry::HandleRegistry() : serial_(nextSerial++) {}

ObjectId HandleRegistry::Acquire() {
  uint32_t index;
  if (!freeList_.empty()) {
    index = freeList_.back();
    freeList_.pop_back();
  } else {
    index = static_cast<uint32_t>(generation_.size());
    generation_.push_back(0);
  }
  return {index, ++generation_[index], serial_};
}

void HandleRegistry::Release(ObjectId id) {
  if (!Alive(id)) return;
  ++generation_[id.index];
  freeList_.push_back(id.index);
}

}  // namespace engine
