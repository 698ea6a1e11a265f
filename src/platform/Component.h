#pragma once
// Base of every game component. The engine calls the steps below; all are optional.
//
// Steps and when they run (see the frame order in the engine's World):
//   Awake            once, when the component first exists in an active object (the creation hook).
//   OnEnable         each time the component becomes active (enabled, and its object active in the hierarchy).
//   OnDisable        each time it stops being active, and before removal.
//   Start            once, before its first FixedUpdate/Update/LateUpdate, in the frame it became active.
//   FixedUpdate      every physics step (0.02 s of game time), before the physics world steps.
//   Update           every frame.
//   LateUpdate       every frame, after all Updates and after the frame's routines.
//   OnCollision*/OnTrigger*  after the physics step that found the contact; never from inside it.
//   OnPointer*       user-interface pointer events routed to the topmost widget under the pointer.
//   OnApplicationQuit  when the application quits, before everything is removed.
//   OnDestroy        once, when the component is removed (only if Awake ran).
// Any step may create or remove objects: creation shows up in later phases, removal at the end of the frame.

#include <cstdint>
#include <string>

#include "platform/Ref.h"
#include "platform/Routine.h"

class GameObject;
class Transform;
class Collider;
struct Collision;
struct PointerEventData;
namespace engine { class World; }

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool e);
  // Enabled and its object active in the hierarchy.
  bool isActiveAndEnabled() const { return active_; }
  // What the component is to the interface's pointer hit test, which asks of every widget at every pointer
  // move and is too hot for a cast per component.
  enum class UiPart : uint8_t { None, Canvas, Rect, Graphic };
  virtual UiPart uiPart() const { return UiPart::None; }

  // Runs the routine up to its first wait; it belongs to this component's object and ends when that object
  // is deactivated or removed.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  // A class that keeps these as they are is never stepped again after the first call: the frame loop walks
  // only the components with something to do.
  virtual void FixedUpdate() { idleSteps_ |= kIdleFixed; }
  virtual void Update() { idleSteps_ |= kIdleUpdate; }
  virtual void LateUpdate() { idleSteps_ |= kIdleLate; }
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnPointerEnter(const PointerEventData&) {}
  virtual void OnPointerExit(const PointerEventData&) {}
  virtual void OnPointerDown(const PointerEventData&) {}
  virtual void OnPointerUp(const PointerEventData&) {}
  virtual void OnPointerClick(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
  virtual void OnApplicationQuit() {}
  virtual void OnDestroy() {}

 private:
  friend class engine::World;
  friend class GameObject;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool active_ = false;
  bool awake_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool destroying_ = false;
  static constexpr uint8_t kIdleFixed = 1, kIdleUpdate = 2, kIdleLate = 4;
  uint8_t idleSteps_ = 0;
  bool stepListed_ = false;  // has joined the world's step lists, at its first activation
  uint64_t attachOrder_ = 0;
};
