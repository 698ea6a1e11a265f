/*
 * Runs a game's scene: it owns the objects, wakes and starts their components, steps them frame by
 * frame and takes them apart. Creation and destruction are both staged: components made during a
 * build wake when the outermost build ends, and destroyed things are only marked until
 * FlushRemovals. AdvanceFrame sets the order of everything in a frame, from a pending scene load
 * to the final removals. Class-wide calls find their World through a per-thread scope, which must
 * be open while game code runs.
 */
#include "engine/World.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include "engine/Scheduler.h"
#include "platform/Log.h"

namespace engine {
namespace {
// The World the class-wide calls reach on this thread, and the one whose frame, Build or Quit is running.
thread_local World* inScope = nullptr;
thread_local World* running = nullptr;

// A broken rule about which World runs would send the game's calls into the wrong one: nothing after it can
// be trusted, so it stops the process in every build rather than play on.
[[noreturn]] void Refuse(std::string_view what) {
  Log::Error("{0}", what);
  std::abort();
}
}  // namespace

// Scopes nest like a stack, each remembering the one it covers; the count lets the World's
// destructor notice a scope that would outlive it.
World::Scope::Scope(World& world) : world_(world), previous_(inScope) {
  inScope = &world;
  ++world.openScopes_;
}

World::Scope::~Scope() {
  if (inScope != &world_) Refuse("A World's scope ended while a scope opened after it was still open");
  --world_.openScopes_;
  inScope = previous_;
}

World& World::InScope() {
  if (!inScope) Refuse("A class-wide call reached for the World with none in scope on this thread");
  return *inScope;
}

bool World::AnyInScope() { return inScope != nullptr; }

World::Running::Running(World& world) : previous_(running), scope_(world) {
  // Nesting within the same World is allowed, so a scene load inside AdvanceFrame can call Build.
  if (running && running != &world)
    Refuse("One World at a time: a World's frame, Build or Quit began inside another World's");
  running = &world;
}

World::Running::~Running() { running = previous_; }

// Takes a shape number at once, so a PathLookup entry, which starts at 0, does not match before
// its first walk.
World::World() : scheduler_(std::make_unique<Scheduler>()) { NoteShapeChange(); }

World::~World() {
  {
    // Callbacks and system destructors run here still need this World in scope. The block closes
    // that scope before the open scopes are counted.
    Running run(*this);
    QuitSteps();
    systems_.clear();
    // The values' own clean-up may still reach for their World.
    owned_.Clear();
  }
  if (openScopes_ > 0) Refuse("A World ended while a scope still held it");
}

void World::AddScene(SceneEntry entry) { scenes_.push_back(std::move(entry)); }

void World::SetScene(int buildIndex, SceneEntry entry) {
  if (buildIndex < 0) return;
  // Indices skipped over get empty entries: setting 3 in an empty list leaves 0 to 2 without a
  // build function, and the lookup by name passes over those.
  if (buildIndex >= SceneCount()) scenes_.resize(static_cast<size_t>(buildIndex) + 1);
  scenes_[static_cast<size_t>(buildIndex)] = std::move(entry);
}

bool World::RequestLoad(int buildIndex) {
  if (!IsLoadable(buildIndex)) {
    Log::Error("Scene with build index {0} is not in the scene list; staying in the current scene", buildIndex);
    return false;
  }
  // Only noted here; the load happens early in the next AdvanceFrame. A second request before then
  // replaces the first.
  pendingScene_ = buildIndex;
  return true;
}

bool World::RequestLoad(std::string_view name) {
  for (int i = 0; i < SceneCount(); ++i)
    if (scenes_[static_cast<size_t>(i)].build && scenes_[static_cast<size_t>(i)].name == name) return RequestLoad(i);
  Log::Error("Scene '{0}' is not in the scene list; staying in the current scene", name);
  return false;
}

const std::string& World::ActiveSceneName() const {
  static const std::string none;
  return activeScene_ >= 0 ? scenes_[static_cast<size_t>(activeScene_)].name : none;
}

// ---- object model ----

void World::NoteShapeChange() {
  // One counter for every World of the process: a value is never seen in two of them.
  static std::atomic<uint64_t> shapes{0};
  shape_ = ++shapes;
}

GameObject& World::CreateObject(std::string name, Transform* parent) {
  NoteShapeChange();
  auto obj = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  GameObject& ref = *obj;
  if (!handles_.Alive(ref.Id())) Refuse("An object of one World was made while another World was in scope");
  objects_.push_back(std::move(obj));
  if (parent) {
    // Linked directly instead of through SetParent, as a new object has no world pose to keep and
    // no components to notify.
    ref.transform_.parent_ = parent;
    parent->children_.push_back(&ref.transform_);
  }
  ref.activeInHierarchy_ = !parent || parent->gameObject().activeInHierarchy_;
  return ref;
}

GameObject& World::Instantiate(const Template& t, const Vec3& pos, const Quat& rot, Transform* parent, bool setPose) {
  // Holds back waking until the template is built and posed, so Awake sees the finished object at
  // its final place. Inside another build, waking waits for that one too.
  BeginBuilding();
  GameObject& root = CreateObject(t.name, parent);
  if (t.build) t.build(root);
  if (setPose) root.transform().SetPositionAndRotation(pos, rot);
  EndBuilding();
  return root;
}

void World::Build(const std::function<void()>& build) {
  Running run(*this);
  BeginBuilding();
  build();
  EndBuilding();
}

void World::EndBuilding() {
  if (--buildDepth_ > 0) return;
  // Templates instantiated from a waking component get a batch of their own.
  std::vector<Ref<Component>> batch;
  batch.swap(pendingWake_);
  for (const Ref<Component>& ref : batch)
    if (Component* c = ref.Get()) Wake(*c);
}

void World::OnAttached(Component& c) {
  // Its handle would read none here, and its end would never be noted.
  if (!handles_.Alive(c.Id()))
    Refuse("A component made while another World was in scope joined this World's object");
  NoteShapeChange();
  components_.push_back(&c);
  c.attachOrder_ = ++attached_;
  // Outside a build, Awake and perhaps OnEnable run within this call.
  if (buildDepth_ > 0) pendingWake_.push_back(&c);
  else Wake(c);
}

void World::Wake(Component& c) {
  GameObject& obj = c.gameObject();
  // A component on an inactive object stays asleep; RefreshActive wakes it when the object first
  // becomes active.
  if (c.awake_ || !obj.activeInHierarchy_ || obj.removed_) return;
  c.awake_ = true;
  c.Awake();
  // Awake may have disabled, destroyed or already activated the component, so every condition is
  // read again.
  if (c.enabled_ && obj.activeInHierarchy_ && !c.active_ && !c.destroying_) Activate(c);
}

void World::Activate(Component& c) {
  c.active_ = true;
  JoinSteps(c);
  c.OnEnable();
  // OnEnable may switch the component off again; it is then not queued here, and a later
  // activation queues it.
  if (!c.started_ && !c.startQueued_ && c.active_) {
    c.startQueued_ = true;
    pendingStart_.push_back(&c);
  }
}

// Until it first wakes active a component has nothing to step, so the lists skip it until then, and it
// takes the place its creation gives it, as if it had been there all along.
void World::JoinSteps(Component& c) {
  // Joining happens once. A deactivated component keeps its place and StepComponents passes over
  // it.
  if (c.stepListed_) return;
  c.stepListed_ = true;
  const uint8_t idle = IdleStepsOf(c);
  for (int k = 0; k < kStepKinds; ++k) {
    if (idle & kIdleOf[k]) continue;
    std::vector<Component*>& list = stepping_[k];
    // Lists stay sorted by attachOrder_: with 2, 5 and 9 listed, 7 goes in before 9.
    const auto at = std::upper_bound(list.begin(), list.end(), c.attachOrder_,
                                     [](uint64_t order, const Component* x) { return order < x->attachOrder_; });
    const auto place = static_cast<size_t>(at - list.begin());
    list.insert(at, &c);
    // Only the list being walked needs its cursor corrected. With the cursor at 4, an insertion at
    // 2 pushes the current component to 5; the cursor follows, or that component would be stepped
    // twice.
    if (k != steppingKind_) continue;
    ++steppingEnd_;
    if (place <= steppingAt_) ++steppingAt_;
  }
}

void World::Deactivate(Component& c) {
  // Cleared before the callback, so disabling the component again inside OnDisable does not call
  // OnDisable a second time.
  c.active_ = false;
  c.OnDisable();
}

void World::OnEnabledChanged(Component& c) {
  // A component not yet awake needs nothing here, because Wake reads enabled_ itself.
  if (!c.awake_ || buildDepth_ > 0) return;
  bool should = c.enabled_ && c.gameObject().activeInHierarchy_;
  if (should && !c.active_) Activate(c);
  else if (!should && c.active_) Deactivate(c);
}

void World::OnActiveChanged(GameObject& obj) {
  Transform* parent = obj.transform_.parent_;
  RefreshActive(obj, !parent || parent->gameObject().activeInHierarchy_);
}

void World::RefreshActive(GameObject& obj, bool parentActive) {
  bool now = parentActive && obj.activeSelf_;
  // With no change at this object, its children already agree with it and the walk stops.
  if (now == obj.activeInHierarchy_) return;
  obj.activeInHierarchy_ = now;
  if (now) {
    // Walked by index with the size read each time, because callbacks may add components and move
    // the vector's storage.
    for (size_t i = 0; i < obj.components_.size(); ++i) {
      Component& c = *obj.components_[i];
      if (buildDepth_ > 0 || c.destroying_) continue;
      if (!c.awake_) Wake(c);
      else if (c.enabled_ && !c.active_ && obj.activeInHierarchy_) Activate(c);
    }
  } else {
    scheduler_->StopOwnedBy(obj.Id());
    for (size_t i = 0; i < obj.components_.size(); ++i) {
      Component& c = *obj.components_[i];
      if (c.active_) Deactivate(c);
    }
  }
  // Callbacks above may have flipped the object again; children follow what it is now.
  for (size_t i = 0; i < obj.transform_.children_.size(); ++i)
    RefreshActive(obj.transform_.children_[i]->gameObject(), obj.activeInHierarchy_);
}

void World::Destroy(GameObject* obj) {
  if (!obj || obj->destroying_) return;
  NoteShapeChange();
  // The whole subtree is marked at once, so its components take no further steps this frame,
  // though the objects exist until FlushRemovals.
  MarkDestroying(*obj);
  removeObjects_.push_back(obj);
}

void World::MarkDestroying(GameObject& obj) {
  obj.destroying_ = true;
  for (Transform* child : obj.transform_.children_) MarkDestroying(child->gameObject());
}

void World::Destroy(Component* c) {
  if (!c || c->destroying_) return;
  NoteShapeChange();
  c->destroying_ = true;
  removeComponents_.push_back(c);
}

void World::DontDestroyOnLoad(GameObject& obj) {
  // LoadPendingScene looks at the flag on roots only, so marking a child keeps its entire tree.
  GameObject* root = &obj;
  while (root->transform_.parent_) root = &root->transform_.parent_->gameObject();
  root->survivesLoads_ = true;
}

void World::RemoveComponentNow(Component& c) {
  NoteShapeChange();
  if (c.active_) Deactivate(c);
  scheduler_->StopStartedBy(c.Id());
  // A component that never woke gets no OnDestroy.
  if (c.awake_) c.OnDestroy();
}

void World::RemoveNow(GameObject& obj) {
  if (obj.removed_) return;
  NoteShapeChange();
  // Deactivating first gives the active components of the whole subtree their OnDisable before any
  // OnDestroy here. Only the top is then detached; its descendants are marked removed and go with
  // it.
  RefreshActive(obj, false);
  MarkRemoved(obj);
  obj.transform_.DetachFromParent();
}

void World::MarkRemoved(GameObject& obj) {
  obj.removed_ = true;
  obj.destroying_ = true;
  // RefreshActive returns early for an object that was already inactive, so its routines are
  // stopped here as well.
  scheduler_->StopOwnedBy(obj.Id());
  for (auto& c : obj.components_)
    if (c->awake_) c->OnDestroy();
  for (size_t i = 0; i < obj.transform_.children_.size(); ++i) MarkRemoved(obj.transform_.children_[i]->gameObject());
}

void World::FlushRemovals() {
  if (removeObjects_.empty() && removeComponents_.empty()) return;
  for (size_t i = 0; i < removeComponents_.size(); ++i)
    if (Component* c = removeComponents_[i].Get()) RemoveComponentNow(*c);
  // OnDisable and OnDestroy may queue further objects; walking by index takes those in the same
  // flush.
  for (size_t i = 0; i < removeObjects_.size(); ++i)
    if (GameObject* o = removeObjects_[i].Get()) RemoveNow(*o);
  // components_ and the step lists hold plain pointers, so they are cleared out before the owning
  // pointers below free anything.
  auto gone = [](Component* c) { return c->destroying_ || c->owner_->removed_; };
  std::erase_if(components_, gone);
  for (auto& list : stepping_) std::erase_if(list, gone);
  for (const Ref<Component>& ref : removeComponents_) {
    Component* c = ref.Get();
    // Components of a removed object are freed along with it at the end, so only those on
    // surviving objects are taken out singly.
    if (!c || c->owner_->removed_) continue;
    std::erase_if(c->owner_->components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
  }
  removeComponents_.clear();
  removeObjects_.clear();
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->removed_; });
}

// ---- frame ----

void World::RunPendingStarts() {
  // A Start that activates another component appends to this queue, and the new entry is started
  // in the same call.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i].Get();
    if (!c) continue;
    // Cleared before the checks, so a component skipped for being inactive can be queued again at
    // its next activation.
    c->startQueued_ = false;
    if (c->started_ || !c->active_ || c->destroying_ || c->owner_->destroying_) continue;
    c->started_ = true;
    c->Start();
  }
  pendingStart_.clear();
}

uint8_t World::IdleStepsOf(const Component& c) const {
  const std::type_info* type = &typeid(c);
  for (const auto& [t, idle] : idleClasses_)
    if (t == type) return idle;
  return 0;
}

void World::NoteIdle(const Component& c, uint8_t idle) {
  const std::type_info* type = &typeid(c);
  for (auto& [t, known] : idleClasses_)
    if (t == type) {
      known |= idle;
      return;
    }
  idleClasses_.emplace_back(type, idle);
}

template <class Step>
void World::StepComponents(StepKind kind, Step step) {
  // Run before the list's size is read, since Start may activate components that join it.
  RunPendingStarts();
  std::vector<Component*>& list = stepping_[kind];
  const uint8_t idle = kIdleOf[kind];
  bool anyIdle = false;
  steppingKind_ = kind;
  steppingEnd_ = list.size();
  for (steppingAt_ = 0; steppingAt_ < steppingEnd_ && steppingAt_ < list.size(); ++steppingAt_) {
    Component* c = list[steppingAt_];
    // A component joining mid-pass has not started yet, so it is skipped and first steps in a
    // later pass.
    if (c->active_ && c->started_ && !c->destroying_ && !c->owner_->destroying_) {
      step(*c);
      // One instance reporting this step idle marks its exact class, and later instances of that
      // class are not listed for the step.
      if (c->idleSteps_ & idle) {
        if (!(IdleStepsOf(*c) & idle)) NoteIdle(*c, idle);
        anyIdle = true;
      }
    }
  }
  // This value matches no list, so joins between passes leave the cursor alone.
  steppingKind_ = kStepKinds;
  // Erasing waits until the walk is over, because it would shift entries under the cursor.
  if (anyIdle)
    std::erase_if(list, [this, idle](Component* c) { return ((c->idleSteps_ | IdleStepsOf(*c)) & idle) != 0; });
}

void World::LoadPendingScene() {
  if (pendingScene_ < 0) return;
  int index = pendingScene_;
  // Cleared first, so a load requested during the teardown or the build is kept for the next
  // frame.
  pendingScene_ = -1;
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->SceneUnloading();
  scheduler_->StopFree();
  for (size_t i = 0; i < objects_.size(); ++i) {
    GameObject& o = *objects_[i];
    if (!o.transform_.parent_ && !o.survivesLoads_) Destroy(&o);
  }
  // The old scene is removed now, not at the end of the frame, so it is gone before the new one is
  // built.
  FlushRemovals();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->SceneLoading(index);
  activeScene_ = index;
  Build(scenes_[static_cast<size_t>(index)].build);
}

void World::AdvanceFrame(float dt) {
  if (quitDone_) return;
  Running run(*this);
  // Taken before anything advances, so it holds the clock as the frame found it.
  frameStart_ = {time_, unscaledTime_, accumulator_, timeScale_, frameCount_};
  ++frameCount_;
  unscaledDeltaTime_ = dt;
  unscaledTime_ += dt;
  deltaTime_ = dt * timeScale_;
  time_ += deltaTime_;

  ProfileLaps laps(profile_);
  LoadPendingScene();
  laps.To(FrameProfile::SceneLoad);
  RunPendingStarts();

  accumulator_ += deltaTime_;
  int steps = 0;
  // The tolerance keeps a rounding error from putting off a step that is due. If the step were
  // 0.02, a scaled frame of 0.05 would run two and carry 0.01 over.
  while (accumulator_ >= kFixedStep - 1e-9 && steps < kMaxStepsPerFrame) {
    accumulator_ -= kFixedStep;
    ++steps;
    inFixedStep_ = true;
    StepComponents(kPhysicsSteps, [](Component& c) { c.FixedUpdate(); });
    laps.To(FrameProfile::Components);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->PhysicsStep(kFixedStep);
    laps.To(FrameProfile::Physics);
    inFixedStep_ = false;
  }
  // A frame far longer than the step budget drops the backlog instead of spiralling.
  if (steps == kMaxStepsPerFrame && accumulator_ > kFixedStep) accumulator_ = 0;

  // Catches components activated in the fixed steps, so they start before the systems begin the
  // frame.
  RunPendingStarts();
  laps.To(FrameProfile::Components);
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeginFrame(deltaTime_, unscaledDeltaTime_);
  laps.To(FrameProfile::InputUi);
  StepComponents(kFrameSteps, [](Component& c) { c.Update(); });
  laps.To(FrameProfile::Components);
  // Routines resume between Update and LateUpdate, so LateUpdate sees what they changed.
  scheduler_->ResumeTimed(time_, unscaledTime_, frameCount_);
  laps.To(FrameProfile::Routines);
  StepComponents(kLateSteps, [](Component& c) { c.LateUpdate(); });
  laps.To(FrameProfile::Components);
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->EndFrame(deltaTime_, unscaledDeltaTime_);
  laps.To(FrameProfile::Output);
  scheduler_->ResumeEndOfFrame();
  laps.To(FrameProfile::Routines);
  // Last of the frame's work, so objects destroyed during the frame remain in memory until every
  // callback of the frame has run.
  FlushRemovals();
  laps.To(FrameProfile::SceneLoad);
  if (profile_) ++profile_->frames;
}

void World::SetClock(const WorldClock& clock) {
  time_ = clock.time;
  unscaledTime_ = clock.unscaledTime;
  accumulator_ = clock.accumulator;
  timeScale_ = clock.timeScale;
  frameCount_ = clock.frameCount;
  // The frame-start snapshot moves too, so it does not keep the clock from before the change.
  frameStart_ = clock;
}

void World::Quit() {
  Running run(*this);
  QuitSteps();
}

void World::QuitSteps() {
  if (quitDone_) return;
  // Set before the callbacks, so a Quit from one of them, or the destructor later, does nothing
  // more; AdvanceFrame also stops working from here on.
  quitDone_ = true;
  for (size_t i = 0; i < components_.size(); ++i)
    if (components_[i]->active_) components_[i]->OnApplicationQuit();
  // Roots that survive scene loads go as well. Systems shut down only afterwards, so they are
  // still running during OnDestroy.
  for (size_t i = 0; i < objects_.size(); ++i)
    if (!objects_[i]->transform_.parent_) Destroy(objects_[i].get());
  FlushRemovals();
  scheduler_->StopAll();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Shutdown();
}

}  // namespace engine
