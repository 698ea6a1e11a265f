#pragma once
// Process-wide allocator settings for a windowed run.

namespace engine {

// Sets glibc's malloc so that big blocks go back to the system when freed and the renderer's threads share
// a couple of arenas; call it once, first thing, before anything sizeable is allocated.
void TuneAllocator();

}  // namespace engine
