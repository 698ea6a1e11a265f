// The screens at the end of a run: the win panel with its bonus wheel and coin blast, the lose panel, and the
// chest of every fifth level.

#include <cmath>
#include <string>

#include "content/screens/CanvasPoint.h"
#include "content/screens/Catalogues.h"
#include "content/screens/CountUpLabel.h"
#include "content/screens/Screens.h"
#include "content/screens/UiKit.h"
#include "platform/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "profile/BoosterKinds.h"
#include "rewards/ChestItem.h"
#include "rewards/ChestReward.h"
#include "rewards/ChestUI.h"
#include "rewards/CoinToBar.h"
#include "rewards/LosePanel.h"
#include "rewards/RotateBackFX.h"
#include "rewards/WinPanel.h"
#include "rewards/WinRoulette.h"
#include "rewards/WinStars.h"
#include "ui/ConfettiShower.h"
#include "ui/LevelEndUI.h"
#include "ui/MoneyBar.h"

namespace content::screens {
using namespace uikit;

namespace {

constexpr int kBlastCoins = 12;
constexpr int kWinConfetti = 60, kChestConfetti = 40;
constexpr float kWheelRadius = 230;
// The wheel's middle, from the panel's (the screen's) middle.
constexpr Vec2 kRouletteAt{0, 120};

// The wheel with one label per slot; turning the wheel by a slot's angle brings that slot under the pointer.
WinRoulette& BuildRoulette(Transform& parent) {
  GameObject& root = Node("Roulette", parent, kCentre, {620, 620}, kRouletteAt);
  auto& roulette = root.AddComponent<WinRoulette>();
  roulette.slots = catalogues::RouletteSlots();
  Image& glow = Picture("Glow", root.transform(), kCentre, {640, 640}, {}, sprite::kGlow, colors::kGold);
  glow.gameObject().AddComponent<RotateBackFX>();
  Image& wheel = Picture("Wheel", root.transform(), kCentre, {560, 560}, {}, sprite::kCircle, colors::kPlate);
  roulette.wheel = wheel.rectTransform();
  for (size_t i = 0; i < roulette.slots.size(); ++i) {
    const WinRoulette::Slot& slot = roulette.slots[i];
    const float rad = slot.angle * 3.14159265f / 180.0f;
    const Vec2 at{kWheelRadius * 0.72f * std::sin(rad), kWheelRadius * 0.72f * std::cos(rad)};
    const Color color = i % 2 == 0 ? colors::kOrange : colors::kGreen;
    Image& plate =
        Picture("Slot" + std::to_string(i), wheel.transform(), kCentre, {150, 110}, at, sprite::kPill, color);
    plate.rectTransform()->SetRotationZ(-slot.angle);
    // Drawn under the slot's figure: the plate turns gold and glows.
    Image& lit = Picture("Lit", plate.transform(), kCentre, {250, 210}, {}, sprite::kGlow, colors::kGold);
    Picture("Plate", lit.transform(), kCentre, {150, 110}, {}, sprite::kPill, colors::kGold);
    lit.gameObject().SetActive(false);
    roulette.slotLights.emplace_back(&lit.gameObject());
    Text("Text", plate.transform(), kCentre, {150, 110}, {}, Text::Format("x{0}", slot.number), 60, true,
         colors::kDark);
  }
  Picture("Pointer", root.transform(), kTop, {90, 90}, {0, 0}, sprite::kArrowDown, colors::kRed);
  return roulette;
}

// The goals this win earned, a star each, between the wheel and its button, with the run's time beside them.
void BuildWinStars(Transform& panel) {
  GameObject& row = Node("Stars", panel, kCentre, {900, 90}, {0, -235});
  auto& stars = row.AddComponent<WinStars>();
  for (size_t i = 0; i < stars.stars.size(); ++i)
    stars.stars[i] = &Picture("Star" + std::to_string(i), row.transform(), kCentre, {84, 84},
                              {-360 + 92 * static_cast<float>(i), 0}, sprite::kStar, stars.missed);
  stars.timeText = &Text("Time", row.transform(), kCentre, {540, 70}, {170, 0}, "", 38, true);
  stars.timeText->alignment = TextAnchor::MiddleLeft;
}

void BuildWinPanel(GameObject& panelObject, const std::string& nextName) {
  Transform& t = panelObject.transform();
  auto& panel = panelObject.AddComponent<WinPanel>();
  constexpr Vec2 kPanel{980, 1500};
  GameObject& frame = ScreenFrame(t, kPanel, "WELL DONE!");
  Transform& f = frame.transform();
  // A ribbon across the panel's top edge, above the title, never over it.
  Image& best = Picture("NewBest", f, kTop, {440, 80}, {0, -5}, sprite::kPill, colors::kGold);
  Text("Text", best.transform(), kCentre, {420, 70}, {}, "NEW BEST!", 50, true, colors::kDark);
  panel.newBest = &best.gameObject();
  best.gameObject().SetActive(false);

  // The bank the payout flies into, counting the coins up as they land.
  GameObject& counter = CoinCounter(t, kTopRight, {-190, -90});
  counter.GetComponent<MoneyBar>()->countUpSeconds = 0.45f;

  // The payout's true figure, as the panel writes it, stays hidden; the one on show counts up to it and is
  // drawn over the coin blast so flying coins never hide a digit.
  constexpr Vec2 kReward{0, -260};
  GameObject& reward = Node("Reward", f, kTop, {600, 140}, kReward);
  Image& icon = Coin("Icon", reward.transform(), {0, 0.5f}, 120, {90, 0});
  panel.coinRewardText = &Text("Amount", reward.transform(), kCentre, {420, 140}, {60, 0}, "+0", 96, true);
  panel.coinRewardText->gameObject().SetActive(false);

  panel.roulette = &BuildRoulette(f);
  BuildWinStars(t);
  // Over the panel, under its buttons: a press still finds them through the falling paper.
  panel.confetti = &Confetti("Confetti", t, kWinConfetti);
  panel.adReward = &MakeButton("BonusButton", t, kCentre, {700, 190}, {0, -380}, "BONUS SPIN", colors::kOrange,
                               sprite::kGift);
  panel.nextLevel = &MakeButton("NextButton", t, kCentre, {560, 160}, {0, -600}, "NEXT", colors::kGreen,
                                sprite::kPlay);
  if (!nextName.empty())
    Text("NextName", t, kCentre, {900, 80}, {0, -720}, "Next: " + nextName, 48, true);
  // A Daily Run has no next level: its first finish of the day says what it paid in the same place.
  else
    panel.dailyBonus = &Text("DailyBonus", t, kCentre, {900, 80}, {0, -720}, "", 44, true, colors::kGold);

  // The blast bursts from the coin beside the figure and flies to the coin counter.
  panel.coinSpawnPoint = &icon.gameObject();
  panel.coinEndPoint = &counter;
  icon.gameObject().AddComponent<CanvasPoint>();
  counter.AddComponent<CanvasPoint>();
  GameObject& blast = Fill("CoinBlast", t);
  for (int i = 0; i < kBlastCoins; ++i) {
    Image& coin = Coin("Coin" + std::to_string(i), blast.transform(), kBottomLeft, 70, {});
    coin.gameObject().AddComponent<CanvasPoint>().mode = CanvasPoint::Mode::Follower;
    panel.smallCoins.emplace_back(&coin.gameObject().AddComponent<CoinToBar>());
    coin.gameObject().SetActive(false);
  }
  // The bonus's multiplier bursts over the wheel's middle, clear of the figure and the buttons.
  panel.multiplierBurst =
      &Text("MultiplierBurst", t, kCentre, {400, 200}, kRouletteAt, "x1", 170, true, colors::kGold);
  Label& figure = Text("RewardFigure", t, kCentre, {420, 140}, {60, kPanel.y / 2 + kReward.y}, "+0", 96, true,
                       colors::kGold);
  figure.gameObject().AddComponent<CountUpLabel>().source = panel.coinRewardText;
}

void BuildLosePanel(GameObject& panelObject) {
  Transform& t = panelObject.transform();
  auto& panel = panelObject.AddComponent<LosePanel>();
  panel.lifeCost = catalogues::kLifeCost;
  GameObject& frame = ScreenFrame(t, {980, 1400}, "OUT OF LIVES");
  Picture("Heart", frame.transform(), kTop, {260, 260}, {0, -340}, sprite::kHeart, colors::kRed);
  // The panel words it as it opens, by the checkpoints taken.
  panel.hintText = &Text("Hint", frame.transform(), kTop, {880, 100}, {0, -540}, "", 46);

  Button& buy = MakeButton("BuyLifeButton", t, kCentre, {700, 180}, {0, -40},
                           "1 LIFE  " + std::to_string(panel.lifeCost), colors::kGreen, sprite::kCoin);
  panel.buyLife = &buy;
  Ref<LosePanel> ref = &panel;
  Button& free = MakeButton("FreeLifeButton", t, kCentre, {700, 180}, {0, -250}, "FREE LIFE", colors::kOrange,
                            sprite::kGift);
  OnClick(free, [ref] { if (ref) ref->FreeLife(); });
  panel.freeLife = &free.gameObject();
  panel.freeLifeGone =
      &Text("FreeLifeGone", t, kCentre, {700, 120}, {0, -250}, "Free life used in this run", 44, true).gameObject();
  panel.freeLifeGone->SetActive(false);
  Button& restart = MakeButton("RestartButton", t, kCentre, {330, 160}, {-185, -480}, "RESTART", colors::kBlue);
  OnClick(restart, [ref] { if (ref) ref->Restart(); });
  Button& exit = MakeButton("ExitButton", t, kCentre, {330, 160}, {185, -480}, "MENU", colors::kRed);
  OnClick(exit, [ref] { if (ref) ref->Exit(); });
}

// A chest prize: `resource`'s amount, or a new ball when `skin`.
ChestItem& ChestItemView(Transform& parent, const char* name, Resource resource, bool skin, const char* icon) {
  GameObject& item = Node(name, parent, kCentre, {420, 420}, {});
  auto& chestItem = item.AddComponent<ChestItem>();
  chestItem.resource = resource;
  chestItem.skin = skin;
  if (!skin && resource == Resource::Coin) Coin("Icon", item.transform(), kCentre, 300, {0, 40});
  else Picture("Icon", item.transform(), kCentre, {300, 300}, {0, 40}, icon, Color::White());
  chestItem.amountText = &Text("Amount", item.transform(), kBottom, {420, 110}, {0, 40}, "", 80, true, colors::kGold);
  return chestItem;
}

}  // namespace

void BuildLevelEnd(Transform& parent, const LevelUiOptions& options) {
  GameObject& screen = Fill("LevelEnd", parent);
  auto& ui = screen.AddComponent<LevelEndUI>();
  ui.lastLevel = options.lastLevel;
  GameObject& win = Fill("WinPanel", screen.transform());
  GameObject& lose = Fill("LosePanel", screen.transform());
  BuildWinPanel(win, options.nextName);
  BuildLosePanel(lose);
  ui.winPanel = &win;
  ui.losePanel = &lose;
}

void BuildChest(Transform& parent) {
  GameObject& screen = Fill("Chest", parent);
  Transform& t = screen.transform();
  auto& ui = screen.AddComponent<ChestUI>();
  GameObject& frame = ScreenFrame(t, {980, 1400}, "CHEST!");

  GameObject& rewardObj = Node("Reward", frame.transform(), kCentre, {600, 600}, {0, 60});
  auto& reward = rewardObj.AddComponent<ChestReward>();
  Image& glow = Picture("Glow", rewardObj.transform(), kCentre, {600, 600}, {}, sprite::kGlow, colors::kGold);
  glow.gameObject().AddComponent<RotateBackFX>();
  reward.rotateFX = &glow.gameObject();
  Transform& items = rewardObj.transform();
  reward.items.emplace_back(&ChestItemView(items, "Coins", Resource::Coin, false, sprite::kCoin));
  for (const BoosterKind* kind : OwnedBoosters())
    if (kind->owned->chest.weight > 0)
      reward.items.emplace_back(&ChestItemView(items, kind->name, kind->owned->resource, false, kind->icon));
  reward.items.emplace_back(&ChestItemView(items, "Skin", Resource::Coin, true, sprite::kGift));
  ui.chestReward = &reward;
  reward.burst = &Confetti("Confetti", t, kChestConfetti);
  reward.burst->origin = rewardObj.GetComponent<RectTransform>();

  Ref<ChestUI> ref = &ui;
  Ref<ChestReward> rewardRef = &reward;
  Button& chest = MakeButton("ChestButton", t, kCentre, {420, 420}, {0, 60}, "", colors::kOrange, sprite::kChest);
  OnClick(chest, [ref, chestObj = Ref<GameObject>(&chest.gameObject())] {
    if (chestObj) chestObj->SetActive(false);
    if (ref) ref->OpenChest();
  });
  GameObject& prompt = Node("TextToOpen", t, kCentre, {900, 120}, {0, -300});
  Text("Text", prompt.transform(), kCentre, {900, 120}, {}, "Tap the chest to open it!", 56, true);
  ui.textToOpen = &prompt;

  Button& get = MakeButton("GetButton", t, kCentre, {560, 180}, {0, -480}, "TAKE", colors::kGreen, sprite::kCheck);
  OnClick(get, [ref, rewardRef] {
    if (rewardRef) rewardRef->GetReward();
    if (ref) ref->Close();
  });
  ui.getButton = &get.gameObject();
}

}  // namespace content::screens
