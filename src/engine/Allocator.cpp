#include "engine/Allocator.h"

#include <malloc.h>

namespace engine {

// glibc by default raises its mmap threshold to the largest block freed so far, so after start-up (whole
// seconds of synthesised sound in flight) big buffers land in the main heap and its freed top stays resident;
// and every thread that allocates (the renderer's, the sound device's) gets an arena of its own. A fixed
// threshold hands big blocks back to the system as they are freed, and two arenas are plenty for a game
// that allocates little after loading. The software renderer frees a frame's binned data (a couple of
// megabytes in 64 KB blocks) at the end of each frame: where those blocks lay at the heap's top, the default
// trim handed them back and the next frame faulted them in again, a fifth of a frame's drawing time in the
// kernel. Kept up to 8 MB, the top is simply reused; the peak, reached by those same frames, is unchanged.
// The browser's allocator has neither knob: one linear memory, one thread.
void TuneAllocator() {
#if defined(M_MMAP_THRESHOLD) && defined(M_ARENA_MAX)
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  mallopt(M_TRIM_THRESHOLD, 8 * 1024 * 1024);
  mallopt(M_ARENA_MAX, 2);
#endif
}

}  // namespace engine
