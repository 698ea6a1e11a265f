#pragma once
// The frontend's narrow view of the engine, and all of the engine it sees: what the window reads of the
// running world to draw a frame (the objects, a moving body's pose between two physics steps, the step
// fraction, rays for shadows, the particles), and where it hands in what the devices give. Only platform/
// headers are included here, so the frontend never compiles against the World, Bullet or the frame loop.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/Particles.h"
#include "platform/Ref.h"
#include "platform/widgets/PointerEventData.h"

class GameObject;
class Joystick;
class Rigidbody;
struct RaycastHit;

namespace engine::InputFeed {
// Pointer ids: the mouse is 0; the devices' touch points and a script's numbered pointers are 1 to kLastFinger;
// the bots keep two of their own, one for taps and one on the joystick, so a tap never lifts the stick.
inline constexpr int kMouse = 0;
inline constexpr int kLastFinger = 7;
inline constexpr int kTapFinger = 8;
inline constexpr int kStickFinger = 9;
static_assert(kStickFinger < kPointerCount);
}  // namespace engine::InputFeed

namespace engine {

class ParticleSystem;
class PhysicsSystem;
class World;

// One live particle of the world's pool.
struct Particle {
  Vec3 position;
  Vec3 velocity;
  Color color;
  float age = 0, life = 1;
  float size = 0.2f, sizeEnd = 0;
  float gravity = 0, drag = 0;
  // Turn about the view axis (confetti), in radians, and its rate.
  float angle = 0, spin = 0;
  ParticleShape shape = ParticleShape::Spark;

  float Progress() const { return age / life; }
  float Size() const { return size + (sizeEnd - size) * Progress(); }
};

// The most particles alive at once.
inline constexpr size_t kParticleCapacity = 2048;

// A world as drawn: taken from a World the way a string_view is taken from a string, for the length of a draw.
class WorldView {
 public:
  // Not explicit, so `window.Draw(world)` reads as it did when the window took the World itself.
  WorldView(const World& world);

  // Every object in creation order, including those waiting for removal at the end of the frame.
  const std::vector<std::unique_ptr<GameObject>>& Objects() const;
  // Fraction of a physics step accumulated beyond the last step.
  float stepFraction() const;
  bool hasPhysics() const { return physics_ != nullptr; }
  // The body's pose `fraction` of the way from its last physics step to the next; false when it has no body
  // in the physics world (or the world has no physics).
  bool InterpolatedPose(const Rigidbody& rb, float fraction, Vec3& position, Quat& rotation) const;
  // The first collider along the ray; false without physics or without a hit.
  bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance) const;
  // The live particles; none when the world has no particle pool.
  std::span<const Particle> particles() const;

 private:
  const World* world_;
  PhysicsSystem* physics_;
  const ParticleSystem* particles_;
};

// A finger on the joystick: pressed at the area's centre on the first Hold, then dragged to the value; lifted
// and pressed anew when the scene's joystick is another one than the one held, or when the joystick let it go
// (the last ball was lost), as a player lifts a thumb and puts it down again. It never presses where something
// else covers the joystick's centre (the lose panel): it waits until the joystick is uncovered.
class JoystickDrag {
 public:
  // `pointer`: the finger's id (see InputFeed's pointer ids); `pressAt`: where in the joystick's area the
  // finger goes down, as shares of its width and height from the bottom left (its middle when that spot is
  // covered).
  explicit JoystickDrag(int pointer = InputFeed::kStickFinger, Vec2 pressAt = {0.5f, 0.5f});
  // Drags the first active joystick to `value` times its radius (pressing first when not yet held); false
  // when the scene has none.
  bool Hold(Vec2 value);
  // Lifts the finger, when it is down.
  void Release();

 private:
  // Frames a press may take to reach the joystick before it counts as lost.
  static constexpr uint64_t kArrivalFrames = 4;
  // The first joystick that is shown; the scene's joysticks are gathered again only when none of those found is
  // shown and its shape has changed since.
  Joystick* FirstActiveJoystick();
  std::vector<Ref<Joystick>> joysticks_;
  uint64_t joysticksShape_ = 0;
  int pointer_;
  Vec2 pressAt_;
  bool held_ = false;
  // The joystick has been seen held by this finger since it was put down.
  bool taken_ = false;
  uint64_t pressedFrame_ = 0;
  Ref<Joystick> joystickHeld_;
  // Where the finger went down and where it is, in screen pixels.
  Vec2 down_{};
  Vec2 at_{};
};

}  // namespace engine

// The devices' way in (the rest of the feed is in engine/InputFeed.h). Events are queued and take effect at the
// next frame's input latch, in the order they were fed. Pointer positions are screen pixels with the origin at
// the bottom-left (a window whose y grows downward flips it before feeding).
namespace engine::InputFeed {
// A keyboard key or a pad button as the player pressed it, fed as the key the player's bindings make it.
// Returns that key: None when the press does nothing in the game.
KeyCode DeviceKey(KeyCode key, bool down);
KeyCode PadPress(PadButton button, bool down);
// `touch`: the pointer is a finger on a touch screen rather than the mouse; `pointer` its id.
void PointerDown(float x, float y, int button = 0, bool touch = false, int pointer = kMouse);
void PointerMove(float x, float y, bool touch = false, int pointer = kMouse);
void PointerUp(float x, float y, int button = 0, bool touch = false, int pointer = kMouse);
// The picture's size in pixels; the canvases scale to it.
void SetScreenSize(int width, int height);
}  // namespace engine::InputFeed
