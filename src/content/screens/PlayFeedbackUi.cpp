#include "content/screens/PlayFeedbackUi.h"

#include <string>

#include "content/screens/UiKit.h"
#include "platform/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "ui/PlayFeedbackPanel.h"

namespace content::screens {

using namespace uikit;

void BuildPlayFeedback(Transform& gameplay, const LevelUiOptions& options, GameObject& bank) {
  auto& panel = gameplay.gameObject().AddComponent<PlayFeedbackPanel>();
  panel.bank = &bank;

  // The coins of this run, right under the bank so the two read together, and unlike it at a glance: a smaller
  // amber plate with the figure signed ("+12"), what is taken now and is paid into the bank at the win.
  constexpr Color kAmber{0.62f, 0.38f, 0.04f, 0.95f};
  Image& plate = Picture("RunCoins", gameplay, kTopRight, {250, 92}, {-190, -392}, sprite::kPill, kAmber);
  Coin("Icon", plate.transform(), {0, 0.5f}, 64, {46, 0});
  panel.runCoins = &Text("Amount", plate.transform(), kCentre, {160, 84}, {34, 0}, "+0", 46, true);
  panel.runCoinsPlate = plate.rectTransform();

  GameObject& pops = Fill("CoinPops", gameplay);
  for (size_t i = 0; i < panel.pops.size(); ++i)
    panel.pops[i] = &Text("Pop" + std::to_string(i), pops.transform(), kBottomLeft, {200, 90}, {}, "+1", 64, true,
                          colors::kGold);

  // Over the level's title and progress bar for the moment it shows, clear of the pause button and the counters:
  // anywhere lower it would hide the road's far end, where the next hazard comes into sight, on one screen shape
  // or another.
  Image& banner = Picture("Banner", gameplay, kTop, {640, 130}, {0, -140}, sprite::kPanel, {0.1f, 0.55f, 0.25f, 1.0f});
  Text("Title", banner.transform(), kCentre, {600, 70}, {0, 22}, "CHECKPOINT", 56, true);
  panel.bannerLife =
      &Text("Life", banner.transform(), kCentre, {600, 50}, {0, -36}, "+1 life", 40, true, colors::kGold).gameObject();
  panel.banner = banner.rectTransform();

  if (options.name.empty()) return;
  // Where the checkpoint banner shows (a checkpoint taken meanwhile puts its own in its place), over the HUD's
  // title, never over the road.
  // A level that opens a world names the world above its own number and name, the banner taller to hold it.
  const bool opens = !options.world.empty();
  const float lift = opens ? 30 : 0;
  Image& level = Picture("LevelBanner", gameplay, kTop, {640, 170 + 2 * lift}, {0, -135 - lift}, sprite::kPanel,
                         {0.08f, 0.1f, 0.2f, 1.0f});
  panel.levelBanner = &level.gameObject();
  const std::string number = options.daily ? std::string("DAILY RUN") : "LEVEL " + std::to_string(options.level);
  panel.levelBannerParts = {
      &level, &Text("Number", level.transform(), kCentre, {600, 60}, {0, 45 - lift}, number, 44, true, colors::kGold),
      &Text("Name", level.transform(), kCentre, {600, 90}, {0, -30 - lift}, options.name, 60, true), nullptr};
  if (opens)
    panel.levelBannerParts[3] = &Text("World", level.transform(), kCentre, {600, 56}, {0, 45 + lift}, options.world,
                                      40, true, colors::kOrange);
  level.gameObject().SetActive(false);
}

}  // namespace content::screens
