#pragma once
// The scene list: build index 0 is the start-up scene ("MainMenu" resolves to it), index N is level N.

namespace engine { class World; }

namespace content {
void RegisterScenes(engine::World& world);
}  // namespace content
