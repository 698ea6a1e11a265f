// The always-there layers: the joystick, the main menu and the gameplay HUD (the profile has a file of its own).

#include <functional>
#include <iterator>
#include <string>

#include "boosters/BoosterButton.h"
#include "boosters/BoosterSize.h"
#include "boosters/BoostersUI.h"
#include "content/ui/Screens.h"
#include "content/ui/UiKit.h"
#include "level/InputCanvas.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "rewards/ChestProgress.h"
#include "rewards/DailyTasksUI.h"
#include "rewards/ShopUI.h"
#include "ui/GameUI.h"
#include "ui/GameplayPanel.h"
#include "ui/LiveBar.h"
#include "ui/LiveCounter.h"
#include "ui/MenuPanel.h"
#include "ui/MoneyBar.h"
#include "ui/PauseMenu.h"
#include "ui/PopUpsUI.h"

namespace content::screens {
using namespace uikit;

namespace {

// Fills the menu layer and binds its buttons. Each click handler captures its own Ref by value and
// tests it when pressed, so an overlay that was not supplied leaves the button without effect. The
// handlers must not capture the overlays parameter itself, which is a reference and may be gone by
// the time of a click.
void BuildMenu(GameObject& menu, GameUI& gameUi, const Overlays& overlays) {
  menu.AddComponent<MenuPanel>();
  Transform& t = menu.transform();
  CoinCounter(t, kTopLeft, {190, -90});

  // The caption is empty because the heart, the amount and the plus mark are added as children of
  // the button, and LiveBar receives the first two.
  Button& lives = MakeButton("LivesButton", t, kTopRight, {300, 110}, {-190, -90}, "", colors::kRed);
  auto& liveBar = lives.gameObject().AddComponent<LiveBar>();
  liveBar.icon = &Picture("Icon", lives.transform(), {0, 0.5f}, {90, 90}, {55, 0}, sprite::kHeart, Color::White())
                      .gameObject();
  liveBar.amount = &Text("Amount", lives.transform(), kCentre, {120, 100}, {10, 0}, "0", 52, true);
  Picture("Plus", lives.transform(), {1, 0.5f}, {60, 60}, {-50, 0}, sprite::kArrowUp, colors::kGold);
  Ref<PopUpsUI> popUps = overlays.popUps;
  OnClick(lives, [popUps] { if (popUps) popUps->ShowGetLives(); });

  Text("Title", t, kTop, {1000, 220}, {0, -420}, "ROLLWAY", 150, true, colors::kGold);
  Text("Subtitle", t, kTop, {1000, 90}, {0, -560}, "Roll. Hop. Don't fall.", 52);

  GameObject& chest = Node("ChestProgress", t, kCentre, {640, 150}, {0, 80});
  Picture("Icon", chest.transform(), {0, 0.5f}, {130, 130}, {65, 0}, sprite::kChest, Color::White());
  auto& progress = chest.AddComponent<ChestProgress>();
  progress.progressBar = &ProgressBar("Bar", chest.transform(), {0, 0.5f}, {360, 44}, {330, 0}, 1);
  progress.progressText = &Text("Text", chest.transform(), {1, 0.5f}, {120, 80}, {-40, 0}, "0/5", 44, true);

  // UiPaths.h reaches this button as "Canvas/Menu/PlayButton", so its name and its place directly
  // under the menu have to change together with that path.
  Button& play = MakeButton("PlayButton", t, kBottom, {640, 220}, {0, 620}, "PLAY", colors::kGreen, sprite::kPlay);
  Ref<GameUI> ui = &gameUi;
  OnClick(play, [ui] { if (ui) ui->StartGame(); });

  Ref<ShopUI> shop = overlays.shop;
  Ref<DailyTasksUI> quests = overlays.quests;
  Ref<ScreenUI> settings = overlays.settings;
  // One row of the table below. The action is a std::function because the four lambdas have
  // different types and could not share an array otherwise.
  struct Entry {
    const char* name;
    const char* icon;
    const char* caption;
    Color color;
    std::function<void()> action;
  };
  const Entry entries[] = {
      {"ProfileButton", sprite::kPerson, "Profile", colors::kPurple, [ui] { if (ui) ui->OpenProfile(); }},
      {"ShopButton", sprite::kCoin, "Shop", colors::kOrange, [shop] { if (shop) shop->Open(); }},
      {"QuestsButton", sprite::kCheck, "Quests", colors::kBlue, [quests] { if (quests) quests->Open(); }},
      {"SettingsButton", sprite::kGear, "Settings", colors::kPlate, [settings] { if (settings) settings->Open(); }},
  };
  for (size_t i = 0; i < std::size(entries); ++i) {
    // Buttons stand 270 apart and symmetric about the centre: i = 0 to 3 gives -405, -135, 135 and
    // 405. The start value fits four entries; a fifth would land at 675 and push the row off
    // centre, so a new entry needs a new start or step.
    const float x = -405 + 270 * static_cast<float>(i);
    Button& b = IconButton(entries[i].name, t, kBottom, 200, {x, 330}, entries[i].icon, entries[i].color);
    // The caption is a sibling of the button with a name of its own, such as "ShopButtonCaption",
    // so the button's path in UiPaths.h still names one object.
    Text(std::string(entries[i].name) + "Caption", t, kBottom, {260, 70}, {x, 190}, entries[i].caption, 44, true);
    OnClick(b, entries[i].action);
  }
}

// A HUD booster button with its charge count and the draining glow of a running countdown.
BoosterButton& BoosterSlot(Transform& parent, const char* name, const char* icon, Color color, PickType type,
                           Vec2 offset) {
  Button& button = IconButton(name, parent, kBottomRight, 190, offset, icon, color);
  Transform& t = button.transform();
  auto& booster = button.gameObject().AddComponent<BoosterButton>();
  booster.type = type;
  Image& glow = Picture("Glow", t, kCentre, {240, 240}, {}, sprite::kGlow, colors::kGold);
  glow.type = Image::Type::Filled;
  glow.fillMethod = Image::FillMethod::Radial360;
  // The one glow is handed over twice, as an object and as the Image whose radial fill can shrink;
  // both must keep pointing at the same widget.
  booster.glow = &glow.gameObject();
  booster.filler = &glow;
  Image& badge = Picture("Badge", t, kTopRight, {110, 76}, {-30, -10}, sprite::kPill, colors::kRed);
  // The count is a child of the badge, so it moves with the badge and is hidden along with it.
  booster.counterText = &Text("Count", badge.transform(), kCentre, {110, 76}, {}, "0", 44, true);
  return booster;
}

// Fills the HUD layer and wires each widget into the component that drives it. The level number
// goes into the label's text once, here; the other parts are passed on as pointers to objects
// owned by the gameplay layer, so they must not outlive it.
void BuildGameplay(GameObject& gameplay, const Overlays& overlays, int level) {
  Transform& t = gameplay.transform();
  auto& panel = gameplay.AddComponent<GameplayPanel>();
  panel.levelText = &Text("Level", t, kTop, {600, 100}, {0, -90}, "LEVEL " + std::to_string(level), 64, true);
  panel.progress = &ProgressBar("Progress", t, kTop, {640, 40}, {0, -180}, 1);

  Image& lives = Picture("Lives", t, kTopLeft, {220, 100}, {140, -280}, sprite::kPill, colors::kDim);
  Picture("Icon", lives.transform(), {0, 0.5f}, {80, 80}, {50, 0}, sprite::kHeart, Color::White());
  auto& counter = lives.gameObject().AddComponent<LiveCounter>();
  counter.counter = &Text("Count", lives.transform(), kCentre, {120, 90}, {35, 0}, "x3", 48, true);
  // LiveCounter and GameplayPanel share this one label. Replacing it means updating both pointers.
  panel.ballHealth = counter.counter;
  // BuildPlayFeedback puts the run's coins at the same x and size but at y -400. The centres are
  // 120 apart and the plates 110 high, which leaves a gap of 10, so moving this plate means moving
  // that one too.
  CoinCounter(t, kTopRight, {-190, -280});

  Button& pause = IconButton("PauseButton", t, kTopLeft, 140, {100, -100}, sprite::kPause, colors::kPlate);
  Ref<PauseMenu> pauseMenu = overlays.pause;
  OnClick(pause, [pauseMenu] { if (pauseMenu) pauseMenu->Open(); });

  auto& boosters = gameplay.AddComponent<BoostersUI>();
  // The two slots share x and stand 250 apart, which leaves 60 between buttons 190 in size. Their
  // names are part of the paths in UiPaths.h.
  boosters.boosterShield =
      &BoosterSlot(t, "ShieldButton", sprite::kShield, colors::kBlue, PickType::Shield, {-130, 1000});
  boosters.boosterMagnet =
      &BoosterSlot(t, "MagnetButton", sprite::kMagnet, colors::kRed, PickType::Magnet, {-130, 1250});

  // The size booster gets a display and no button: a glow with two arrows over it, filled in
  // through BoosterSize.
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
  // Both arrows lie on the same spot at the same size, so showing them together would overlap
  // them. They start hidden, and neither direction is shown until one is switched on.
  indicator.iconBig->SetActive(false);
  indicator.iconSmall->SetActive(false);
  boosters.boosterSize = &indicator;
}

}  // namespace

// Puts InputCanvas on the canvas root and the touch area in a child panel. The panel ends up
// inactive, so there is no steering until something activates it through inputPanel; the component
// stays outside the part that is switched off.
void BuildInput(GameObject& canvasRoot) {
  auto& input = canvasRoot.AddComponent<InputCanvas>();
  GameObject& panel = Fill("Input", canvasRoot.transform());
  input.inputPanel = &panel;
  // The lower part of the screen steers; the HUD's buttons lie on a layer above it.
  GameObject& area = GameObject::Create("Joystick", &panel.transform());
  auto& rt = area.AddComponent<RectTransform>();
  rt.anchorMin = {0, 0};
  rt.anchorMax = {1, 0.62f};
  // With no extra size the rect is exactly what its anchors span: the full width and the lower 62%
  // of the panel, for example 1240 units of a 2000-unit height.
  rt.sizeDelta = {0, 0};
  // The area's own image is fully transparent; what the player sees of the joystick is the base
  // and the knob.
  area.AddComponent<Image>().color = Color::Clear();
  auto& joystick = area.AddComponent<Joystick>();
  Image& base = Picture("Base", area.transform(), {0, 0}, {260, 260}, {}, sprite::kCircle, {1, 1, 1, 0.35f});
  // The knob is a child of the base, so moving the base carries the knob along and the knob's
  // position is relative to it.
  Image& knob = Picture("Handle", base.transform(), kCentre, {110, 110}, {}, sprite::kCircle, Color::White());
  joystick.background = base.rectTransform();
  joystick.handle = knob.rectTransform();
  joystick.deadZone = 0.05f;
  input.joystick = &joystick;
  input.visual = {&base, &knob};
  panel.SetActive(false);
}

// Creates the three full-size layers, then fills them, and leaves the menu as the one that is
// active. GameUI has to exist first because the menu and profile handlers keep a Ref to it. The
// overlays must be filled in before this call, as their values are copied into the handlers here.
GameUI& BuildGameUi(GameObject& canvasRoot, const Overlays& overlays, const LevelUiOptions& options) {
  auto& gameUi = canvasRoot.AddComponent<GameUI>();
  Transform& t = canvasRoot.transform();
  GameObject& menu = Fill("Menu", t);
  GameObject& profile = Fill("Profile", t);
  GameObject& gameplay = Fill("Gameplay", t);
  gameUi.panels = {&menu, &profile, &gameplay};
  BuildMenu(menu, gameUi, overlays);
  BuildProfile(profile, gameUi);
  BuildGameplay(gameplay, overlays, options.level);
  profile.SetActive(false);
  gameplay.SetActive(false);
  return gameUi;
}

// Builds a coin plate with its own MoneyBar; the menu and the gameplay HUD each make one,
// differing only in anchor and offset.
GameObject& CoinCounter(Transform& parent, Vec2 anchor, Vec2 offset) {
  Image& plate = Picture("Coins", parent, anchor, {300, 110}, offset, sprite::kPill, colors::kDim);
  Transform& t = plate.transform();
  auto& bar = plate.gameObject().AddComponent<MoneyBar>();
  bar.icon = &Picture("Icon", t, {0, 0.5f}, {90, 90}, {55, 0}, sprite::kCoin, colors::kGold).gameObject();
  bar.amount = &Text("Amount", t, kCentre, {180, 100}, {40, 0}, "0", 52, true);
  return plate.gameObject();
}

// Returns the panel rather than the screen, so that callers can hang their content and a
// CloseButton on it. The title is 240 narrower than the panel, 660 for a panel of 900, so the
// panel has to be wider than that margin.
GameObject& ScreenFrame(Transform& screen, Vec2 panelSize, const char* title) {
  Backdrop(screen);
  Image& panel = Picture("Panel", screen, kCentre, panelSize, {}, sprite::kPanel, colors::kPanel, true);
  Text("Title", panel.transform(), kTop, {panelSize.x - 240, 130}, {0, -95}, title, 80, true, colors::kGold);
  return panel.gameObject();
}

// Expects the panel, not the whole screen, as parent, since it is placed from the parent's top
// right corner. No click action is set here; the caller binds one to the returned button.
Button& CloseButton(Transform& panel) {
  return IconButton("CloseButton", panel, kTopRight, 130, {-85, -85}, sprite::kClose, colors::kRed);
}

}  // namespace content::screens
