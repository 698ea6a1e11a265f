// Recycles routine frames by size class: frames are small and few, and they come and go during play.
#include <cstdlib>
#include <new>
#include <vector>

#include "platform/Routine.h"

namespace {
constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 32;  // pooled up to 2 KiB; larger frames go straight to the heap

struct FreeNode {
  FreeNode* next;
};

FreeNode* freeLists[kClasses] = {};

std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule; }
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
  std::size_t c = ClassOf(size);
  if (c < kClasses && freeLists[c]) {
    FreeNode* n = freeLists[c];
    freeLists[c] = n->next;
    return n;
  }
  void* p = std::malloc(c < kClasses ? c * kGranule : size);
  if (!p) throw std::bad_alloc();
  return p;
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  std::size_t c = ClassOf(size);
  if (c >= kClasses) {
    std::free(frame);
    return;
  }
  auto* n = static_cast<FreeNode*>(frame);
  n->next = freeLists[c];
  freeLists[c] = n;
}
