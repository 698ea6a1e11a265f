// The screens opened over the menu or the HUD: pause, shop, daily quests, settings, daily reward and the
// small pop-ups.

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "audio/MusicPlate.h"
#include "content/screens/CanvasPoint.h"
#include "content/screens/Catalogues.h"
#include "content/screens/Screens.h"
#include "content/screens/SoundPlateSync.h"
#include "content/screens/UiKit.h"
#include "level/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Dropdown.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"
#include "profile/BoosterKinds.h"
#include "rewards/DailyQuest.h"
#include "rewards/DailyReward.h"
#include "rewards/CoinToBar.h"
#include "rewards/DailyRewardPanel.h"
#include "rewards/DailyRewardUI.h"
#include "rewards/DailyTasks.h"
#include "rewards/DailyTasksUI.h"
#include "rewards/GetLives.h"
#include "rewards/ShopBooster.h"
#include "rewards/ShopSkin.h"
#include "rewards/ShopStatus.h"
#include "rewards/ShopUI.h"
#include "core/PlayerOptions.h"
#include "ui/BallPageSettings.h"
#include "ui/CameraPageSettings.h"
#include "ui/EndGame.h"
#include "ui/HintAnimation.h"
#include "ui/NewGameApprove.h"
#include "ui/ControlsPage.h"
#include "ui/DevicePages.h"
#include "ui/PlayerOptionsPlate.h"
#include "ui/SliderValue.h"
#include "ui/PauseMenu.h"
#include "ui/PopUpsUI.h"
#include "ui/ScreenUI.h"
#include "ui/tabsystem/TabButton.h"
#include "ui/tabsystem/TabGroup.h"

namespace content::screens {
using namespace uikit;

namespace {

// One row of a settings page `width` wide: the caption on the left, the slider, its value on the right. The
// bar ends half a handle short of both, so the handle at either end stays clear of them.
Slider& SliderRow(Transform& page, float width, const std::string& name, const char* caption, float y, float min,
                  float max, Ref<Label>* valueText = nullptr) {
  Text(name + "Caption", page, kTopLeft, {300, 80}, {170, y}, caption, 40, true).alignment = TextAnchor::MiddleLeft;
  const float start = 330 + kMinTouch / 2, end = width - 150 - kMinTouch / 2;
  const float sliderWidth = end - start;
  Slider& slider = MakeSlider(name, page, kTopLeft, {sliderWidth, 56}, {(start + end) / 2, y}, min, max, min);
  Label& value = Text(name + "Value", page, kTopRight, {130, 80}, {-75, y}, "", 40, true, colors::kGold);
  if (valueText) *valueText = &value;
  return slider;
}

// Keeps the label beside a slider showing its value: `scale` and `suffix` turn a 0..1 volume into "80%".
void ShowValue(Slider& slider, const Ref<Label>& label, float scale, int decimals, const char* suffix) {
  auto& shown = slider.gameObject().AddComponent<SliderValue>();
  shown.slider = &slider;
  shown.label = label;
  shown.scale = scale;
  shown.decimals = decimals;
  shown.suffix = suffix;
}

// The sound switches and both volumes, as the pause menu and the settings screen both show them; the block
// is `width` wide and 400 high.
void SoundBlock(GameObject& block, float width) {
  Transform& t = block.transform();
  auto& plate = block.AddComponent<MusicPlate>();
  auto& sync = block.AddComponent<SoundPlateSync>();
  const float half = width / 4;
  plate.sound = sync.sound = &MakeToggle("SoundToggle", t, kTop, {-half, -70}, "Sound", true, width / 2 - 30);
  plate.music = sync.music = &MakeToggle("MusicToggle", t, kTop, {half, -70}, "Music", true, width / 2 - 30);
  // Each slider's value is a channel volume itself, so its range is the channel's: 0 to 1.
  Ref<Label> musicValue, effectsValue;
  plate.slider = sync.slider = &SliderRow(t, width, "VolumeSlider", "Music", -210, 0, 1, &musicValue);
  ShowValue(*plate.slider, musicValue, 100, 0, "%");
  plate.effectsSlider = sync.effectsSlider =
      &SliderRow(t, width, "EffectsSlider", "Effects", -340, 0, 1, &effectsValue);
  ShowValue(*plate.effectsSlider, effectsValue, 100, 0, "%");
}

// A shop card `width` wide: a plate with a picture, a line of text and the buy button carrying the price.
Button& ShopCard(Transform& parent, const std::string& name, Vec2 offset, float width, const char* icon,
                 Color iconColor, const std::string& line, int cost, Ref<Label>* owned) {
  Image& card = Picture(name, parent, kTop, {width, 400}, offset, sprite::kPanel, colors::kPlate);
  Transform& c = card.transform();
  Picture("Icon", c, kTop, {120, 120}, {0, -85}, icon, iconColor);
  // A narrow card (three to a row) keeps "Magnet x5" on one line and the price at a readable size.
  const bool narrow = width < 400;
  Text("Text", c, kTop, {width - 20, 64}, {0, -180}, line, narrow ? 38 : 44, true);
  *owned = &Text("Owned", c, kTop, {width - 20, 50}, {0, -238}, "", 36, true, colors::kGold);
  return MakeButton("BuyButton", c, kBottom, {narrow ? width - 40 : width - 80, kMinTouch}, {0, 80},
                    std::to_string(cost), colors::kGreen, sprite::kCoin);
}

// One row of the quests list.
DailyQuest& QuestRow(Transform& parent, int index) {
  Image& row = Picture("Quest" + std::to_string(index), parent, kTop, {860, 300},
                       {0, -170 - 330 * static_cast<float>(index)}, sprite::kPanel, colors::kPlate);
  Transform& r = row.transform();
  auto& quest = row.gameObject().AddComponent<DailyQuest>();
  quest.taskText = &Text("Task", r, kTopLeft, {560, 90}, {320, -60}, "", 46, true);
  quest.taskText->alignment = TextAnchor::MiddleLeft;
  GameObject& reward = Node("Reward", r, kTopRight, {220, 90}, {-140, -60});
  Coin("Icon", reward.transform(), {0, 0.5f}, 70, {35, 0});
  quest.rewardText = &Text("Amount", reward.transform(), kCentre, {150, 90}, {35, 0}, "", 46, true, colors::kGold);
  // The bar and its count end before the TAKE button starts.
  quest.progressBar = &ProgressBar("Progress", r, kBottomLeft, {380, 44}, {230, 80}, 1);
  quest.progressText = &Text("ProgressText", r, kBottomLeft, {170, 70}, {515, 80}, "", 40);
  Ref<DailyQuest> ref = &quest;
  Button& claim = MakeButton("ClaimButton", r, kBottomRight, {220, 120}, {-140, 85}, "TAKE", colors::kGreen);
  OnClick(claim, [ref] { if (ref) ref->GetQuestReward(); });
  quest.done = &claim.gameObject();
  quest.check = &Picture("Check", r, kBottomRight, {110, 110}, {-140, 85}, sprite::kCheck, colors::kGreen)
                     .gameObject();
  quest.done->SetActive(false);
  quest.check->SetActive(false);
  return quest;
}

// The width of the settings screen's pages.
constexpr float kPageWidth = 920;
constexpr int kDailyRewardCoins = 12;

// A labelled slider of a tuning page with its value text.
Slider& TuningSlider(Transform& page, const std::string& name, const char* caption, int row, float min, float max,
                     Ref<Label>* valueText) {
  return SliderRow(page, kPageWidth, name, caption, -70 - 150 * static_cast<float>(row), min, max, valueText);
}

void BuildBallPage(GameObject& page) {
  Transform& t = page.transform();
  auto& ball = page.AddComponent<BallPageSettings>();
  ball.speedSlider = &TuningSlider(t, "Speed", "Push", 0, 2, 40, &ball.speedText);
  ball.massSlider = &TuningSlider(t, "Mass", "Mass", 1, 0.2f, 5, &ball.massText);
  ball.fricSlider = &TuningSlider(t, "Friction", "Friction", 2, 0, 2, &ball.fricText);
  ball.maxAVSlider = &TuningSlider(t, "MaxAV", "Spin limit", 3, 5, 60, &ball.maxAVText);
  // Each drop-down says what it sets: how steering moves the ball, and how each push is handed to the body.
  Text("MoveModeCaption", t, kTopLeft, {400, 60}, {230, -620}, "Steering pushes by", kMinFont, true);
  Text("ForceModeCaption", t, kTopRight, {400, 60}, {-230, -620}, "Each push acts as", kMinFont, true);
  ball.moveMode = &MakeDropdown("MoveMode", t, kTopLeft, {400, 110}, {230, -710}, {"Force", "Torque", "Forward"});
  ball.forceMode = &MakeDropdown("ForceMode", t, kTopRight, {400, 110}, {-230, -710},
                                 {"Force", "Acceleration", "Impulse", "VelocityChange"});
}

void BuildCameraPage(GameObject& page) {
  Transform& t = page.transform();
  auto& camera = page.AddComponent<CameraPageSettings>();
  struct Entry {
    const char* name;
    const char* caption;
    float min, max;
    void (CameraPageSettings::*apply)(float);
  };
  static constexpr Entry kEntries[] = {
      {"Height", "Height", 0, 15, &CameraPageSettings::OffsetY},
      {"Distance", "Distance", 2, 20, &CameraPageSettings::OffsetZ},
      {"LookHeight", "Look height", -2, 5, &CameraPageSettings::LookPointY},
      {"Follow", "Follow", 0.5f, 20, &CameraPageSettings::SmoothFollow},
      {"Rotate", "Turn", 0.5f, 20, &CameraPageSettings::SmoothRotate},
  };
  Ref<Slider>* sliders[] = {&camera.s1, &camera.s2, &camera.s3, &camera.s4, &camera.s5};
  for (size_t i = 0; i < std::size(kEntries); ++i) {
    const Entry& e = kEntries[i];
    Ref<Label> value;
    Slider& slider = TuningSlider(t, e.name, e.caption, static_cast<int>(i), e.min, e.max, &value);
    ShowValue(slider, value, 1, 1, "");
    slider.onValueChanged.Add(&camera, e.apply);
    *sliders[i] = &slider;
  }
}

struct TabSpec {
  const char* page;
  const char* caption;
};

// A row of tabs at `offset` under `parent` switching the pages made under `pages`, one per tab; the first
// is shown.
void TabPages(Transform& parent, GameObject& pages, Vec2 offset, float height, std::vector<TabSpec> specs) {
  const float width = kPageWidth / static_cast<float>(specs.size());
  GameObject& tabs = Node("Tabs", parent, kTop, {kPageWidth, height}, offset);
  auto& group = tabs.AddComponent<Quorvane::TabSystem::TabGroup>();
  group.tabIdle = colors::kPlate;
  group.tabHover = colors::kBlue;
  group.tabSelected = colors::kOrange;
  for (size_t i = 0; i < specs.size(); ++i) {
    const float x = -kPageWidth / 2 + width * (static_cast<float>(i) + 0.5f);
    Image& tab = Picture(std::string(specs[i].page) + "Tab", tabs.transform(), kCentre, {width - 20, height - 10},
                         {x, 0}, sprite::kPill, i == 0 ? colors::kOrange : colors::kPlate, true);
    tab.gameObject().AddComponent<Quorvane::TabSystem::TabButton>();
    // Bold capitals take about 0.78 of the font size each; a long caption on a narrow tab gets a smaller font,
    // never below the smallest a thumb's player reads.
    const float fit = (width - 40) / (0.78f * static_cast<float>(std::string_view(specs[i].caption).size()));
    Text("Text", tab.transform(), kCentre, {width - 16, height - 20}, {}, specs[i].caption,
         static_cast<int>(std::clamp(fit, static_cast<float>(kMinFont), 46.0f)), true);
    GameObject& page = Fill(specs[i].page, pages.transform());
    group.tabPages.emplace_back(&page);
    if (i > 0) page.SetActive(false);
  }
}

// The ball and camera pages, each behind its own tab.
void BuildTuningPage(Transform& tuning) {
  GameObject& tuningPages = Node("Pages", tuning, kTop, {kPageWidth, 820}, {0, -580});
  TabPages(tuning, tuningPages, {0, -70}, kMinTouch, {{"Ball", "BALL"}, {"Camera", "CAMERA"}});
  BuildBallPage(tuningPages.transform().GetChild(0)->gameObject());
  BuildCameraPage(tuningPages.transform().GetChild(1)->gameObject());
  Text("Note", tuning, kBottom, {kPageWidth, 70}, {0, 10}, "For testing: not saved, lasts until the level reloads",
       kMinFont);
}

// Steering sensitivity, reduced motion and the ghost, under the sound block.
void BuildPlayPage(Transform& page) {
  GameObject& block = Node("Play", page, kTop, {kPageWidth, 400}, {0, -630});
  auto& plate = block.AddComponent<PlayerOptionsPlate>();
  Ref<Label> value;
  Slider& steering = SliderRow(block.transform(), kPageWidth, "SteeringSlider", "Steering", -70,
                               PlayerOptions::kMinSensitivity, PlayerOptions::kMaxSensitivity, &value);
  steering.SetWholeNumbers(true);
  ShowValue(steering, value, 1, 0, "%");
  plate.sensitivity = &steering;
  plate.reducedMotion = &MakeToggle("ReducedMotionToggle", block.transform(), kTop, {0, -200},
                                    "Reduced motion (no shake or flashes)", false, 860);
  plate.ghost = &MakeToggle("GhostToggle", block.transform(), kTop, {-220, -335}, "Ghost of my best run", true, 420);
  plate.vibration = &MakeToggle("VibrationToggle", block.transform(), kTop, {220, -335}, "Vibration", true, 420);
}

// The touch controls: the joystick's kind and size, and the hand the buttons are laid out for.
void BuildTouchPage(Transform& page) {
  GameObject& block = Node("Touch", page, kTop, {kPageWidth, 440}, {0, -220});
  auto& plate = block.AddComponent<PlayerOptionsPlate>();
  plate.joystickFixed = &MakeToggle("JoystickFixedToggle", block.transform(), kTop, {0, -70},
                                    "Fixed joystick (else it floats where the thumb lands)", false, 860);
  Ref<Label> value;
  Slider& size = SliderRow(block.transform(), kPageWidth, "JoystickSizeSlider", "Joystick", -210,
                           PlayerOptions::kMinJoystickSize, PlayerOptions::kMaxJoystickSize, &value);
  size.SetWholeNumbers(true);
  ShowValue(size, value, 1, 0, "%");
  plate.joystickSize = &size;
  plate.leftHanded = &MakeToggle("LeftHandedToggle", block.transform(), kTop, {0, -350},
                                 "Left-handed (hop and boosters on the left)", false, 860);
}

// Up to four actions' rows: the name, then the key, second key and controller button, each pressed to rebind it.
constexpr size_t kKeyRowsAPage = 4;
void BuildKeyRows(ControlsPage& controls, Transform& page, size_t firstAction) {
  constexpr float kSlotX[ControlsPage::kSlots] = {-80, 140, 350};
  constexpr const char* kSlotNames[ControlsPage::kSlots] = {"Key", "AltKey", "Pad"};
  constexpr const char* kHeads[ControlsPage::kSlots] = {"KEY", "2ND KEY", "PAD"};
  for (size_t s = 0; s < ControlsPage::kSlots; ++s)
    Text(std::string(kSlotNames[s]) + "Head", page, kTop, {210, 60}, {kSlotX[s], -35}, kHeads[s], 36, true);
  Ref<ControlsPage> ref = &controls;
  for (size_t a = firstAction; a < std::min(firstAction + kKeyRowsAPage, ControlBindings::kActions); ++a) {
    const auto action = static_cast<ControlAction>(a);
    const std::string name(ControlBindings::ActionName(action));
    const float y = -140 - 140 * static_cast<float>(a - firstAction);
    GameObject& row = Node(name, page, kTop, {kPageWidth, kMinTouch}, {0, y});
    Text("Caption", row.transform(), kCentre, {220, 70}, {-345, 0}, name, 40, true);
    for (size_t s = 0; s < ControlsPage::kSlots; ++s) {
      Button& slot =
          MakeButton(kSlotNames[s], row.transform(), kCentre, {210, kMinTouch}, {kSlotX[s], 0}, "", colors::kPlate);
      controls.rows[a].slots[s] = &slot;
      // Long names ("Right bumper") take two lines.
      controls.rows[a].captions[s] = &Text("Text", slot.transform(), kCentre, {196, 114}, {}, "", kMinFont, true);
      const auto which = static_cast<ControlBindings::Slot>(s);
      OnClick(slot, [ref, action, which] { if (ref) ref->Listen(action, which); });
    }
  }
}

// What the device has: the touch settings, and the key and controller tables four actions a page (moving, the
// other actions, and more of them when the owned boosters' controls need a third), each behind its own tab; the
// clashes and the reset under the tables.
void BuildControlsPage(GameObject& page) {
  static constexpr TabSpec kKeyTabs[] = {{"Moving", "MOVING"}, {"Actions", "ACTIONS"}, {"More", "MORE"}};
  constexpr size_t kKeyPages = (ControlBindings::kActions + kKeyRowsAPage - 1) / kKeyRowsAPage;
  static_assert(kKeyPages <= std::size(kKeyTabs), "more controls than the key pages hold");
  Transform& t = page.transform();
  auto& controls = page.AddComponent<ControlsPage>();
  auto& devices = page.AddComponent<DevicePages>();
  GameObject& pages = Node("Pages", t, kTop, {kPageWidth, 720}, {0, -510});
  std::vector<TabSpec> tabs{{"Touch", "TOUCH"}};
  tabs.insert(tabs.end(), std::begin(kKeyTabs), std::begin(kKeyTabs) + kKeyPages);
  TabPages(t, pages, {0, -70}, kMinTouch, tabs);
  Transform& tabRow = *t.Find("Tabs");
  devices.tabs = tabRow.gameObject().GetComponent<Quorvane::TabSystem::TabGroup>();
  auto tab = [&](int i) { return tabRow.GetChild(i)->gameObject().GetComponent<Quorvane::TabSystem::TabButton>(); };
  devices.touchTab = tab(0);
  BuildTouchPage(*pages.transform().GetChild(0));
  for (size_t p = 0; p < kKeyPages; ++p) {
    devices.keyTabs.emplace_back(tab(static_cast<int>(p + 1)));
    BuildKeyRows(controls, *pages.transform().GetChild(static_cast<int>(p + 1)), p * kKeyRowsAPage);
  }
  GameObject& footer = Node("Keys", t, kTop, {kPageWidth, kMinTouch}, {0, -935});
  controls.notice = &Text("Notice", footer.transform(), kCentre, {580, kMinTouch}, {-165, 0}, "", kMinFont);
  controls.reset =
      &MakeButton("ResetButton", footer.transform(), kCentre, {280, kMinTouch}, {315, 0}, "RESET", colors::kPurple);
  devices.keysFooter = &footer;
  devices.waitingNote = &Text("Waiting", t, kTop, {820, 200}, {0, -300},
                              "Press a key or a controller button to set its controls here", 44)
                             .gameObject();
}

// The looks the player may need: a palette colour-blind players tell apart and larger text.
void BuildAccessPage(Transform& page) {
  GameObject& block = Node("Looks", page, kTop, {kPageWidth, 460}, {0, -250});
  auto& plate = block.AddComponent<PlayerOptionsPlate>();
  plate.safePalette =
      &MakeToggle("SafePaletteToggle", block.transform(), kTop, {0, -70}, "Colour-blind-safe palette", false, 860);
  Text("SafePaletteNote", block.transform(), kTop, {820, 120}, {0, -190},
       "Hazards get patterns too: stripes on spiked walls, checks on planks, dots on turnstiles", kMinFont);
  plate.largeText = &MakeToggle("LargeTextToggle", block.transform(), kTop, {0, -320}, "Larger text", false, 860);
}

// The panel of a pop-up on its dimmed screen: the title and a message under it.
GameObject& PopUpPanel(GameObject& popUp, const char* title, const std::string& message, float height = 860,
                       Ref<Label>* messageText = nullptr) {
  GameObject& frame = ScreenFrame(popUp.transform(), {920, height}, title);
  Label& text = Text("Message", frame.transform(), kTop, {820, 300}, {0, -360}, message, 48);
  if (messageText) *messageText = &text;
  return frame;
}

// A pop-up: a dimmed screen, a panel with a title and a message.
GameObject& PopUp(Transform& screen, const char* name, const char* title, const std::string& message) {
  GameObject& popUp = Fill(name, screen);
  PopUpPanel(popUp, title, message);
  return popUp;
}

// The end of the game, with what the last level paid (as the win panel shows it elsewhere) and the purse.
GameObject& EndGamePopUp(Transform& screen) {
  GameObject& popUp = Fill("EndGame", screen);
  Transform& f = PopUpPanel(popUp, "YOU WIN!", "Every level is done.\nThanks for playing!", 1100).transform();
  auto& end = popUp.AddComponent<EndGame>();
  GameObject& reward = Node("Reward", f, kCentre, {600, 140}, {0, -30});
  Coin("Icon", reward.transform(), {0, 0.5f}, 120, {90, 0});
  end.rewardText = &Text("Amount", reward.transform(), kCentre, {420, 140}, {60, 0}, "", 96, true, colors::kGold);
  end.rewardNote = &Text("Note", f, kCentre, {820, 80}, {0, -150}, "", 44);
  CoinCounter(popUp.transform(), kTopRight, {-190, -90});
  Ref<EndGame> ref = &end;
  OnClick(MakeButton("ExitButton", popUp.transform(), kCentre, {500, 160}, {0, -400}, "MAIN MENU", colors::kGreen),
          [ref] { if (ref) ref->Exit(); });
  return popUp;
}

// A tutorial hint low on the screen, under the ball, so the track ahead stays in view, and between the booster
// buttons in the lower corners, which stay in reach: a plate with the message on top, the moving picture and
// the OK button under it (in a row on a landscape screen). Only the OK button takes presses, so the player
// can steer right through the rest (it also goes away by itself once the ball rolls).
GameObject& Hint(Transform& screen, const char* name, const std::string& message, const std::function<void()>& ok,
                 Transform** picture) {
  GameObject& hint = Fill(name, screen);
  Image& plate = Picture("Plate", hint.transform(), kBottom, {560, 520}, {0, 290}, sprite::kPanel, colors::kDim);
  Label& text = Text("Message", plate.transform(), kTop, {520, 230}, {0, -130}, message, 38, true);
  // A landscape screen has room between its corners for a long, low plate: the message beside the picture.
  Landscape(plate.gameObject(), kBottom, {0, 230}, {1100, 330});
  Landscape(text.gameObject(), {0, 0.5f}, {520, 0}, {460, 300});
  *picture = &Node("Picture", plate.transform(), kBottomLeft, {260, 260}, {150, 150}).transform();
  if (ok)
    OnClick(MakeButton("OkButton", plate.transform(), kBottomRight, {200, kMinTouch}, {-125, 90}, "OK", colors::kGreen),
            ok);
  return hint;
}

// The keyboard hint: four arrow keys, forward held and the sides tapped in turn.
GameObject& KeysHint(Transform& screen, const std::function<void()>& ok) {
  Transform* picture = nullptr;
  GameObject& hint = Hint(screen, "TutorPC", "Hold Up or W to roll, Left and Right to steer, Space to hop",
                         ok, &picture);
  auto& animation = hint.AddComponent<HintAnimation>();
  animation.idle = colors::kPlate;
  animation.lit = colors::kGold;
  struct Key {
    const char* name;
    const char* icon;
    Vec2 at;
  };
  static constexpr Key kKeys[] = {{"Up", sprite::kArrowUp, {0, 60}},
                                  {"Left", sprite::kArrowLeft, {-85, -30}},
                                  {"Down", sprite::kArrowDown, {0, -30}},
                                  {"Right", sprite::kArrowRight, {85, -30}}};
  Image* keys[std::size(kKeys)] = {};
  for (size_t i = 0; i < std::size(kKeys); ++i) {
    keys[i] = &Picture(std::string(kKeys[i].name) + "Key", *picture, kCentre, {80, 80}, kKeys[i].at, sprite::kPanel,
                       colors::kPlate);
    Picture("Icon", keys[i]->transform(), kCentre, {50, 50}, {}, kKeys[i].icon, Color::White());
  }
  // Forward, forward and left, forward, forward and right.
  animation.steps = {keys[0], keys[1], keys[0], keys[3]};
  return hint;
}

// The touch hint: a finger dragging up from low on the screen.
GameObject& FingerHint(Transform& screen, const std::function<void()>& ok) {
  Transform* picture = nullptr;
  GameObject& hint =
      Hint(screen, "TutorMobile", "Put a finger low on the screen and drag up to roll, sideways to steer", ok, &picture);
  auto& animation = hint.AddComponent<HintAnimation>();
  Picture("Ring", *picture, kCentre, {110, 110}, {0, -70}, sprite::kCircle, {1, 1, 1, 0.3f});
  animation.mover = Picture("Finger", *picture, kCentre, {120, 120}, {0, -80}, sprite::kFinger, Color::White())
                        .rectTransform();
  animation.from = {0, -80};
  animation.to = {0, 70};
  return hint;
}

// Shown as the ball nears the first corner; it goes by itself.
GameObject& CornerHint(Transform& screen) {
  Transform* picture = nullptr;
  GameObject& hint = Hint(screen, "TutorCorner", "Corner ahead: hold forward, the view turns with the track", {},
                          &picture);
  Picture("Arrow", *picture, kCentre, {160, 160}, {}, sprite::kArrowUp, colors::kGold);
  return hint;
}

}  // namespace

PauseMenu& BuildPause(Transform& parent) {
  GameObject& screen = Fill("Pause", parent);
  Transform& t = screen.transform();
  auto& pause = screen.AddComponent<PauseMenu>();
  // Landscape: the buttons on the left, the sound on the right, so the panel keeps a thumb's sizes.
  ScreenFrame(t, {900, 1500}, "PAUSED", {1700, 820});
  Ref<PauseMenu> ref = &pause;
  const struct {
    const char* name;
    const char* caption;
    Color color;
    const char* icon;
    std::function<void()> action;
  } buttons[] = {
      {"ResumeButton", "RESUME", colors::kGreen, sprite::kPlay, [ref] { if (ref) ref->Close(); }},
      {"RestartButton", "RESTART", colors::kBlue, nullptr, [ref] { if (ref) ref->Restart(); }},
      {"ExitButton", "MAIN MENU", colors::kRed, nullptr, [ref] { if (ref) ref->AskLeave(); }},
  };
  for (size_t i = 0; i < std::size(buttons); ++i) {
    const float step = static_cast<float>(i);
    Button& b = MakeButton(buttons[i].name, t, kCentre, {600, 170}, {0, 450 - 200 * step}, buttons[i].caption,
                           buttons[i].color, buttons[i].icon);
    Landscape(b.gameObject(), kCentre, {-420, 150 - 190 * step});
    OnClick(b, buttons[i].action);
  }
  GameObject& sound = Node("Sound", t, kCentre, {800, 400}, {0, -330});
  SoundBlock(sound, 800);
  Landscape(sound, kCentre, {420, -80});

  // Leaving asks first, in the menu's place, and says what goes: the run, not the game.
  GameObject& leave = Fill("Leave", t);
  PopUpPanel(leave, "LEAVE LEVEL?",
             "Your progress in this level is lost: its coins and checkpoints. Coins in the bank stay.");
  OnClick(MakeButton("LeaveButton", leave.transform(), kCentre, {330, 150}, {-185, -280}, "LEAVE", colors::kRed),
          [ref] { if (ref) ref->Exit(); });
  OnClick(MakeButton("StayButton", leave.transform(), kCentre, {330, 150}, {185, -280}, "STAY", colors::kGreen),
          [ref] { if (ref) ref->CancelLeave(); });
  pause.leaveConfirm = &leave;
  return pause;
}

ShopUI& BuildShop(Transform& parent) {
  GameObject& screen = Fill("Shop", parent);
  Transform& t = screen.transform();
  auto& shop = screen.AddComponent<ShopUI>();
  // Landscape: the booster packs in one row, the balls under them.
  GameObject& frame = ScreenFrame(t, {1000, 1760}, "SHOP", {1840, 1280});
  Transform& f = frame.transform();
  auto& status = frame.AddComponent<ShopStatus>();
  status.receipt = &Text("Receipt", f, kBottom, {900, 70}, {0, 45}, "", 44, true, colors::kGold);
  Landscape(CoinCounter(f, kTopLeft, {190, -95 - 130}), kTopLeft, {190, -95});
  Landscape(Text("BoostersTitle", f, kTop, {900, 80}, {0, -300}, "Boosters", 52, true).gameObject(), kTop,
            {0, -215});
  // Between the titles there is room for two rows of packs: two a row, three once there are more than four. In
  // landscape they stand in one row.
  size_t packs = 0;
  for (const BoosterKind* kind : OwnedBoosters()) packs += kind->owned->packs.size();
  const size_t columns = packs > 4 ? 3 : 2;
  const float pitch = 900.0f / static_cast<float>(columns);
  const float landscapePitch = std::min(450.0f, 1800.0f / static_cast<float>(packs));
  size_t slot = 0;
  for (const BoosterKind* kind : OwnedBoosters()) {
    for (const ShopPack& pack : kind->owned->packs) {
      const float column = static_cast<float>(slot % columns), row = static_cast<float>(slot / columns);
      const std::string line = std::string(kind->name) + " x" + std::to_string(pack.amount);
      ShopStatus::Count& count = status.counts.emplace_back();
      count.type = kind->owned->resource;
      const Vec2 at{pitch * (column + 0.5f) - 450, -560 - 420 * row};
      Button& buy = ShopCard(f, kind->name + std::to_string(pack.amount), at, pitch - 30, kind->icon,
                             Color::White(), line, pack.cost, &count.label);
      const float along = static_cast<float>(slot) - 0.5f * static_cast<float>(packs - 1);
      Landscape(buy.transform().parent()->gameObject(), kTop, {landscapePitch * along, -470});
      auto& seller = buy.gameObject().AddComponent<ShopBooster>();
      seller.title = line;
      seller.booster = kind->owned->resource;
      seller.amount = pack.amount;
      seller.cost = pack.cost;
      ++slot;
    }
  }
  Landscape(Text("SkinsTitle", f, kTop, {900, 80}, {0, -1180}, "Balls", 52, true).gameObject(), kTop, {0, -720});
  const auto skins = catalogues::SkinOffers();
  // Four small cards in a row below the boosters.
  for (size_t i = 0; i < skins.size(); ++i) {
    const catalogues::SkinOffer& offer = skins[i];
    const float x = -345 + 230 * static_cast<float>(i);
    Image& card = Picture(std::string("Skin") + catalogues::SkinName(offer.skin), f, kTop, {215, 430}, {x, -1460},
                          sprite::kPanel, colors::kPlate);
    Landscape(card.gameObject(), kTop, {x, -985});
    Transform& c = card.transform();
    Picture("Ball", c, kTop, {150, 150}, {0, -100}, sprite::kCircle, catalogues::SkinColor(offer.skin));
    Text("Name", c, kTop, {210, 60}, {0, -210}, catalogues::SkinName(offer.skin), 32, true);
    // Its caption is sized for the longest it shows; the seller writes the price or the ball's state in it.
    Button& buy = MakeButton("BuyButton", c, kBottom, {200, 130}, {0, 85}, ShopSkin::kOwned, colors::kGreen);
    // Or free once the stars reach its total.
    if (const int stars = catalogues::SkinStars(offer.skin); stars > 0) {
      Picture("Star", c, kTopRight, {50, 50}, {-78, -30}, sprite::kStar, colors::kGold);
      Text("Stars", c, kTopRight, {70, 50}, {-28, -30}, std::to_string(stars), kMinFont, true, colors::kGold);
    }
    auto& seller = buy.gameObject().AddComponent<ShopSkin>();
    seller.title = std::string(catalogues::SkinName(offer.skin)) + " ball";
    seller.skin = offer.skin;
    seller.cost = offer.cost;
    seller.caption = buy.gameObject().GetComponentInChildren<Label>(true);
    seller.caption->text = std::to_string(offer.cost);
    // Round capitals (O, W, D) run wider than the button's rule of thumb allows for.
    seller.caption->fontSize = seller.caption->fontSize * 4 / 5;
    Image& owned = Picture("OwnedMark", c, kTopRight, {72, 72}, {-30, -30}, sprite::kCheck, colors::kGreen);
    seller.ownedMark = &owned.gameObject();
  }
  Ref<ShopUI> ref = &shop;
  OnClick(CloseButton(f), [ref] { if (ref) ref->Close(); });
  return shop;
}

DailyTasksUI& BuildQuests(Transform& parent) {
  GameObject& screen = Fill("Quests", parent);
  Transform& t = screen.transform();
  auto& ui = screen.AddComponent<DailyTasksUI>();
  GameObject& frame = ScreenFrame(t, {980, 1400}, "DAILY QUESTS");
  GameObject& list = Node("List", frame.transform(), kTop, {900, 1100}, {0, -750});
  auto& tasks = list.AddComponent<DailyTasks>();
  for (int i = 0; i < 3; ++i) tasks.dailyQuestHolders.emplace_back(&QuestRow(list.transform(), i));
  Ref<DailyTasksUI> ref = &ui;
  OnClick(CloseButton(frame.transform()), [ref] { if (ref) ref->Close(); });
  return ui;
}

ScreenUI& BuildSettings(GameObject& screen, PopUpsUI& popUps, bool tuning) {
  Transform& t = screen.transform();
  auto& ui = screen.AddComponent<ScreenUI>();
  // Landscape: the pages on the left, the buttons under them in portrait stacked on the right.
  GameObject& frame = ScreenFrame(t, {1000, 1600}, "SETTINGS", {1500, 1380});
  Transform& f = frame.transform();

  // The player's own settings; the ball and camera tuning, for testing, has a tab of its own only when asked for.
  GameObject& pages = Node("Pages", f, kTop, {kPageWidth, 1000}, {0, -830});
  std::vector<TabSpec> tabs = {{"Game", "GAME"}, {"Controls", "CONTROLS"}, {"Access", "ACCESS"}};
  if (tuning) tabs.push_back({"Tuning", "TUNING"});
  TabPages(f, pages, {0, -240}, 140, tabs);
  Landscape(pages, kTop, {-250, -830});
  Landscape(f.Find("Tabs")->gameObject(), kTop, {-250, -240});
  Transform& game = *pages.transform().GetChild(0);
  SoundBlock(Node("Sound", game, kTop, {kPageWidth, 400}, {0, -200}), kPageWidth);
  BuildPlayPage(game);
  Ref<PopUpsUI> hints = &popUps;
  OnClick(MakeButton("ControlsButton", game, kTop, {560, 130}, {0, -910}, "HOW TO PLAY", colors::kBlue, sprite::kPlay),
          [hints] { if (hints) hints->ShowTutorial(); });

  BuildControlsPage(pages.transform().GetChild(1)->gameObject());
  BuildAccessPage(*pages.transform().GetChild(2));
  if (tuning) BuildTuningPage(*pages.transform().GetChild(3));

  Ref<PopUpsUI> pops = &popUps;
  const struct {
    const char* name;
    const char* caption;
    Color color;
    void (PopUpsUI::*show)();
  } buttons[] = {{"AboutButton", "ABOUT", colors::kBlue, &PopUpsUI::ShowAbout},
                 {"RestartButton", "RESTART", colors::kPurple, &PopUpsUI::ShowRestart},
                 {"MenuButton", "NEW GAME", colors::kRed, &PopUpsUI::ShowApprove}};
  for (size_t i = 0; i < std::size(buttons); ++i) {
    const float step = static_cast<float>(i);
    Button& b = MakeButton(buttons[i].name, f, kBottom, {280, 130}, {-310 + 310 * step, 110}, buttons[i].caption,
                           buttons[i].color);
    Landscape(b.gameObject(), kTop, {540, -500 - 200 * step});
    OnClick(b, [pops, show = buttons[i].show] { if (pops) (pops.Get()->*show)(); });
  }
  Ref<ScreenUI> ref = &ui;
  OnClick(CloseButton(f), [ref] { if (ref) ref->Close(); });
  return ui;
}

DailyRewardPanel& BuildDailyReward(Transform& parent) {
  GameObject& screen = Fill("DailyReward", parent);
  Transform& t = screen.transform();
  auto& ui = screen.AddComponent<DailyRewardUI>();
  GameObject& frame = ScreenFrame(t, {1000, 1500}, "DAILY REWARD");
  GameObject& platesObj = Node("Plates", frame.transform(), kTop, {940, 1000}, {0, -700});
  auto& panel = platesObj.AddComponent<DailyRewardPanel>();
  panel.rewardList = catalogues::DailyRewards();
  for (int day = 0; day < 7; ++day) {
    // Three plates a row; the seventh, the big one, has a row of its own.
    const bool last = day == 6;
    const Vec2 size = last ? Vec2{880, 280} : Vec2{280, 330};
    const Vec2 grid{-300.0f + 300.0f * static_cast<float>(day % 3), -190.0f - 350.0f * static_cast<float>(day / 3)};
    const Vec2 at = last ? Vec2{0, -860} : grid;
    Image& plate = Picture("Day" + std::to_string(day + 1), platesObj.transform(), kTop, size, at, sprite::kPanel,
                           colors::kPlate);
    Transform& p = plate.transform();
    auto& view = plate.gameObject().AddComponent<DailyReward>();
    Image& active = Picture("Active", p, kCentre, size + Vec2{30, 30}, {}, sprite::kGlow, colors::kGold);
    Text("Day", p, kTop, {260, 70}, {0, -50}, "Day " + std::to_string(day + 1), 44, true);
    const DailyRewardPanel::Reward& reward = panel.rewardList[static_cast<size_t>(day)];
    const BoosterKind* booster = FindBooster(reward.type);
    const char* icon = booster ? booster->icon : sprite::kHeart;
    if (reward.type == Resource::Coin) Coin("Icon", p, kCentre, 130, {0, 0});
    else Picture("Icon", p, kCentre, {130, 130}, {0, 0}, icon, Color::White());
    std::string amount = std::to_string(reward.amount);
    if (last) amount += " + bonus";
    Text("Amount", p, kBottom, {last ? 600.0f : 260.0f, 70}, {0, 50}, amount, 44, true, colors::kGold);
    Image& taken = Picture("Taken", p, kCentre, {150, 150}, {}, sprite::kCheck, colors::kGreen);
    view.active = &active.gameObject();
    view.taken = &taken.gameObject();
    active.gameObject().SetActive(false);
    taken.gameObject().SetActive(false);
    panel.rewardPlates.emplace_back(&view);
  }
  Ref<DailyRewardPanel> panelRef = &panel;
  Ref<DailyRewardUI> ref = &ui;
  OnClick(MakeButton("TakeButton", t, kCentre, {600, 180}, {0, -620}, "TAKE", colors::kGreen, sprite::kGift),
          [panelRef, ref] {
            if (panelRef) panelRef->GetDailyReward();
            if (ref) ref->Close();
          });
  // Over the menu the screen leaves as they set off, a fan of coins, each going its own way.
  GameObject& coins = Fill("DailyRewardCoins", parent);
  for (int i = 0; i < kDailyRewardCoins; ++i) {
    Image& coin = Coin("Coin" + std::to_string(i), coins.transform(), kBottomLeft, 70, {});
    coin.gameObject().AddComponent<CanvasPoint>().mode = CanvasPoint::Mode::Follower;
    auto& flight = coin.gameObject().AddComponent<CoinToBar>();
    flight.burstAngle = -180 + 360.0f * (static_cast<float>(i) + 0.5f) / kDailyRewardCoins;
    panel.flyingCoins.emplace_back(&flight);
    coin.gameObject().SetActive(false);
  }
  for (const Ref<DailyReward>& plate : panel.rewardPlates) plate->gameObject().AddComponent<CanvasPoint>();
  return panel;
}

PopUpsUI& BuildPopUps(Transform& parent, const LevelUiOptions& options) {
  GameObject& screen = Fill("PopUps", parent);
  Transform& t = screen.transform();
  auto& ui = screen.AddComponent<PopUpsUI>();
  ui.lastLevel = options.lastLevel;
  Ref<PopUpsUI> ref = &ui;
  auto closeAll = [ref] { if (ref) ref->Close(); };

  GameObject& about = PopUp(t, "About", "ABOUT", "Rollway\nRoll the ball to the finish.\nMade with love.");
  OnClick(MakeButton("OkButton", about.transform(), kCentre, {400, 150}, {0, -280}, "OK", colors::kGreen), closeAll);
  ui.about = &about;

  // Starting over from the settings screen: it says what goes, and only its red button erases.
  GameObject& approve = Fill("Approve", t);
  auto& newGame = approve.AddComponent<NewGameApprove>();
  PopUpPanel(approve, "NEW GAME?", "", 860, &newGame.message);
  Ref<NewGameApprove> newGameRef = &newGame;
  OnClick(MakeButton("YesButton", approve.transform(), kCentre, {330, 150}, {-185, -280}, "START OVER", colors::kRed),
          [newGameRef] { if (newGameRef) newGameRef->Confirm(); });
  OnClick(MakeButton("NoButton", approve.transform(), kCentre, {330, 150}, {185, -280}, "KEEP", colors::kGreen),
          closeAll);
  ui.approve = &approve;

  GameObject& restart = PopUp(t, "Restart", "RESTART?", "Start this level again?");
  OnClick(MakeButton("YesButton", restart.transform(), kCentre, {330, 150}, {-185, -280}, "YES", colors::kGreen),
          [] { if (LevelManager::Instance) LevelManager::Instance->Restart(); });
  OnClick(MakeButton("NoButton", restart.transform(), kCentre, {330, 150}, {185, -280}, "NO", colors::kRed), closeAll);
  ui.restart = &restart;

  GameObject& getLives = PopUp(t, "GetLives", "GET LIVES", "One more life for the road?");
  auto& seller = getLives.AddComponent<GetLives>();
  seller.lifeCost = catalogues::kLifeCost;
  seller.buyLife = &MakeButton("BuyLifeButton", getLives.transform(), kCentre, {700, 160}, {0, -170},
                               "1 LIFE  " + std::to_string(seller.lifeCost), colors::kGreen, sprite::kCoin);
  OnClick(MakeButton("CloseButton", getLives.transform(), kCentre, {400, 140}, {0, -340}, "CLOSE", colors::kRed),
          closeAll);
  ui.getLives = &getLives;

  ui.endGame = &EndGamePopUp(t);

  ui.tutorPC = &KeysHint(t, closeAll);
  ui.tutorMobile = &FingerHint(t, closeAll);
  ui.tutorCorner = &CornerHint(t);
  return ui;
}

}  // namespace content::screens
