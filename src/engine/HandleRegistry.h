#pragma once
// One World's table of live things for the weak handles (platform/Ref.h): a generation per slot, odd while
// the slot's thing lives. Each table has a serial of its own, written into every id it hands out, so a handle
// kept from an ended World (a class-wide Instance, say) reads none in the next one instead of matching a slot
// that has been handed out again.

#include <cstdint>
#include <vector>

#include "platform/Ref.h"

namespace engine {

class HandleRegistry {
 public:
  HandleRegistry();
  HandleRegistry(const HandleRegistry&) = delete;
  HandleRegistry& operator=(const HandleRegistry&) = delete;

  ObjectId Acquire();
  void Release(ObjectId id);
  bool Alive(ObjectId id) const {
    return id.registry == serial_ && id.index != 0 && id.index < generation_.size() &&
           generation_[id.index] == id.generation && (id.generation & 1u);
  }

 private:
  // Slot 0 is never handed out, so a default handle reads none.
  std::vector<uint32_t> generation_{0};
  std::vector<uint32_t> freeList_;
  uint32_t serial_;
};

}  // namespace engine
