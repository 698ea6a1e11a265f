// The gameplay HUD: the level number and progress bar, and the life and coin counters following the player
// record's changes.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameCoreTestSupport.h"
#include "level/LevelManager.h"
#include "platform/Transform.h"
#include "ui/GameplayPanel.h"
#include "ui/LiveBar.h"
#include "ui/LiveCounter.h"
#include "ui/MoneyBar.h"

using gamecore_test::GameCoreTest;
using gamecore_test::kFrame;

namespace {
Label& MakeLabel(const char* name, Transform* parent) { return GameObject::Create(name, parent).AddComponent<Label>(); }

// Enters the player record in the constructor, so it is ready before a test builds HUD parts that
// read it. The aliases below give the same fixture three suite names.
class HudScene : public GameCoreTest {
 protected:
  HudScene() { Player::NewEnter(); }
  long Count(std::string_view text) const {
    // Compares whole lines, so a longer line that contains the text does not count.
    return std::count_if(lines.begin(), lines.end(), [&](const auto& l) { return l.text == text; });
  }
};

using GameplayPanelTest = HudScene;
using LiveBarTest = HudScene;
using MoneyBarTest = HudScene;
}  // namespace

TEST_F(GameplayPanelTest, ShowsTheLevelFollowsProgressAndFreezesFullAtTheFinish) {
  GameplayPanel* panel = nullptr;
  GameObject* ball = nullptr;
  GameStateManager* states = nullptr;
  world->Build([&] {
    states = &GameObject::Create("States").AddComponent<GameStateManager>();
    ball = &GameObject::Create("Ball");
    ball->SetTag("Player");
    GameObject& finish = GameObject::Create("Finish");
    finish.SetTag("Finish");
    // The ball starts at z 0 and the finish stands at 100, so the expected progress is the ball's
    // z divided by 100: 25 gives 0.25.
    finish.transform().SetPosition({0, 0, 100});
    GameObject::Create("Level").AddComponent<LevelManager>().level = 12;
    GameObject& hud = GameObject::Create("Gameplay");
    panel = &hud.AddComponent<GameplayPanel>();
    panel->levelText = &MakeLabel("Level", &hud.transform());
    panel->progress = &GameObject::Create("Progress", &hud.transform()).AddComponent<Slider>();
  });
  world->AdvanceFrame(kFrame);
  EXPECT_EQ(panel->levelText->text, "LEVEL 12");
  EXPECT_TRUE(panel->recordProgress);

  ball->transform().SetPosition({0, 0, 25});
  // Two frames pass before the bar is read, so a value that reaches the slider one frame late is
  // still accepted.
  world->AdvanceFrame(kFrame);
  world->AdvanceFrame(kFrame);
  EXPECT_NEAR(panel->progress->value(), 0.25f, 1e-4f);

  states->ChangeState(GameState::Pause);  // other states keep it recording
  ball->transform().SetPosition({0, 0, 40});
  world->AdvanceFrame(kFrame);
  world->AdvanceFrame(kFrame);
  EXPECT_NEAR(panel->progress->value(), 0.4f, 1e-4f);

  // The bar jumps to full inside the state change, with no frame run, although the ball is just at
  // 40.
  states->ChangeState(GameState::Finish);
  EXPECT_FALSE(panel->recordProgress);
  EXPECT_FLOAT_EQ(panel->progress->value(), 1.0f);
  // If the panel still recorded, this move would pull the bar back to 0.6.
  ball->transform().SetPosition({0, 0, 60});
  world->AdvanceFrame(kFrame);
  world->AdvanceFrame(kFrame);
  EXPECT_FLOAT_EQ(panel->progress->value(), 1.0f);
}

TEST_F(LiveBarTest, LifeCountersFollowLivesOnlyAndMoneyBarCoinsOnly) {
  LiveBar* bar = nullptr;
  LiveCounter* counter = nullptr;
  MoneyBar* money = nullptr;
  world->Build([&] {
    GameObject& hud = GameObject::Create("HUD");
    GameObject& lives = GameObject::Create("Lives", &hud.transform());
    GameObject& barObject = GameObject::Create("LiveBar", &lives.transform());
    bar = &barObject.AddComponent<LiveBar>();
    bar->amount = &MakeLabel("Amount", &barObject.transform());
    counter = &GameObject::Create("Counter", &hud.transform()).AddComponent<LiveCounter>();
    counter->counter = &MakeLabel("Text", &counter->transform());
    money = &GameObject::Create("Money", &hud.transform()).AddComponent<MoneyBar>();
    money->amount = &MakeLabel("Amount", &money->transform());
  });
  world->AdvanceFrame(kFrame);
  const int lives = Player::GetLifes();
  // The bar sits under HUD and Lives. Its path names HUD, not its direct parent, and the refresh
  // log line carries that name.
  EXPECT_EQ(bar->path, "HUD");
  EXPECT_TRUE(Logged("Live bar HUD refresh"));
  EXPECT_EQ(bar->amount->text, std::to_string(lives));
  EXPECT_EQ(counter->counter->text, "x" + std::to_string(lives));
  EXPECT_EQ(money->amount->text, std::to_string(Player::GetCoins()));

  // The first frame has already logged refreshes, so later checks compare with these starting
  // counts.
  const long barRefreshes = Count("Live bar HUD refresh");
  const long moneyRefreshes = Count("Money bar refresh");
  // A shield is neither a life nor a coin, so neither bar may refresh.
  Player::AddResource(Resource::Shield, 1);
  EXPECT_EQ(Count("Live bar HUD refresh"), barRefreshes);
  EXPECT_EQ(Count("Money bar refresh"), moneyRefreshes);

  Player::AddResource(Resource::Life, 2);
  // No frame runs after the change: the texts follow the player record's event at once.
  EXPECT_EQ(bar->amount->text, std::to_string(lives + 2));
  EXPECT_EQ(counter->counter->text, "x" + std::to_string(lives + 2));
  EXPECT_EQ(Count("Money bar refresh"), moneyRefreshes);

  Player::AddResource(Resource::Coin, 360);
  EXPECT_EQ(money->amount->text, std::to_string(Player::GetCoins()));
  // The one extra refresh comes from the two lives added above in a single call. The coins add
  // none.
  EXPECT_EQ(Count("Live bar HUD refresh"), barRefreshes + 1);
}

TEST_F(MoneyBarTest, ShownAgainAgainIsCurrentButLifeCounterWaitsForAChange) {
  MoneyBar* money = nullptr;
  LiveCounter* counter = nullptr;
  GameObject* panel = nullptr;
  world->Build([&] {
    panel = &GameObject::Create("Panel");
    money = &GameObject::Create("Money", &panel->transform()).AddComponent<MoneyBar>();
    money->amount = &MakeLabel("Amount", &money->transform());
    counter = &GameObject::Create("Counter", &panel->transform()).AddComponent<LiveCounter>();
    counter->counter = &MakeLabel("Text", &counter->transform());
  });
  world->AdvanceFrame(kFrame);
  const std::string livesShown = counter->counter->text;
  panel->SetActive(false);
  Player::AddResource(Resource::Coin, 50);
  Player::AddResource(Resource::Life, 1);
  // Proves that the hidden bar missed the change. Without this check, the match after showing the
  // panel would say nothing about a refresh on enabling.
  EXPECT_NE(money->amount->text, std::to_string(Player::GetCoins()));
  panel->SetActive(true);
  EXPECT_EQ(money->amount->text, std::to_string(Player::GetCoins()));
  // The life counter does not read the record when it is shown again, so it keeps the old number
  // until lives next change.
  EXPECT_EQ(counter->counter->text, livesShown);
}
