// The always-there layers: the joystick, the main menu and the gameplay HUD (the profile has a file of its own).

#include <functional>
#include <iterator>
#include <string>
#include <string_view>

#include "boosters/BoosterButton.h"
#include "boosters/BoosterSize.h"
#include "boosters/BoostersUI.h"
#include "content/screens/CanvasPoint.h"
#include "content/screens/PlayFeedbackUi.h"
#include "content/screens/SafeFrame.h"
#include "content/screens/Screens.h"
#include "content/screens/UiKit.h"
#include "level/HopButton.h"
#include "level/InputCanvas.h"
#include "platform/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Joystick.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Slider.h"
#include "profile/BoosterKinds.h"
#include "rewards/ChestProgress.h"
#include "rewards/DailyRewardPanel.h"
#include "rewards/DailyTasksUI.h"
#include "rewards/RunKeeper.h"
#include "rewards/ShopUI.h"
#include "ui/DailyRunPanel.h"
#include "ui/DeviceFeedback.h"
#include "ui/GameUI.h"
#include "ui/HandedLayout.h"
#include "ui/LevelGoals.h"
#include "ui/LevelMap.h"
#include "ui/GameplayPanel.h"
#include "ui/GhostSplitLabel.h"
#include "ui/LiveBar.h"
#include "ui/LiveCounter.h"
#include "ui/MenuPanel.h"
#include "ui/MoneyBar.h"
#include "ui/PauseMenu.h"
#include "ui/PopUpsUI.h"
#include "ui/QuestMark.h"

namespace content::screens {
using namespace uikit;

namespace {

// The three goals of the level about to be played, each with its star, under the level's number.
void BuildGoals(Transform& menu, const LevelUiOptions& options) {
  GameObject& goals = Node("Goals", menu, kTop, {1040, 90}, {0, -800});
  Landscape(goals, kTop, {0, -492});
  auto& shown = goals.AddComponent<LevelGoals>();
  shown.level = options.level;
  const std::string captions[] = {"Finish", "No ball lost",
                                  options.par > 0 ? "Under " + std::to_string(options.par) + " s" : "Finish fast"};
  for (size_t i = 0; i < std::size(captions); ++i) {
    const float x = -340 + 340 * static_cast<float>(i);
    shown.stars[i] = &Picture("Star" + std::to_string(i), goals.transform(), kCentre, {64, 64}, {x - 128, 0},
                              sprite::kStar, shown.missed);
    Label& caption = Text("Goal" + std::to_string(i), goals.transform(), kCentre, {276, 80}, {x + 52, 0}, captions[i],
                          36, true);
    caption.alignment = TextAnchor::MiddleLeft;
  }
}

void BuildMenu(GameObject& menu, GameUI& gameUi, const Overlays& overlays, const LevelUiOptions& options) {
  const int level = options.level;
  menu.AddComponent<MenuPanel>();
  Transform& t = menu.transform();
  GameObject& bank = CoinCounter(t, kTopLeft, {190, -90});
  if (overlays.dailyReward) {
    // The daily reward's coins land here, and the figure counts up as they do.
    bank.AddComponent<CanvasPoint>();
    bank.GetComponent<MoneyBar>()->countUpSeconds = 1;
    overlays.dailyReward->coinCounter = &bank;
  }

  Button& lives = MakeButton("LivesButton", t, kTopRight, {300, kMinTouch}, {-190, -90}, "", colors::kRed);
  auto& liveBar = lives.gameObject().AddComponent<LiveBar>();
  liveBar.icon = &Picture("Icon", lives.transform(), {0, 0.5f}, {90, 90}, {55, 0}, sprite::kHeart, Color::White())
                      .gameObject();
  liveBar.amount = &Text("Amount", lives.transform(), kCentre, {120, 100}, {10, 0}, "0", 52, true);
  Picture("Plus", lives.transform(), {1, 0.5f}, {60, 60}, {-50, 0}, sprite::kArrowUp, colors::kGold);
  Ref<PopUpsUI> popUps = overlays.popUps;
  OnClick(lives, [popUps] { if (popUps) popUps->ShowGetLives(); });

  // Portrait stacks title, level, chest and PLAY down the middle; landscape keeps them there, closer
  // together, and moves the four round buttons to the sides.
  Landscape(Text("Title", t, kTop, {1000, 220}, {0, -420}, "ROLLWAY", 150, true, colors::kGold).gameObject(), kTop,
            {0, -150});
  Landscape(Text("Subtitle", t, kTop, {1000, 90}, {0, -560}, "Roll. Hop. Don't fall.", 52).gameObject(), kTop,
            {0, -300});
  Landscape(Text("NextLevel", t, kTop, {700, 100}, {0, -690}, "LEVEL " + std::to_string(level), 72, true)
                .gameObject(),
            kTop, {0, -395});

  BuildGoals(t, options);

  GameObject& chest = Node("ChestProgress", t, kCentre, {640, 150}, {0, -20});
  Picture("Icon", chest.transform(), {0, 0.5f}, {130, 130}, {65, 0}, sprite::kChest, Color::White());
  auto& progress = chest.AddComponent<ChestProgress>();
  progress.progressBar = &ProgressBar("Bar", chest.transform(), {0, 0.5f}, {360, 44}, {330, 0}, 1);
  progress.progressText = &Text("Text", chest.transform(), {1, 0.5f}, {120, 80}, {-40, 0}, "0/5", 44, true);
  Landscape(chest, kCentre, {0, -80});

  Button& play = MakeButton("PlayButton", t, kBottom, {640, 220}, {0, 620}, "PLAY", colors::kGreen, sprite::kPlay);
  Landscape(play.gameObject(), kBottom, {0, 230});
  Ref<GameUI> ui = &gameUi;
  OnClick(play, [ui] { if (ui) ui->StartGame(); });

  // Between the chest and PLAY; landscape, which has no room there, puts it in the top left corner under the
  // coins, clear of the title.
  Button& daily = MakeButton("DailyRunButton", t, kBottom, {420, kMinTouch}, {0, 797}, "DAILY RUN", colors::kOrange,
                             sprite::kStar);
  Landscape(daily.gameObject(), kTopLeft, {250, -255});
  Ref<DailyRunPanel> dailyPanel = overlays.daily;
  OnClick(daily, [dailyPanel] { if (dailyPanel) dailyPanel->Open(); });

  Ref<ShopUI> shop = overlays.shop;
  Ref<DailyTasksUI> quests = overlays.quests;
  Ref<ScreenUI> settings = overlays.settings;
  Ref<LevelMap> levels = overlays.levels;
  struct Entry {
    const char* name;
    const char* icon;
    const char* caption;
    Color color;
    std::function<void()> action;
  };
  const Entry entries[] = {
      {"LevelsButton", sprite::kStar, "Levels", colors::kGreen, [levels] { if (levels) levels->Open(); }},
      {"ProfileButton", sprite::kPerson, "Profile", colors::kPurple, [ui] { if (ui) ui->OpenProfile(); }},
      {"ShopButton", sprite::kCoin, "Shop", colors::kOrange, [shop] { if (shop) shop->Open(); }},
      {"QuestsButton", sprite::kCheck, "Quests", colors::kBlue, [quests] { if (quests) quests->Open(); }},
      {"SettingsButton", sprite::kGear, "Settings", colors::kPlate, [settings] { if (settings) settings->Open(); }},
  };
  for (size_t i = 0; i < std::size(entries); ++i) {
    const float x = -432 + 216 * static_cast<float>(i);
    Button& b = IconButton(entries[i].name, t, kBottom, 190, {x, 330}, entries[i].icon, entries[i].color);
    Label& caption =
        Text(std::string(entries[i].name) + "Caption", t, kBottom, {210, 70}, {x, 190}, entries[i].caption, 40, true);
    if (i == 0) {
      // Landscape: the map beside PLAY, the way into play it offers too.
      Landscape(b.gameObject(), kBottom, {470, 250});
      Landscape(caption.gameObject(), kBottom, {470, 110});
    } else {
      // Landscape: two on the left edge, two on the right, each caption under its button.
      const bool right = i >= 3;
      const Vec2 side{right ? 1.0f : 0.0f, 0.5f};
      const float sideX = right ? -220.0f : 220.0f, y = i % 2 == 1 ? 80.0f : -220.0f;
      Landscape(b.gameObject(), side, {sideX, y});
      Landscape(caption.gameObject(), side, {sideX, y - 140});
    }
    OnClick(b, entries[i].action);
    if (std::string_view(entries[i].name) == "QuestsButton") {
      auto& mark = b.gameObject().AddComponent<QuestMark>();
      mark.mark = &Picture("Mark", b.transform(), kTopRight, {64, 64}, {-28, -28}, sprite::kCircle, colors::kRed)
                       .gameObject();
    }
  }
}

// A run a game ended from outside left behind, offered over the menu: go on from its checkpoint, or start the
// level over. The keeper that offers it sits on the interface's root, as it also keeps the run during play.
void BuildContinueRun(GameObject& menu, GameObject& canvasRoot, GameUI& gameUi) {
  auto& keeper = canvasRoot.AddComponent<RunKeeper>();
  GameObject& prompt = Fill("ContinueRun", menu.transform());
  GameObject& panel = ScreenFrame(prompt.transform(), {920, 760}, "CONTINUE?");
  keeper.message = &Text("Message", panel.transform(), kTop, {820, 240}, {0, -330}, "", 48);
  keeper.prompt = &prompt;
  Ref<RunKeeper> run = &keeper;
  Ref<GameUI> ui = &gameUi;
  OnClick(MakeButton("ContinueButton", prompt.transform(), kCentre, {380, 150}, {-205, -200}, "CONTINUE",
                     colors::kGreen),
          [run, ui] {
            if (run) run->Continue();
            if (ui) ui->StartGame();
          });
  OnClick(MakeButton("StartOverButton", prompt.transform(), kCentre, {380, 150}, {205, -200}, "START OVER",
                     colors::kRed),
          [run, ui] {
            if (run) run->StartOver();
            if (ui) ui->StartGame();
          });
  prompt.SetActive(false);
}

// An owned booster's HUD button in its lower corner, under the ball and clear of the track ahead: its charge
// count, a note on where charges come from while it has none, and the ring that drains while its effect runs. A
// second button on the same side stands above the first, clear of the first level's hints between the corners;
// on the right the hop button has that place, so it goes one higher.
BoosterButton& BoosterSlot(Transform& parent, const BoosterKind& kind, int aboveOthers) {
  const bool right = kind.owned->side == HudSide::Right;
  const int place = aboveOthers + (right && aboveOthers > 0 ? 1 : 0);
  Button& button = IconButton(std::string(kind.name) + "Button", parent, right ? kBottomRight : kBottomLeft, 180,
                              {right ? -150.0f : 150.0f, 170.0f + 300.0f * static_cast<float>(place)}, kind.icon,
                              kind.owned->buttonColour);
  Transform& t = button.transform();
  auto& booster = button.gameObject().AddComponent<BoosterButton>();
  booster.type = kind.type;
  Image& ring = Picture("Glow", t, kCentre, {236, 236}, {}, sprite::kRing, colors::kGold);
  ring.type = Image::Type::Filled;
  ring.fillMethod = Image::FillMethod::Radial360;
  booster.glow = &ring.gameObject();
  booster.filler = &ring;
  Image& badge = Picture("Badge", t, kTopRight, {110, 76}, {-20, -10}, sprite::kPill, colors::kGreen);
  booster.countBadge = &badge.gameObject();
  booster.counterText = &Text("Count", badge.transform(), kCentre, {110, 76}, {}, "0", 44, true);
  // On two lines, so it is no wider than the button and clear of the first level's hints beside it.
  Image& hint = Picture("EmptyHint", t, kCentre, {210, 104}, {0, 150}, sprite::kPanel, colors::kDim);
  Text("Text", hint.transform(), kCentre, {190, 96}, {}, "GET IN SHOP", kMinFont, true, colors::kGold);
  booster.emptyHint = &hint.gameObject();
  return booster;
}

void BuildGameplay(GameObject& gameplay, const Overlays& overlays, const LevelUiOptions& options) {
  Transform& t = gameplay.transform();
  auto& panel = gameplay.AddComponent<GameplayPanel>();
  panel.levelText = &Text("Level", t, kTop, {600, 100}, {0, -90}, "LEVEL " + std::to_string(options.level), 64, true);
  panel.progress = &ProgressBar("Progress", t, kTop, {640, 40}, {0, -185}, 1);
  auto& split = gameplay.AddComponent<GhostSplitLabel>();
  split.label = &Text("GhostSplit", t, kTop, {400, 80}, {0, -250}, "", 56, true);

  Image& lives = Picture("Lives", t, kTopLeft, {220, 100}, {140, -280}, sprite::kPill, colors::kDim);
  Picture("Icon", lives.transform(), {0, 0.5f}, {80, 80}, {50, 0}, sprite::kHeart, Color::White());
  auto& counter = lives.gameObject().AddComponent<LiveCounter>();
  counter.counter = &Text("Count", lives.transform(), kCentre, {120, 90}, {35, 0}, "x3", 48, true);
  panel.ballHealth = counter.counter;
  // The bank, top right; the row under it is kept for the run's own coins.
  GameObject& bank = CoinCounter(t, kTopRight, {-190, -280});

  Button& pause = IconButton("PauseButton", t, kTopLeft, 140, {100, -100}, sprite::kPause, colors::kPlate);
  Ref<PauseMenu> pauseMenu = overlays.pause;
  OnClick(pause, [pauseMenu] { if (pauseMenu) pauseMenu->Open(); });

  auto& boosters = gameplay.AddComponent<BoostersUI>();
  int onSide[2] = {};
  for (const BoosterKind* kind : OwnedBoosters())
    boosters.buttons.emplace_back(&BoosterSlot(t, *kind, onSide[static_cast<int>(kind->owned->side)]++));
  // Above the magnet, in reach of the right thumb, for screens with no Space key.
  Button& hop = IconButton("HopButton", t, kBottomRight, 160, {-150, 470}, sprite::kArrowUp, colors::kGreen);
  hop.gameObject().AddComponent<HopButton>();
  // A left-handed player's thumb buttons are on the left, the magnet's under the hop still.
  auto& hand = gameplay.AddComponent<HandedLayout>();
  hand.mirrored.emplace_back(hop.gameObject().GetComponent<RectTransform>());
  for (const Ref<BoosterButton>& b : boosters.buttons)
    hand.mirrored.emplace_back(b->gameObject().GetComponent<RectTransform>());

  GameObject& size = Node("SizeIndicator", t, kTopLeft, {160, 160}, {130, -440});
  auto& indicator = size.AddComponent<BoosterSize>();
  Image& sizeGlow = Picture("Glow", size.transform(), kCentre, {160, 160}, {}, sprite::kGlow, colors::kGreen);
  sizeGlow.type = Image::Type::Filled;
  indicator.glow = &sizeGlow.gameObject();
  indicator.filler = &sizeGlow;
  indicator.iconBig = &Picture("Big", size.transform(), kCentre, {120, 120}, {}, sprite::kArrowUp, Color::White())
                          .gameObject();
  indicator.iconSmall = &Picture("Small", size.transform(), kCentre, {120, 120}, {}, sprite::kArrowDown,
                                 Color::White()).gameObject();
  indicator.iconBig->SetActive(false);
  indicator.iconSmall->SetActive(false);
  boosters.boosterSize = &indicator;
  BuildPlayFeedback(t, options, bank);
}

}  // namespace

void BuildInput(GameObject& canvasRoot) {
  auto& input = canvasRoot.AddComponent<InputCanvas>();
  GameObject& panel = Fill("Input", canvasRoot.transform());
  input.inputPanel = &panel;
  // The lower part of the screen steers; the HUD's buttons lie on a layer above it.
  GameObject& area = GameObject::Create("Joystick", &panel.transform());
  auto& rt = area.AddComponent<RectTransform>();
  rt.anchorMin = {0, 0};
  rt.anchorMax = {1, 0.62f};
  rt.sizeDelta = {0, 0};
  area.AddComponent<Image>().color = Color::Clear();
  auto& joystick = area.AddComponent<Joystick>();
  Image& base = Picture("Base", area.transform(), {0, 0}, {260, 260}, {}, sprite::kCircle, {1, 1, 1, 0.35f});
  Image& knob = Picture("Handle", base.transform(), kCentre, {110, 110}, {}, sprite::kCircle, Color::White());
  // The input panel keeps the base and the knob themselves see-through; what the player sees while holding
  // is drawn by their children, which come and go with the base.
  // The ring fills the base, whatever size the player gives it.
  Image& ring = Fill("Ring", base.transform()).AddComponent<Image>();
  ring.sprite = sprite::kRing;
  ring.color = {1, 1, 1, 0.75f};
  ring.preserveAspect = true;
  ring.raycastTarget = false;
  Picture("Knob", knob.transform(), kCentre, {110, 110}, {}, sprite::kCircle, {1, 1, 1, 0.85f});
  joystick.background = base.rectTransform();
  joystick.handle = knob.rectTransform();
  joystick.deadZone = 0.05f;
  input.joystick = &joystick;
  input.visual = {&base, &knob};
  panel.SetActive(false);
}

GameUI& BuildGameUi(GameObject& canvasRoot, const Overlays& overlays, const LevelUiOptions& options) {
  auto& gameUi = canvasRoot.AddComponent<GameUI>();
  canvasRoot.AddComponent<DeviceFeedback>();
  Transform& t = canvasRoot.transform();
  GameObject& menu = Fill("Menu", t);
  GameObject& profile = Fill("Profile", t);
  GameObject& gameplay = Fill("Gameplay", t);
  for (GameObject* panel : {&menu, &profile, &gameplay}) panel->AddComponent<SafeFrame>();
  gameUi.panels = {&menu, &profile, &gameplay};
  BuildMenu(menu, gameUi, overlays, options);
  BuildContinueRun(menu, canvasRoot, gameUi);
  BuildProfile(profile, gameUi, options.lastLevel);
  BuildGameplay(gameplay, overlays, options);
  profile.SetActive(false);
  gameplay.SetActive(false);
  return gameUi;
}

GameObject& CoinCounter(Transform& parent, Vec2 anchor, Vec2 offset) {
  Image& plate = Picture("Coins", parent, anchor, {300, 110}, offset, sprite::kPill, colors::kDim);
  Transform& t = plate.transform();
  auto& bar = plate.gameObject().AddComponent<MoneyBar>();
  bar.icon = &Coin("Icon", t, {0, 0.5f}, 90, {55, 0}).gameObject();
  bar.amount = &Text("Amount", t, kCentre, {180, 100}, {40, 0}, "0", 52, true);
  return plate.gameObject();
}

GameObject& ScreenFrame(Transform& screen, Vec2 panelSize, const char* title, Vec2 landscapeSize) {
  // Room for the panel and a margin round it; a landscape screen shows the whole of it a little smaller.
  auto& frame = screen.gameObject().AddComponent<SafeFrame>();
  frame.design = panelSize + Vec2{80, 80};
  Backdrop(screen);
  Image& panel = Picture("Panel", screen, kCentre, panelSize, {}, sprite::kPanel, colors::kPanel, true);
  if (landscapeSize.x > 0) {
    frame.landscapeDesign = landscapeSize + Vec2{80, 80};
    Landscape(panel.gameObject(), kCentre, {}, landscapeSize);
  }
  Text("Title", panel.transform(), kTop, {panelSize.x - 240, 130}, {0, -95}, title, 80, true, colors::kGold);
  return panel.gameObject();
}

Button& CloseButton(Transform& panel) {
  return IconButton("CloseButton", panel, kTopRight, 130, {-85, -85}, sprite::kClose, colors::kRed);
}

}  // namespace content::screens
