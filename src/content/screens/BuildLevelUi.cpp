#include "content/screens/BuildLevelUi.h"

#include "content/screens/Screens.h"
#include "content/screens/UiKit.h"
#include "platform/GameObject.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/PopUpsUI.h"
#include "ui/SaveNotice.h"
#include "ui/ScreenUI.h"

namespace content {
namespace {

// Layers, bottom to top: the joystick takes what no button above it takes.
constexpr int kInputOrder = 0;
constexpr int kHudOrder = 1;
constexpr int kScreensOrder = 2;

GameObject& CanvasRoot(int sortOrder) {
  GameObject& root = GameObject::Create("Canvas");
  Canvas& canvas = root.AddComponent<Canvas>();
  // The whole reference fits on every screen, turned with it: layouts count on 1080 canvas pixels across
  // the short side and 1920 along the long one.
  canvas.referenceResolution = {1080, 1920};
  canvas.scaleMode = Canvas::ScaleMode::Expand;
  canvas.sortOrder = sortOrder;
  root.AddComponent<RectTransform>();
  return root;
}

// Above every screen, clear of the top bar's counters.
void BuildSaveNotice(Transform& parent) {
  GameObject& holder = uikit::Node("SaveNotice", parent, uikit::kTop, {900, 110}, {0, -260});
  auto& watch = holder.AddComponent<SaveNotice>();
  GameObject& plate = uikit::Picture("Notice", holder.transform(), uikit::kCentre, {900, 110}, {}, nullptr,
                                     uikit::colors::kRed).gameObject();
  uikit::Text("Text", plate.transform(), uikit::kCentre, {860, 100}, {}, SaveNotice::kText, 44, true);
  watch.notice = &plate;
}

// A choice of the command line, the same for every level of a run.
bool tuningTab = false;

}  // namespace

void ShowTuningTab(bool shown) { tuningTab = shown; }
bool TuningTabShown() { return tuningTab; }

GameObject& BuildLevelUi(const LevelUiOptions& options) {
  screens::BuildInput(CanvasRoot(kInputOrder));
  GameObject& hud = CanvasRoot(kHudOrder);

  GameObject& top = CanvasRoot(kScreensOrder);
  Transform& t = top.transform();
  // Later siblings are drawn and hit on top: pop-ups over everything, the chest over the win panel.
  screens::BuildLevelEnd(t, options);
  screens::Overlays overlays;
  overlays.pause = &screens::BuildPause(t);
  overlays.shop = &screens::BuildShop(t);
  overlays.quests = &screens::BuildQuests(t);
  overlays.levels = &screens::BuildLevelMap(t, options);
  overlays.daily = &screens::BuildDailyRun(t);
  GameObject& settingsSlot = uikit::Fill("Settings", t);
  screens::BuildChest(t);
  overlays.dailyReward = &screens::BuildDailyReward(t);
  overlays.popUps = &screens::BuildPopUps(t, options);
  overlays.settings = &screens::BuildSettings(settingsSlot, *overlays.popUps, options.tuning);

  screens::BuildGameUi(hud, overlays, options);
  BuildSaveNotice(top.transform());
  return top;
}

}  // namespace content
