// The frame loop's promises that game code builds on, checked with small fixture scenes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ScopedWorld.h"
#include "engine/Scheduler.h"
#include "engine/World.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {
// One frame lasts about 0.0167 s, shorter than the 0.02 s physics step, so a frame may run no
// FixedUpdate at all. Sixty frames make one second of game time at scale 1.
constexpr float kFrame = 1.0f / 60.0f;

// All recorders share this one list, so the order of steps across different objects can be
// compared. Being static, it outlives each test's world and has to be emptied between tests.
std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

// Writes every step it receives into the journal as "<label>.<step>".
class Recorder : public Component {
 public:
  std::string label;
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationQuit() override { Note("OnApplicationQuit"); }

 private:
  void Note(const char* step) { Journal().push_back(label + "." + step); }
};

// The label is filled in after the component is attached. That still gives "a.Awake" rather than
// ".Awake", because Build and templates hold Awake back until their callback has returned.
Recorder& AddRecorder(GameObject& obj, std::string label) {
  auto& r = obj.AddComponent<Recorder>();
  r.label = std::move(label);
  return r;
}

class Runtime : public ::testing::Test {
 protected:
  // The journal belongs to the process, while the world is new for each test. Clearing it here
  // also drops anything noted while the previous fixture was being destroyed.
  void SetUp() override { Journal().clear(); }
  ScopedWorld world;
};
}  // namespace

TEST_F(Runtime, FrameRunsItsStepsInOrder) {
  world.Build([] { AddRecorder(GameObject::Create("a"), "a"); });
  // Building wakes and enables the object, but Start waits for the first frame.
  EXPECT_THAT(Journal(), ElementsAre("a.Awake", "a.OnEnable"));
  Journal().clear();
  // 1/60 s holds no whole physics step on the first frame; the second frame completes one.
  world.AdvanceFrame(kFrame);
  EXPECT_THAT(Journal(), ElementsAre("a.Start", "a.Update", "a.LateUpdate"));
  Journal().clear();
  world.AdvanceFrame(kFrame);
  // Two frames add up to 0.0333 s: one 0.02 s step is taken, ahead of Update, and 0.0133 s is
  // carried over. Start is not repeated.
  EXPECT_THAT(Journal(), ElementsAre("a.FixedUpdate", "a.Update", "a.LateUpdate"));
}

TEST_F(Runtime, PhysicsStepsFollowAccumulatedGameTime) {
  int steps = 0;
  struct Counter : Component {
    // A local struct cannot use the test's local variables, so the count is reached through this
    // pointer. FixedUpdate follows it unchecked, so it must be set before the first frame.
    int* n = nullptr;
    void FixedUpdate() override { ++*n; }
  };
  world.Build([&] { GameObject::Create("c").AddComponent<Counter>().n = &steps; });
  for (int i = 0; i < 60; ++i) world.AdvanceFrame(kFrame);
  EXPECT_EQ(steps, 50);  // one second of game time at 0.02 s a step
  // Frames still run at scale 0 but add no game time, so the physics accumulator stops growing and
  // the count stays at 50.
  world.SetTimeScale(0);
  for (int i = 0; i < 60; ++i) world.AdvanceFrame(kFrame);
  EXPECT_EQ(steps, 50);
}

TEST_F(Runtime, ComponentCreatedMidFrameHasItsFirstFrameBeforeTheFrameEnds) {
  struct Spawner : Component {
    void Update() override {
      static const Template late{"late", [](GameObject& root) { AddRecorder(root, "late"); }};
      // The second AdvanceFrame is the one that spawns. The first lets the spawner start, and the
      // journal is cleared between the two.
      if (Time::frameCount() == 2) GameObject::Instantiate(late);
    }
  };
  world.Build([] { GameObject::Create("s").AddComponent<Spawner>(); });
  world.AdvanceFrame(kFrame);
  Journal().clear();
  world.AdvanceFrame(kFrame);
  // Created inside Update: awakes at once, starts before LateUpdate, and skips this frame's Update.
  EXPECT_THAT(Journal(), ElementsAre("late.Awake", "late.OnEnable", "late.Start", "late.LateUpdate"));
}

TEST_F(Runtime, TemplateWakesItsComponentsAtOnceAfterThePoseIsSet) {
  Vec3 seenAtAwake;
  struct Probe : Component {
    Vec3* seen = nullptr;
    // Awake copies the position out, which shows whether the pose was already applied at that
    // moment.
    void Awake() override { *seen = transform().position(); }
  };
  Template t{"ball", [&](GameObject& root) {
               // Awake writes through this pointer, so it must be set inside the callback, before
               // the components wake.
               root.AddComponent<Probe>().seen = &seenAtAwake;
               AddRecorder(GameObject::Create("child", &root.transform()), "child");
             }};
  // No Build and no frame surround this call, so whatever the next lines observe happened inside
  // Instantiate itself.
  GameObject& made = GameObject::Instantiate(t, {1, 2, 3}, Quat::Identity());
  EXPECT_EQ(seenAtAwake, Vec3(1, 2, 3));
  // The root carries a Probe and no Recorder, so just the child shows up here. Its label is
  // present, so it too woke after the callback had finished.
  EXPECT_THAT(Journal(), ElementsAre("child.Awake", "child.OnEnable"));
  EXPECT_EQ(made.transform().Find("child")->gameObject().name(), "child");
}

TEST_F(Runtime, RemovalWaitsForTheEndOfTheFrameThenHandlesReadNone) {
  // These handles turn false once their target is removed, which a raw pointer could not show.
  Ref<GameObject> obj;
  Ref<Recorder> rec;
  Ref<GameObject> child;
  struct Killer : Component {
    Ref<GameObject> target;
    void Update() override {
      if (!target) return;
      GameObject::Destroy(target.Get());
      // Still there for the rest of the frame.
      EXPECT_TRUE(target);
    }
  };
  world.Build([&] {
    GameObject& victim = GameObject::Create("victim");
    rec = &AddRecorder(victim, "v");
    // The child is never destroyed directly. Its handle shows that removing a parent takes the
    // children with it.
    child = &GameObject::Create("child", &victim.transform());
    obj = &victim;
    GameObject::Create("killer").AddComponent<Killer>().target = &victim;
  });
  // One frame is enough: the killer's Update asks for the removal and the end of the same frame
  // carries it out.
  world.AdvanceFrame(kFrame);
  EXPECT_FALSE(obj);
  EXPECT_FALSE(rec);
  EXPECT_FALSE(child);
  // The journal also holds the victim's waking and its first frame, so the check asks for these
  // two entries among others and ignores their order.
  EXPECT_THAT(Journal(), ::testing::IsSupersetOf({"v.OnDisable", "v.OnDestroy"}));
  EXPECT_EQ(GameObject::Find("victim"), nullptr);
}

TEST_F(Runtime, HostileComponentRemovingOthersInsideCallbacksIsSafe) {
  // Each one removes the next object in its Update and deactivates the one after in OnDisable.
  struct Hostile : Component {
    // A handle rather than a pointer, because the neighbour may be gone by the time a callback
    // runs. The test before each use covers that and the last object, which has no neighbour.
    Ref<GameObject> next;
    void Update() override { if (next) GameObject::Destroy(next.Get()); }
    void OnDisable() override { if (next) next->SetActive(false); }
  };
  world.Build([] {
    Hostile* prev = nullptr;
    for (int i = 0; i < 5; ++i) {
      auto& h = GameObject::Create("h" + std::to_string(i)).AddComponent<Hostile>();
      // Links the chain h0 to h1 up to h4. Removing h1 therefore runs its OnDisable, which
      // deactivates h2 while the removal is still under way.
      if (prev) prev->next = &h.gameObject();
      prev = &h;
    }
  });
  // Further frames let the world go on running over what the first round of removals left behind.
  for (int i = 0; i < 3; ++i) world.AdvanceFrame(kFrame);
  // No object points at h0, so it survives, while h1 is removed in the first frame.
  EXPECT_NE(GameObject::Find("h0"), nullptr);
  EXPECT_EQ(GameObject::Find("h1"), nullptr);
}

TEST_F(Runtime, DeactivationReachesChildrenAndKeepsTheirOwnFlags) {
  GameObject* parent = nullptr;
  GameObject* hidden = nullptr;
  world.Build([&] {
    parent = &GameObject::Create("p");
    AddRecorder(GameObject::Create("c", &parent->transform()), "c");
    hidden = &GameObject::Create("h", &parent->transform());
    AddRecorder(*hidden, "h");
    // Switched off inside Build, before anything wakes, so this object has had no Awake yet when
    // the test begins.
    hidden->SetActive(false);
  });
  // An object that was never active has not woken up.
  EXPECT_THAT(Journal(), ElementsAre("c.Awake", "c.OnEnable"));
  Journal().clear();
  parent->SetActive(false);
  parent->SetActive(true);
  // The child gets one disable and enable pair without a second Awake. The hidden sibling gets
  // nothing, because its own flag is still off.
  EXPECT_THAT(Journal(), ElementsAre("c.OnDisable", "c.OnEnable"));
  EXPECT_FALSE(hidden->activeSelf());
  Journal().clear();
  hidden->SetActive(true);
  // The first real activation is what brings Awake, here long after the object was created.
  EXPECT_THAT(Journal(), ElementsAre("h.Awake", "h.OnEnable"));
}

namespace {
// Wakes another object from inside its own Update, once.
struct Waker : Component {
  GameObject* target = nullptr;
  void Update() override {
    // The pointer is cleared before SetActive runs, so callbacks triggered by the waking and later
    // frames find nothing left to wake.
    if (target) std::exchange(target, nullptr)->SetActive(true);
  }
};
}  // namespace

TEST_F(Runtime, StepsKeepCreationOrderHoweverLateObjectsWake) {
  GameObject* a = nullptr;
  GameObject* c = nullptr;
  world.Build([&] {
    a = &GameObject::Create("a");
    AddRecorder(*a, "a");
    a->SetActive(false);
    GameObject& b = GameObject::Create("b");
    AddRecorder(b, "b");
    // Added after b's Recorder, so "b.Update" is noted before the waking that this component
    // causes.
    b.AddComponent<Waker>().target = a;
    c = &GameObject::Create("c");
    AddRecorder(*c, "c");
    c->SetActive(false);
    AddRecorder(GameObject::Create("d"), "d");
  });
  Journal().clear();
  // Woken inside b's Update, a starts before the late step and takes its place first in it; d still runs once.
  world.AdvanceFrame(kFrame);
  // Creation order would put a's Update before b's, and that place has passed when a wakes, so a
  // has no Update in this frame. The inactive c does not appear.
  EXPECT_THAT(Journal(), ElementsAre("b.Start", "d.Start", "b.Update", "a.Awake", "a.OnEnable", "d.Update", "a.Start",
                                     "a.LateUpdate", "b.LateUpdate", "d.LateUpdate"));
  // c wakes between frames. Its Awake and OnEnable fall before the clear, so the next frame shows
  // it from Start on.
  c->SetActive(true);
  Journal().clear();
  world.AdvanceFrame(kFrame);
  // The second frame completes a physics step. c starts before that step and then takes its place
  // between b and d in all three phases.
  EXPECT_THAT(Journal(), ElementsAre("c.Start", "a.FixedUpdate", "b.FixedUpdate", "c.FixedUpdate", "d.FixedUpdate",
                                     "a.Update", "b.Update", "c.Update", "d.Update", "a.LateUpdate", "b.LateUpdate",
                                     "c.LateUpdate", "d.LateUpdate"));
}

namespace {
struct Blinker : Component {
  int* ticks = nullptr;
  Routine Run() {
    // The loop has no exit of its own, so the routine lasts until the engine ends it.
    while (true) {
      co_await Wait::Seconds(0.5);
      ++*ticks;
    }
  }
  // Start runs once per component, so switching the object off and on does not launch a second
  // routine.
  void Start() override { StartCoroutine(Run()); }
};
}  // namespace

TEST_F(Runtime, GameSecondWaitsCountGameTimeAndFreezeAtTimeScaleZero) {
  int ticks = 0;
  GameObject* obj = nullptr;
  world.Build([&] {
    obj = &GameObject::Create("blink");
    obj->AddComponent<Blinker>().ticks = &ticks;
  });
  // The routine begins inside the first frame, and the 60 frames after it make one second: two
  // waits of 0.5 s.
  for (int i = 0; i < 61; ++i) world.AdvanceFrame(kFrame);
  EXPECT_EQ(ticks, 2);
  world.SetTimeScale(0);
  // Two seconds of frames pass at scale 0 without counting towards the half-second wait.
  for (int i = 0; i < 120; ++i) world.AdvanceFrame(kFrame);
  EXPECT_EQ(ticks, 2);
  world.SetTimeScale(1);
  // Half a second is 30 frames, and one more leaves room for rounding.
  for (int i = 0; i < 31; ++i) world.AdvanceFrame(kFrame);
  EXPECT_EQ(ticks, 3);
  // A routine ends with its object's deactivation and does not come back on reactivation.
  obj->SetActive(false);
  obj->SetActive(true);
  for (int i = 0; i < 60; ++i) world.AdvanceFrame(kFrame);
  EXPECT_EQ(ticks, 3);
}

TEST_F(Runtime, RoutinesEndWithTheirObjectAndWaitForEachOther) {
  std::vector<std::string> log;
  struct Chain : Component {
    std::vector<std::string>* log = nullptr;
    Routine Inner() {
      log->push_back("inner start");
      co_await Wait::NextFrame();
      log->push_back("inner end");
    }
    Routine Outer() {
      log->push_back("outer start");
      // Awaiting a routine starts it at once, so both start lines appear in the first frame. The
      // outer one goes on in the same frame in which the inner one ends.
      co_await Inner();
      log->push_back("outer after inner");
      co_await Wait::EndOfFrame();
      log->push_back("outer end of frame");
      // Far longer than the test runs, so the routine is still waiting when its object is
      // destroyed.
      co_await Wait::Seconds(10);
      log->push_back("never");
    }
    void Start() override { StartCoroutine(Outer()); }
  };
  GameObject* obj = nullptr;
  world.Build([&] {
    obj = &GameObject::Create("chain");
    obj->AddComponent<Chain>().log = &log;
  });
  world.AdvanceFrame(kFrame);
  EXPECT_THAT(log, ElementsAre("outer start", "inner start"));
  world.AdvanceFrame(kFrame);
  EXPECT_THAT(log, ElementsAre("outer start", "inner start", "inner end", "outer after inner", "outer end of frame"));
  GameObject::Destroy(obj);
  // Destroy only requests the removal, and this frame carries it out. The scheduler must then hold
  // no routine.
  world.AdvanceFrame(kFrame);
  EXPECT_EQ(world.scheduler().Count(), 0u);
}

TEST_F(Runtime, FreeTaskOutlivesItsStarterButNotTheScene) {
  int ticks = 0;
  // The counter is passed as a parameter because a coroutine keeps its parameters in its own
  // frame, while captures live in the lambda object.
  auto task = [](int* n) -> Routine {
    while (true) {
      co_await Wait::NextFrame();
      ++*n;
    }
  };
  world.AddScene({"first", [] {}});
  world.AddScene({"second", [] {}});
  world.RequestLoad(0);
  // The first scene has to be loaded before the task starts, since a scene load ends free tasks.
  world.AdvanceFrame(kFrame);
  Routines::StartFree(task(&ticks));
  world.AdvanceFrame(kFrame);
  EXPECT_EQ(ticks, 1);
  SceneManager::LoadScene(1);
  // The load comes at the start of this frame, before the task could resume, so the count stays at
  // 1. The second frame checks that it does not come back.
  world.AdvanceFrame(kFrame);
  world.AdvanceFrame(kFrame);
  EXPECT_EQ(ticks, 1);
}

TEST_F(Runtime, SceneLoadHappensAtTheStartOfTheNextFrameAndSurvivorsStay) {
  world.AddScene({"boot", [] {
                    GameObject& systems = GameObject::Create("Systems");
                    // Marking the root is enough: its child, labelled "keep", survives the load as
                    // well.
                    GameObject::DontDestroyOnLoad(systems);
                    AddRecorder(GameObject::Create("child", &systems.transform()), "keep");
                    AddRecorder(GameObject::Create("boot-only"), "boot");
                  }});
  world.AddScene({"level", [] { AddRecorder(GameObject::Create("level-only"), "level"); }});
  world.RequestLoad(0);
  world.AdvanceFrame(kFrame);
  SceneManager::LoadScene("level");
  EXPECT_EQ(SceneManager::ActiveSceneIndex(), 0);
  EXPECT_NE(GameObject::Find("boot-only"), nullptr);
  // Cleared after the first scene has woken, so a later "keep.Awake" could only mean that the
  // survivor was woken again.
  Journal().clear();
  world.AdvanceFrame(kFrame);
  EXPECT_EQ(SceneManager::ActiveSceneIndex(), 1);
  EXPECT_EQ(GameObject::Find("boot-only"), nullptr);
  EXPECT_NE(GameObject::Find("child"), nullptr);
  EXPECT_THAT(Journal(), ::testing::IsSupersetOf({"boot.OnDisable", "boot.OnDestroy", "level.Awake", "level.Start",
                                                  "level.Update", "keep.Update"}));
  // The old scene's object gets no Update in the loading frame, so the switch happens before that
  // phase.
  EXPECT_THAT(Journal(), ::testing::Not(::testing::Contains("boot.Update")));
  EXPECT_THAT(Journal(), ::testing::Not(::testing::Contains("keep.Awake")));
}

TEST_F(Runtime, UnknownSceneLogsAnErrorAndKeepsTheCurrentOne) {
  std::vector<std::string> errors;
  Log::SetQuiet(true);
  Log::SetSink([&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) errors.emplace_back(line);
  });
  world.AddScene({"only", [] { GameObject::Create("here"); }});
  // With one scene at index 0, placing another at 3 leaves 1 and 2 as gaps.
  world.SetScene(3, {"three", [] {}});
  world.RequestLoad(0);
  world.AdvanceFrame(kFrame);
  SceneManager::LoadScene(2);  // a gap in the list
  SceneManager::LoadScene(7);
  SceneManager::LoadScene("../../etc/passwd");
  SceneManager::LoadScene(-1);
  world.AdvanceFrame(kFrame);
  // The sink refers to the local error list, so it must be removed before that list goes out of
  // scope.
  Log::SetSink(nullptr);
  Log::SetQuiet(false);
  EXPECT_EQ(SceneManager::ActiveSceneIndex(), 0);
  EXPECT_NE(GameObject::Find("here"), nullptr);
  // One error for each of the four requests. An assertion, because the next line indexes the third
  // entry, the request made by name.
  ASSERT_EQ(errors.size(), 4u);
  EXPECT_THAT(errors[2], HasSubstr("'../../etc/passwd' is not in the scene list"));
}

TEST_F(Runtime, QuitRunsTheQuitStepsThenRemovesEverything) {
  Ref<GameObject> obj;
  world.Build([&] { obj = &AddRecorder(GameObject::Create("q"), "q").gameObject(); });
  world.AdvanceFrame(kFrame);
  Journal().clear();
  world.Quit();
  // Quit finishes the removal itself, without another frame.
  EXPECT_THAT(Journal(), ElementsAre("q.OnApplicationQuit", "q.OnDisable", "q.OnDestroy"));
  EXPECT_FALSE(obj);
}

TEST_F(Runtime, FindWithTagSeesOnlyActiveObjects) {
  world.Build([] {
    GameObject& a = GameObject::Create("a");
    a.SetTag("Player");
    // The inactive object is created first, so finding b shows that inactive objects are skipped,
    // not merely that the first match won.
    a.SetActive(false);
    GameObject::Create("b").SetTag("Player");
  });
  ASSERT_NE(GameObject::FindWithTag("Player"), nullptr);
  EXPECT_EQ(GameObject::FindWithTag("Player")->name(), "b");
  EXPECT_EQ(GameObject::FindWithTag("Finish"), nullptr);
}

TEST(Event, FiresASnapshotInSubscriptionOrder) {
  struct Listener {
    std::vector<std::string>* log;
    std::string name;
    Event<int>* ev;
    Listener* other = nullptr;
    // With a.other set to b, a's handler removes b while the event is firing, and both handlers
    // add Late to the same event.
    void On(int v) {
      log->push_back(name + std::to_string(v));
      // Leaving and joining while the event fires changes the next fire, not this one.
      if (other) ev->Remove(other, &Listener::On);
      ev->Add(this, &Listener::Late);
    }
    void Late(int) { log->push_back(name + "late"); }
  };
  Event<int> ev;
  std::vector<std::string> log;
  Listener a{&log, "a", &ev}, b{&log, "b", &ev};
  a.other = &b;
  ev.Add(&a, &Listener::On);
  ev.Add(&b, &Listener::On);
  ev.Invoke(1);
  // b still runs although a has just removed it, and neither Late runs.
  EXPECT_THAT(log, ElementsAre("a1", "b1"));
  log.clear();
  // After the first fire the list holds a's On and both Late handlers. These two removals leave
  // a's On alone, so the next fire gives "a2".
  ev.Remove(&a, &Listener::Late);
  ev.Remove(&b, &Listener::Late);
  ev.Invoke(2);
  EXPECT_THAT(log, ElementsAre("a2"));
  Event<> empty;
  empty.Invoke();
}

TEST(Event, LeavingRemovesExactlyWhatWasAdded) {
  struct L {
    int x = 0, y = 0;
    void X() { ++x; }
    void Y() { ++y; }
  } l;
  Event<> ev;
  ev.Add(&l, &L::X);
  ev.Add(&l, &L::Y);
  ev.Add(&l, &L::X);
  // X was added twice and one Remove takes away one of the two, so both counters end at 1.
  ev.Remove(&l, &L::X);
  ev.Invoke();
  EXPECT_EQ(l.x, 1);
  EXPECT_EQ(l.y, 1);
}
