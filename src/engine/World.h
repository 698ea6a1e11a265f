#pragma once
// The running game: the scene's objects and components, the frame loop, routines, time and scene loading.
//
// Which World a call reaches. Engine code inside a component reaches its own through its object
// (`gameObject().world()`): an object knows the World that made it. The platform's class-wide calls the game
// code makes (Time, SceneManager, GameObject::Create and Find, Input, Routines, PlayerPrefs, Random, the
// WorldOwned values and the class-wide events) reach the World in scope on the calling thread: a World puts
// itself in scope around its own frame, Build and Quit and restores the one before when they return, and the
// code that picks a process's game (the app's loop, a replay, a test) opens a World::Scope for as long as it
// drives that World from outside its frames. So several Worlds live in one process (two games stepped in
// turn, one per thread), each with its own values, handles, events, save and random draws.
//
// Checks that stay in every build (each logs what happened and aborts):
//   - a class-wide call with no World in scope;
//   - one World at a time on a thread: a frame, Build or Quit of one World beginning inside another's;
//   - a scope left out of order, or a World ending while a scope still holds it;
//   - an object or a component made while another World was in scope joining this one.
//
// One frame (AdvanceFrame), in order:
//   1. A scene load requested during the previous frame happens: the old scene's objects (except survivors)
//      become inactive and are removed, free tasks end; the new scene is built and its components wake.
//   2. Pending Start steps run (in creation order). They run again before every later phase.
//   3. Physics steps while the accumulated scaled time holds a whole step (at most kMaxStepsPerFrame):
//      FixedUpdate of every active component, then each system's PhysicsStep (world step, notifications).
//   4. Systems latch this frame's input (BeginFrame).
//   5. Update of every active component.
//   6. Routines waiting for a frame or for seconds resume.
//   7. LateUpdate of every active component.
//   8. Systems draw and mix (EndFrame).
//   9. Routines waiting for the end of the frame resume; then removals take effect.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/FrameProfile.h"
#include "engine/HandleRegistry.h"
#include "engine/OwnedValues.h"
#include "platform/GameObject.h"

namespace engine {

class Scheduler;

// A service stepped by the frame loop (physics, audio, input, drawing). Systems are owned by the World.
class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  // Phase 3, after every component's FixedUpdate; `step` is the fixed step in game seconds.
  virtual void PhysicsStep(float /*step*/) {}
  // Phase 4.
  virtual void BeginFrame(float /*dt*/, float /*unscaledDt*/) {}
  // Phase 8.
  virtual void EndFrame(float /*dt*/, float /*unscaledDt*/) {}
  // Phase 1, before the old scene's objects go (survivors stay).
  virtual void SceneUnloading() {}
  // Phase 1, once the old scene's objects have gone and before scene `buildIndex` is built: what carries over
  // into the new scene is settled here.
  virtual void SceneLoading(int /*buildIndex*/) {}
  // After every object has gone at quit or when the World ends.
  virtual void Shutdown() {}
};

struct SceneEntry {
  std::string name;
  // Builds the scene's objects; their components wake when it returns. Empty for a gap in the list.
  std::function<void()> build;
};

// The World's clock as a frame begins, before the frame's time is added: enough to start another World's
// frames from the same instant (a replay).
struct WorldClock {
  double time = 0;
  double unscaledTime = 0;
  double accumulator = 0;
  float timeScale = 1;
  uint64_t frameCount = 0;
};

class World {
 public:
  static constexpr float kFixedStep = 0.02f;
  static constexpr int kMaxStepsPerFrame = 8;

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Puts `world` in scope on this thread until the scope ends, then restores the World in scope before.
  // Scopes nest and end in the reverse order they began.
  class Scope {
   public:
    explicit Scope(World& world);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    World& world_;
    World* previous_;
  };
  // The World the class-wide calls reach on this thread; aborts when none is in scope.
  static World& InScope();
  // True while some World is in scope on this thread.
  static bool AnyInScope();

  void AddScene(SceneEntry entry);
  // Puts a scene at a given build index; indexes skipped on the way stay empty (not loadable).
  void SetScene(int buildIndex, SceneEntry entry);
  void ClearScenes() { scenes_.clear(); }
  int SceneCount() const { return static_cast<int>(scenes_.size()); }
  const std::vector<SceneEntry>& Scenes() const { return scenes_; }
  // Requests a load at the start of the next frame; false (with an error line) for an unknown target.
  bool RequestLoad(int buildIndex);
  bool RequestLoad(std::string_view name);
  bool IsLoadable(int buildIndex) const {
    return buildIndex >= 0 && buildIndex < SceneCount() && scenes_[static_cast<size_t>(buildIndex)].build;
  }
  // True while a requested load waits for the next frame.
  bool loadPending() const { return pendingScene_ >= 0; }
  int ActiveSceneIndex() const { return activeScene_; }
  const std::string& ActiveSceneName() const;

  template <class T, class... Args>
  T& AddSystem(Args&&... args) {
    auto s = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *s;
    systems_.push_back(std::move(s));
    return ref;
  }
  template <class T>
  T* GetSystem() const {
    for (const auto& s : systems_) {
      // Physics asks on every ray: a final class is found by its exact type, far cheaper than a cast.
      if constexpr (std::is_final_v<T>) {
        const auto& system = *s;
        if (typeid(system) == typeid(T)) return static_cast<T*>(s.get());
      } else if (auto* t = dynamic_cast<T*>(s.get())) {
        return t;
      }
    }
    return nullptr;
  }

  // Runs one frame of `dt` real seconds (scaled by the time scale for game time).
  void AdvanceFrame(float dt);
  // Sums each later frame's time by phase into `profile` (none to stop); it must outlive its use here.
  void SetProfile(FrameProfile* profile) { profile_ = profile; }
  // Runs the quit steps (OnApplicationQuit), then removes every object. Safe to call twice.
  void Quit();
  bool quitRequested() const { return quitRequested_; }
  void RequestQuit() { quitRequested_ = true; }

  // Builds objects outside any frame (test fixtures); their components wake when the callable returns.
  void Build(const std::function<void()>& build);

  // Clock.
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  float deltaTime() const { return inFixedStep_ ? kFixedStep : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  uint64_t frameCount() const { return frameCount_; }
  // The clock as the current (or last) frame began.
  const WorldClock& frameStartClock() const { return frameStart_; }
  // Sets the clock, between frames, to one a frame began with.
  void SetClock(const WorldClock& clock);
  // Fraction of a physics step accumulated beyond the last step, for drawing between steps.
  float stepFraction() const { return static_cast<float>(accumulator_ / kFixedStep); }

  Scheduler& scheduler() { return *scheduler_; }
  // The class-wide values the game's facades keep for this World (platform/WorldOwned.h).
  OwnedValues& ownedValues() { return owned_; }
  // The table behind every weak handle to this World's objects and components (platform/Ref.h).
  HandleRegistry& handles() { return handles_; }

  // Object model entry points used by the platform calls.
  GameObject& CreateObject(std::string name, Transform* parent);
  GameObject& Instantiate(const Template& t, const Vec3& pos, const Quat& rot, Transform* parent, bool setPose);
  void Destroy(GameObject* obj);
  void Destroy(Component* c);
  void DontDestroyOnLoad(GameObject& obj);
  void OnAttached(Component& c);
  void OnActiveChanged(GameObject& obj);
  void OnEnabledChanged(Component& c);
  // Every object in creation order, including those waiting for removal at the end of the frame.
  const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }
  // Changes whenever an object or a component is added or removed (or marked for removal), or an object is
  // renamed, moved to another parent or among its siblings: what a lookup by path or by component may keep
  // its answer against. Never the same value in two Worlds, so an answer kept from another World is never
  // taken for one of this World's.
  uint64_t shape() const { return shape_; }
  void NoteShapeChange();

 private:
  // Puts this World in scope for one of its own frames, Builds or its Quit; refuses one begun inside
  // another World's.
  class Running {
   public:
    explicit Running(World& world);
    ~Running();
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

   private:
    World* previous_;
    Scope scope_;
  };
  void QuitSteps();
  void BeginBuilding() { ++buildDepth_; }
  void EndBuilding();
  void Wake(Component& c);
  void Activate(Component& c);
  void Deactivate(Component& c);
  void RefreshActive(GameObject& obj, bool parentActive);
  void RunPendingStarts();
  // Runs one of the frame's component steps over the components that may still do something in it.
  enum StepKind { kPhysicsSteps, kFrameSteps, kLateSteps, kStepKinds };
  // The flag each step's default implementation sets.
  static constexpr uint8_t kIdleOf[kStepKinds] = {Component::kIdleFixed, Component::kIdleUpdate,
                                                  Component::kIdleLate};
  template <class Step>
  void StepComponents(StepKind kind, Step step);
  void LoadPendingScene();
  void FlushRemovals();
  void RemoveNow(GameObject& obj);
  void MarkDestroying(GameObject& obj);
  void MarkRemoved(GameObject& obj);
  void RemoveComponentNow(Component& c);

  // First, so they outlast everything else of the World: the quit steps and removals still use them.
  HandleRegistry handles_;
  OwnedValues owned_;
  std::vector<SceneEntry> scenes_;
  int activeScene_ = -1;
  int pendingScene_ = -1;
  std::vector<std::unique_ptr<WorldSystem>> systems_;
  std::unique_ptr<Scheduler> scheduler_;

  // Every object, and every component, in creation order; entries are erased only when removals take effect.
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;
  // Per step, the components in creation order that may still do something in it: one joins at its first
  // activation (most of an inactive screen's never do), and one that turns out to keep the default step
  // leaves that step's list.
  std::vector<Component*> stepping_[kStepKinds];
  uint64_t attached_ = 0;  // components attached so far, for their creation order
  // The list being stepped, where in it and where the step ends: a component joining mid-step shifts them.
  int steppingKind_ = kStepKinds;
  size_t steppingAt_ = 0, steppingEnd_ = 0;
  void JoinSteps(Component& c);
  // The steps each class has been seen to keep as the default: a new component of such a class, or one of
  // an inactive object, never joins or soon leaves those steps' lists without being stepped itself.
  std::vector<std::pair<const std::type_info*, uint8_t>> idleClasses_;
  uint8_t IdleStepsOf(const Component& c) const;
  void NoteIdle(const Component& c, uint8_t idle);
  std::vector<Ref<Component>> pendingWake_;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Ref<GameObject>> removeObjects_;
  std::vector<Ref<Component>> removeComponents_;
  int buildDepth_ = 0;

  double time_ = 0;
  double unscaledTime_ = 0;
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  float timeScale_ = 1;
  double accumulator_ = 0;
  uint64_t frameCount_ = 0;
  uint64_t shape_ = 0;
  WorldClock frameStart_;
  FrameProfile* profile_ = nullptr;
  bool inFixedStep_ = false;
  bool quitRequested_ = false;
  bool quitDone_ = false;
  int openScopes_ = 0;
};

}  // namespace engine
