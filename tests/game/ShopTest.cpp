// The shop on a small screen scene: buy buttons follow the balance, refuse what it cannot pay, sell a skin
// once and boosters as often as the coins last; packs and the screen's visit report.
#include <gtest/gtest.h>

#include <vector>

#include "GameCoreTestSupport.h"
#include "UiFixtures.h"
#include "rewards/ShopBooster.h"
#include "rewards/ShopItem.h"
#include "rewards/ShopSkin.h"
#include "rewards/ShopUI.h"

namespace {

using gamecore_test::GameCoreTest;
using gamecore_test::kFrame;

// Each point both places a button and is where the tests click it, so moving a button here moves
// its clicks too.
constexpr Vec2 kSkinAt{300, 1000};
constexpr Vec2 kShieldAt{800, 1000};
constexpr Vec2 kMagnetAt{540, 400};

// Common scene for the suites below. Shop must be called first, as the component pointers are null
// until it has built the scene.
class ShopTest : public GameCoreTest {
 protected:
  // An open shop selling skin 2 for 300, 3 shields for 100 and 1 magnet for 50, with `coins` and the
  // `owned` skins.
  void Shop(int coins, const std::vector<int>& owned = {0}) {
    engine::InputFeed::SetScreenSize(540, 960);
    Player::NewEnter();
    Player::SetSkins(owned);
    // The balance is set before the scene exists, so the buttons take their first look from it.
    Player::stash[Resource::Coin] = coins;
    world->Build([&] {
      GameObject& canvas = uitest::MakeCanvas();
      GameObject& screen = GameObject::Create("Shop", &canvas.transform());
      screen.AddComponent<RectTransform>().Stretch();
      shop = &screen.AddComponent<ShopUI>();
      skin = &uitest::MakeButton("Skin", screen.transform(), kSkinAt).gameObject().AddComponent<ShopSkin>();
      skin->cost = 300;
      skin->skin = 2;
      shield = &uitest::MakeButton("Shield", screen.transform(), kShieldAt).gameObject().AddComponent<ShopBooster>();
      shield->cost = 100;
      shield->booster = Resource::Shield;
      shield->amount = 3;
      magnet = &uitest::MakeButton("Magnet", screen.transform(), kMagnetAt).gameObject().AddComponent<ShopBooster>();
      magnet->cost = 50;
      magnet->booster = Resource::Magnet;
      magnet->amount = 1;
    });
    // Screens start hidden; the player opens the shop.
    shop->Open();
    world->AdvanceFrame(kFrame);
    // Opening the shop leaves its own visit event and log lines behind. Both are dropped, so the
    // tests count only what they cause themselves.
    analytics.ClearHeld();
    lines.clear();
  }
  // OnResourceChange is static and outlives the test. Its handler, added under `this` by the
  // booster purchase test, must not stay behind to be called by a later one.
  ~ShopTest() override { Player::OnResourceChange.Remove(this); }

  static bool Usable(const ShopButton& b) { return b.button->interactable(); }
  // Picks the held events of one kind and keeps their order, which lets a test tell the sink from
  // the source by position.
  std::vector<Json> Events(EventKind kind) const {
    std::vector<Json> out;
    for (const AnalyticsEvent& e : analytics.Held())
      if (e.kind == kind) out.push_back(e.fields);
    return out;
  }

  ShopUI* shop = nullptr;
  ShopSkin* skin = nullptr;
  ShopBooster* shield = nullptr;
  ShopBooster* magnet = nullptr;
};

// Empty subclasses give the groups their own suite names while they share one fixture.
class ShopButtonTest : public ShopTest {};
class ShopSkinTest : public ShopTest {};
class ShopBoosterTest : public ShopTest {};
class ShopUITest : public ShopTest {};
class ShopItemTest : public ShopTest {};

TEST_F(ShopButtonTest, ButtonsAreUsableExactlyWhenTheCoinsCoverThePrice) {
  struct Case {
    int coins;
    bool skinUsable, shieldUsable, magnetUsable;
  };
  const Case cases[] = {
      {0, false, false, false},
      {49, false, false, false},
      {50, false, false, true},   // exactly the magnet's price
      {299, false, true, true},
      {300, true, true, true},    // exactly the skin's price
  };
  // One scene serves all the cases, so the buttons must change their look while the balance
  // climbs, not just when they are created.
  Shop(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coins);
    // Set one short and then topped up through AddCoins, so the balance arrives at the tested
    // value with a change the buttons hear of. For 50 that is 49 + 1; for 0 it starts at -1.
    Player::stash[Resource::Coin] = c.coins - 1;
    Player::AddCoins(1);  // every shown button follows the change
    EXPECT_EQ(Usable(*skin), c.skinUsable);
    EXPECT_EQ(Usable(*shield), c.shieldUsable);
    EXPECT_EQ(Usable(*magnet), c.magnetUsable);
  }
}

TEST_F(ShopSkinTest, BuyingASkinWithExactlyItsPriceOwnsAndWearsItAndLeavesEveryButtonUnusable) {
  Shop(300);
  ASSERT_TRUE(Usable(*skin));
  uitest::Click(*world, kSkinAt);

  EXPECT_EQ(Player::GetCoins(), 0);
  EXPECT_EQ(Player::GetSkins(), (std::vector<int>{0, 2}));
  EXPECT_EQ(Player::skin, 2) << "the bought skin is worn at once";
  EXPECT_TRUE(skin->isHave);
  EXPECT_FALSE(Usable(*skin));
  EXPECT_FALSE(Usable(*shield));
  EXPECT_FALSE(Usable(*magnet));
  EXPECT_TRUE(Logged("PlayerNewSkin"));
  // One skin sale reports two resource events in this order: 300 coins going out, then one skin
  // coming in.
  const std::vector<Json> resources = Events(EventKind::Resource);
  ASSERT_EQ(resources.size(), 2u);
  EXPECT_EQ(resources[0]["flow"], "sink");
  EXPECT_EQ(resources[0]["amount"], 300);
  EXPECT_EQ(resources[0]["itemType"], "Coin");
  EXPECT_EQ(resources[0]["itemId"], "shop");
  EXPECT_EQ(resources[1]["flow"], "source");
  EXPECT_EQ(resources[1]["amount"], 1);
  EXPECT_EQ(resources[1]["itemType"], "Skin");
  EXPECT_EQ(resources[1]["itemId"], "shop");
  // Read from the store with no Save call in the test, so the purchase itself has to write the new
  // balance.
  EXPECT_EQ(prefs.GetInt("coins"), 0) << "the purchase is saved";
}

TEST_F(ShopSkinTest, AnOwnedSkinIsNeitherUsableNorSoldAgainWhateverTheCoins) {
  Shop(1000, {0, 2});
  EXPECT_TRUE(skin->isHave);
  EXPECT_FALSE(Usable(*skin));
  EXPECT_TRUE(Usable(*shield));

  // Invoking onClick directly does not go through the pointer, so the disabled look cannot be what
  // stops the sale; the purchase has to check ownership itself.
  skin->button->onClick.Invoke();  // a press that slipped past the look
  EXPECT_EQ(Player::GetCoins(), 1000);
  EXPECT_TRUE(Events(EventKind::Resource).empty());
  EXPECT_EQ(Lines(Log::Level::Warning), (std::vector<std::string>{"Skin 2 is owned already: not sold again"}));
}

TEST_F(ShopBoosterTest, ABoosterPurchaseAddsTheChargesBeforeTakingTheCoinsAndReportsNothing) {
  Shop(250);
  std::vector<Resource> order;
  // Records which resource changes first. Shields before coins means that a handler woken by the
  // coins already sees the new charges.
  Player::OnResourceChange.Add(this, [&](Resource r) { order.push_back(r); });
  uitest::Click(*world, kShieldAt);

  EXPECT_EQ(order, (std::vector<Resource>{Resource::Shield, Resource::Coin}));
  EXPECT_EQ(Player::stash[Resource::Shield], 3);
  EXPECT_EQ(Player::GetCoins(), 150);
  EXPECT_TRUE(Usable(*shield)) << "a booster sells again while the coins last";
  EXPECT_TRUE(analytics.Held().empty());
  EXPECT_EQ(prefs.GetInt("shields"), 3);

  // The second purchase takes 150 down to 50: too little for another shield at 100, still enough
  // for the magnet at 50.
  uitest::Click(*world, kShieldAt);
  EXPECT_EQ(Player::stash[Resource::Shield], 6);
  EXPECT_EQ(Player::GetCoins(), 50);
  EXPECT_FALSE(Usable(*shield));
  EXPECT_TRUE(Usable(*magnet));
}

// The purchase must compare price and balance at the moment of the press. Of 150 coins the first
// press leaves 50, so the second is refused with a warning and changes nothing.
TEST_F(ShopButtonTest, TwoPressesInOneFrameBuyOnlyWhatTheBalancePays) {
  Shop(150);
  // Both presses land before any frame could refresh the buttons' looks.
  shield->button->onClick.Invoke();
  shield->button->onClick.Invoke();
  EXPECT_EQ(Player::stash[Resource::Shield], 3);
  EXPECT_EQ(Player::GetCoins(), 50);
  EXPECT_EQ(Lines(Log::Level::Warning), (std::vector<std::string>{"Not enough coins for Shield: 100 needed, 50 owned"}));

  Player::stash[Resource::Coin] = 300;
  skin->button->onClick.Invoke();
  skin->button->onClick.Invoke();
  EXPECT_EQ(Player::GetCoins(), 0) << "the skin is paid once";
  // Two events are the sink and the source of a single skin sale; a second sale would make four.
  // The shield bought earlier adds none, since boosters report nothing.
  EXPECT_EQ(Events(EventKind::Resource).size(), 2u);
}

TEST_F(ShopButtonTest, ANegativePriceIsNeverSold) {
  Shop(100);
  // A balance of 100 covers -50, so comparing the two is not enough to refuse it. Selling at this
  // price would raise the coins to 150.
  magnet->cost = -50;
  magnet->CheckUsability(Resource::Coin);
  EXPECT_FALSE(Usable(*magnet));
  magnet->button->onClick.Invoke();
  EXPECT_EQ(Player::GetCoins(), 100);
  // The player holds five magnets here before any purchase; a sale would make it six.
  EXPECT_EQ(Player::stash[Resource::Magnet], 5);
}

TEST_F(ShopButtonTest, AClosedShopsButtonsStopFollowingTheCoinsAndCatchUpAtTheNextChange) {
  Shop(0);
  shop->Close();
  Player::AddCoins(500);
  EXPECT_FALSE(Usable(*shield)) << "an inactive button does not listen";
  shop->Open();
  // The button is checked only after one more coin, because a change of the balance is what
  // refreshes it, not the opening.
  Player::AddCoins(1);
  EXPECT_TRUE(Usable(*shield));
}

TEST_F(ShopUITest, OpeningTheShopShowsItsButtonsAndReportsEveryVisit) {
  Shop(0);
  shop->Close();
  EXPECT_FALSE(skin->gameObject().activeSelf());
  shop->Open();
  // Opening a shop that is already open counts as another visit, hence two events. The one from
  // the fixture's own opening was cleared.
  shop->Open();
  EXPECT_TRUE(skin->gameObject().activeSelf());
  const std::vector<Json> design = Events(EventKind::Design);
  ASSERT_EQ(design.size(), 2u);
  EXPECT_EQ(design[0]["event"], "GoToShop");
  EXPECT_EQ(design[1]["event"], "GoToShop");
}

TEST_F(ShopItemTest, APackTakesNoteOnlyOfItsOwnPurchaseAndAOneTimePackLeavesTheShop) {
  Shop(0);
  ShopItem* once = nullptr;
  ShopItem* again = nullptr;
  // The packs are added to the open shop in a second Build, under the screen that the fixture
  // made.
  world->Build([&] {
    once = &GameObject::Create("Once", &shop->transform()).AddComponent<ShopItem>();
    once->pack = "starter";
    once->oneTime = true;
    again = &GameObject::Create("Again", &shop->transform()).AddComponent<ShopItem>();
    again->pack = "coins";
  });
  // Both packs may be told of the same purchase, so a pack compares the name with its own and
  // ignores a stranger's: no log line, and it stays visible.
  once->PurchasePack("coins");
  EXPECT_TRUE(once->gameObject().activeSelf());
  EXPECT_FALSE(Logged("Item starter is purchase"));

  once->PurchasePack("starter");
  again->PurchasePack("coins");
  // Only `oneTime` separates the two outcomes: both packs log their purchase, but just the
  // one-time pack hides itself.
  EXPECT_FALSE(once->gameObject().activeSelf());
  EXPECT_TRUE(again->gameObject().activeSelf());
  EXPECT_TRUE(Logged("Item starter is purchase"));
  EXPECT_TRUE(Logged("Item coins is purchase"));
  EXPECT_EQ(Player::GetCoins(), 0) << "a pack grants nothing here";
}

}  // namespace
