// The daily reward week on a small screen scene: the plates follow the day counter through the seven-day
// cycle, the take button pays the day's reward (two on day 7) and pays each play day once.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "GameCoreTestSupport.h"
#include "UiFixtures.h"
#include "platform/PlayerPrefs.h"
#include "rewards/DailyRewardPanel.h"
#include "rewards/DailyRewardUI.h"

namespace {

using gamecore_test::GameCoreTest;
using gamecore_test::kFrame;

// Places the take button and aims the clicks at it.
constexpr Vec2 kTakeAt{540, 300};
using Grant = std::pair<Resource, int>;

class DailyRewardTest : public GameCoreTest {
 protected:
  // The week screen, closed as the scene has it, with `days` play days begun; the plates start hidden.
  void Screen(int days, bool newDay) {
    engine::InputFeed::SetScreenSize(540, 960);
    Player::NewEnter();
    // The counter and the new-day flag are written after NewEnter, so the values chosen by the
    // test are the ones the screen starts with.
    PlayerPrefs::SetInt("days", days);
    Player::newDay = newDay;
    world->Build([&] {
      GameObject& canvas = uitest::MakeCanvas();
      GameObject& root = GameObject::Create("DailyReward", &canvas.transform());
      root.AddComponent<RectTransform>().Stretch();
      screen = &root.AddComponent<DailyRewardUI>();
      GameObject& week = GameObject::Create("Week", &root.transform());
      week.AddComponent<RectTransform>().Stretch();
      panel = &week.AddComponent<DailyRewardPanel>();
      // Eight entries for seven days: indexes 0 to 6 are days 1 to 7, and index 7 is the second
      // reward of day 7. The order matters, because the day picks its entry by position.
      panel->rewardList = {{Resource::Coin, 100},  {Resource::Life, 1},   {Resource::Shield, 2},
                           {Resource::Coin, 200},  {Resource::Magnet, 2}, {Resource::Coin, 300},
                           {Resource::Coin, 500},  {Resource::Life, 3}};
      for (int i = 0; i < 7; ++i) {
        GameObject& plateObj = GameObject::Create("Day" + std::to_string(i + 1), &week.transform());
        auto& plate = plateObj.AddComponent<DailyReward>();
        plate.active = &GameObject::Create("Active", &plateObj.transform());
        plate.taken = &GameObject::Create("Taken", &plateObj.transform());
        // Both marks start hidden, so a plate the panel never touches reads as '-' in Looks.
        plate.active->SetActive(false);
        plate.taken->SetActive(false);
        // Plates are added in day order: index 0 is day 1.
        panel->rewardPlates.push_back(&plate);
      }
      Button& take = uitest::MakeButton("Take", root.transform(), kTakeAt);
      take.onClick.Add(panel, &DailyRewardPanel::GetDailyReward);
      // Only the week and the button are switched off. The root with DailyRewardUI stays active,
      // so it can open the week by itself when a new day has begun.
      week.SetActive(false);
      take.gameObject().SetActive(false);
    });
    world->AdvanceFrame(kFrame);
    // Drops the events from building and starting the scene, so the tests count those of the
    // payout alone.
    analytics.ClearHeld();
  }
  // One letter per plate: A ready, T taken, - neither shown.
  std::string Looks() const {
    std::string out;
    // The active mark is asked first, so a plate with both marks on would read as 'A'.
    for (const Ref<DailyReward>& p : panel->rewardPlates)
      out += p->active->activeSelf() ? 'A' : p->taken->activeSelf() ? 'T' : '-';
    return out;
  }
  // Keeps the order in which the events were sent, which lets the grants be compared by index.
  std::vector<Json> Events(EventKind kind) const {
    std::vector<Json> out;
    for (const AnalyticsEvent& e : analytics.Held())
      if (e.kind == kind) out.push_back(e.fields);
    return out;
  }

  DailyRewardUI* screen = nullptr;
  DailyRewardPanel* panel = nullptr;
};

// The two empty classes give the panel tests and the screen tests their own group names on the
// same fixture.
class DailyRewardPanelTest : public DailyRewardTest {};
class DailyRewardUITest : public DailyRewardTest {};

TEST_F(DailyRewardPanelTest, TheWeekFollowsTheDayCounterAndTheTakeButtonPaysTheDay) {
  struct Case {
    int days;
    const char* looks;
    int cycleDay;
    std::vector<Grant> grants;
  };
  const Case cases[] = {
      {3, "TTA----", 3, {{Resource::Shield, 2}}},
      {7, "TTTTTTA", 7, {{Resource::Coin, 500}, {Resource::Life, 3}}},  // day 7 pays the extra entry too
      {8, "A------", 1, {{Resource::Coin, 100}}},                        // a new week; later plates untouched
      {-4, "TTA----", 3, {{Resource::Shield, 2}}},                       // a damaged counter still lands in the week
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.days);
    NewRun();
    lines.clear();
    Screen(c.days, true);
    ASSERT_TRUE(panel->gameObject().activeInHierarchy()) << "a new day opens the screen by itself";
    EXPECT_EQ(Looks(), c.looks);
    // The log has the remainder brought into 0 to 6. In C++ -4 % 7 is -4, so adding 7 and taking
    // the remainder again gives 3, the same as for day 3. Day 7 logs 0, while the analytics event
    // calls it 7.
    EXPECT_TRUE(Logged("Today reward " + std::to_string((c.days % 7 + 7) % 7)));
    // A copy of the whole stash, so resources that the day does not grant are checked for staying
    // the same too.
    const std::map<Resource, int> before = Player::stash;

    uitest::Click(*world, kTakeAt);

    // The payout uses up the new-day flag.
    EXPECT_FALSE(Player::newDay);
    const std::vector<Json> design = Events(EventKind::Design);
    ASSERT_EQ(design.size(), 1u);
    EXPECT_EQ(design[0]["event"], "DailyRewardGet");
    EXPECT_EQ(design[0]["fields"]["day"], c.cycleDay);
    const std::vector<Json> resources = Events(EventKind::Resource);
    // One resource event per grant: day 7 sends two, first 500 coins and then 3 lives.
    ASSERT_EQ(resources.size(), c.grants.size());
    std::map<Resource, int> expected = before;
    for (size_t i = 0; i < c.grants.size(); ++i) {
      const auto& [type, amount] = c.grants[i];
      expected[type] += amount;
      EXPECT_EQ(resources[i]["flow"], "source");
      EXPECT_EQ(resources[i]["itemType"], std::string(Name(type)));
      EXPECT_EQ(resources[i]["amount"], amount);
      EXPECT_EQ(resources[i]["itemId"], "dailyReward");
      EXPECT_TRUE(Logged("Player get " + std::string(Name(type)) + " " + std::to_string(amount)));
    }
    for (const auto& [type, amount] : expected) EXPECT_EQ(Player::stash[type], amount) << Name(type);
    EXPECT_EQ(Looks(), c.looks) << "taking the reward changes no plate";
  }
}

TEST_F(DailyRewardPanelTest, ADayPaysOnceHoweverOftenTheButtonIsPressed) {
  Screen(3, true);
  uitest::Click(*world, kTakeAt);
  ASSERT_EQ(Player::stash[Resource::Shield], 2);
  analytics.ClearHeld();
  lines.clear();

  // The button still reaches the panel after the payout, so the refusal comes from GetDailyReward
  // itself. One click and one direct call make the two warnings expected below.
  uitest::Click(*world, kTakeAt);
  panel->GetDailyReward();
  EXPECT_EQ(Player::stash[Resource::Shield], 2);
  EXPECT_TRUE(analytics.Held().empty());
  EXPECT_EQ(Lines(Log::Level::Warning),
            (std::vector<std::string>(2, "The daily reward of this day is taken already")));
  EXPECT_EQ(prefs.GetInt("shields"), 2) << "the one payout is saved";
}

TEST_F(DailyRewardUITest, WithoutANewDayTheScreenStaysClosedAndTodaysPlateShowsTaken) {
  // Day 0 has remainder 0, which is the seventh day. With no new day its reward counts as taken,
  // so the last plate shows 'T' where day 7 of a new day shows 'A'.
  Screen(0, false);
  EXPECT_FALSE(panel->gameObject().activeInHierarchy());
  // Nothing opens the week by itself here, so the test opens it and runs a frame before reading
  // the plates.
  screen->Open();
  world->AdvanceFrame(kFrame);
  EXPECT_EQ(Looks(), "TTTTTTT") << "day 0 stands for the seventh day";
  EXPECT_TRUE(Logged("Today reward 0"));

  const int coins = Player::GetCoins();
  uitest::Click(*world, kTakeAt);
  EXPECT_EQ(Player::GetCoins(), coins);
  EXPECT_TRUE(Events(EventKind::Design).empty());
}

TEST_F(DailyRewardPanelTest, AShortRewardTablePaysWhatItHasAndWarnsForTheRest) {
  Screen(7, true);
  // Cuts off index 7, the extra reward of day 7. The first reward must still be paid in full, with
  // a warning for the one that is gone.
  panel->rewardList.resize(7);
  panel->rewardList[6] = {Resource::Coin, 500};
  const int coins = Player::GetCoins();
  panel->GetDailyReward();
  EXPECT_EQ(Player::GetCoins(), coins + 500);
  // The number in the message is the index counted from 0, so entry 7 is the eighth one.
  EXPECT_TRUE(Logged("The daily reward table has no entry 7: nothing granted for it"));
}

}  // namespace
