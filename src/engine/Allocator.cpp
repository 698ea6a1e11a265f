#include "engine/Allocator.h"

#include <malloc.h>

namespace engine {

// glibc by default raises its mmap threshold to the largest block freed so far, so after start-up (whole
// seconds of synthesised sound in flight) big buffers land in the main heap and its freed top stays resident;
// and every thread that allocates (the renderer's, the sound device's) gets an arena of its own. A fixed
// threshold hands big blocks back to the system as they are freed, and two arenas are plenty for a game
// that allocates little after loading.
// The browser's allocator has neither knob: one linear memory, one thread.
void TuneAllocator() {
#if defined(M_MMAP_THRESHOLD) && defined(M_ARENA_MAX)
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  mallopt(M_ARENA_MAX, 2);
#endif
}

}  // namespace engine
