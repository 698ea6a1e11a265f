// The state machine's exact order of events, handling and log lines, including the nested Start.
#include <gmock/gmock.h>

#include "GameCoreTestSupport.h"
#include "audio/AudioSystem.h"

using gamecore_test::GameCoreTest;
using gamecore_test::kFrame;
using ::testing::ElementsAre;

namespace {
// Collects state events and log lines in one journal, in the order they happen, so a test can
// compare the whole sequence at once. The constructor resets the state first and hooks up the
// listeners after that, which keeps the reset out of the journal.
class GameStateManagerTest : public GameCoreTest {
 protected:
  GameStateManagerTest() {
    ResetState();
    lines.clear();
    GameStateManager::OnBeforeStateChanged.Add(this, [this](GameState s) {
      // State() is read while the event runs and still gives the state being left, which is why
      // the entry says "was".
      journal.push_back(Text::Format("before {0} (was {1})", s, GameStateManager::State()));
    });
    GameStateManager::OnAfterStateChanged.Add(this, [this](GameState s) {
      journal.push_back(Text::Format("after {0}", s));
    });
    // Log lines go into the same journal, so their place among the events shows.
    Log::SetSink([this](Log::Level, std::string_view line) { journal.emplace_back(line); });
  }
  ~GameStateManagerTest() override {
    world.reset();  // its quit lines still reach the journal; the listeners go with it
  }
  static void Change(GameState s) { GameStateManager::Instance->ChangeState(s); }

  std::vector<std::string> journal;
};
}  // namespace

TEST_F(GameStateManagerTest, StartNestsTheWholePlayChange) {
  Change(GameState::Start);
  // Handling Start changes to Play from within, so both Play events and the Play log line come
  // before "after Start". The last line names Start although the state is already Play.
  EXPECT_THAT(journal, ElementsAre("before Start (was Wait)", "Level is start", "before Play (was Start)", "after Play",
                                   "New state: Play", "after Start", "New state: Start"));
  EXPECT_EQ(GameStateManager::State(), GameState::Play);
  EXPECT_TRUE(Player::isPlay);
}

TEST_F(GameStateManagerTest, FinishPlaysVictoryBetweenTheEvents) {
  SilentAudio();
  AudioSystem* audio = nullptr;
  world->Build([&] {
    audio = &GameObject::Create("Audio").AddComponent<AudioSystem>();
    audio->sounds.push_back(Sound{.name = "Victory", .clip = AudioClip::FromFloats("v", 8000, std::vector<float>(8000, 0.5f))});
  });
  journal.clear();
  // These listeners are added after the fixture's own and run after them, so each sound entry
  // follows its event's entry. The sound must be silent at the first event and playing at the
  // second, which places its start between the two.
  GameStateManager::OnBeforeStateChanged.Add(this, [&](GameState) {
    journal.push_back(Text::Format("victory playing {0}", audio->GetSource("Victory")->isPlaying()));
  });
  GameStateManager::OnAfterStateChanged.Add(this, [&](GameState) {
    journal.push_back(Text::Format("victory playing {0}", audio->GetSource("Victory")->isPlaying()));
  });
  Change(GameState::Finish);
  EXPECT_THAT(journal, ElementsAre("before Finish (was Wait)", "victory playing False", "after Finish",
                                   "victory playing True", "New state: Finish"));
}

TEST_F(GameStateManagerTest, StatesWithoutHandlingStillFireBothEventsEveryTime) {
  // Pause comes twice on purpose: a change to the state already held still fires both events and
  // logs its line.
  for (GameState s : {GameState::Pause, GameState::Pause, GameState::Restart, GameState::Respawn, GameState::Profile}) {
    journal.clear();
    Change(s);
    const std::string name(Name(s));
    // Only the start of the first entry is compared, since its "(was ...)" part depends on the
    // state left by the previous round.
    EXPECT_THAT(journal, ElementsAre(::testing::StartsWith("before " + name), "after " + name, "New state: " + name));
    EXPECT_EQ(GameStateManager::State(), s);
  }
}

TEST_F(GameStateManagerTest, ValueOutsideTheEnumerationIsRefusedAndChangesNothing) {
  Change(GameState::Play);
  journal.clear();
  // The casts make values that name no state. The change has to throw before any event or log
  // line, so the journal stays empty and the state stays Play.
  for (int value : {8, 10, -1}) {
    try {
      Change(static_cast<GameState>(value));
      ADD_FAILURE() << value << " was accepted";
    } catch (const std::out_of_range& e) {
      EXPECT_THAT(e.what(), ::testing::HasSubstr("newState"));
    }
  }
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(GameStateManager::State(), GameState::Play);
}

TEST_F(GameStateManagerTest, FirstFrameFollowsIsPlay) {
  for (bool isPlay : {false, true}) {
    SCOPED_TRACE(isPlay);
    engine::World& run = NewRun();
    // Set after NewRun, because a new World has a player record of its own, and before the frame
    // in which the manager reads it.
    Player::isPlay = isPlay;
    run.Build([] { GameObject::Create("State").AddComponent<GameStateManager>(); });
    journal.clear();
    run.AdvanceFrame(kFrame);
    // With isPlay on, the first frame changes to Start, which nests the change to Play. The state
    // therefore reads Play while the last line logged is the one for Start.
    EXPECT_EQ(GameStateManager::State(), isPlay ? GameState::Play : GameState::Wait);
    EXPECT_EQ(journal.back(), isPlay ? "New state: Start" : "New state: Wait");
  }
}
