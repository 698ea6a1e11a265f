#include "content/ui/PlayFeedbackUi.h"

#include <string>

#include "content/ui/UiKit.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/PlayFeedbackPanel.h"

namespace content::screens {

using namespace uikit;

void BuildPlayFeedback(Transform& gameplay, const LevelUiOptions& options) {
  auto& panel = gameplay.gameObject().AddComponent<PlayFeedbackPanel>();

  // The coins of this run, in gold on the bank's plate shape, right under the bank so the two read together
  // and apart: what is taken now is paid into the bank at the win.
  Image& plate = Picture("RunCoins", gameplay, kTopRight, {300, 110}, {-190, -400}, sprite::kPill, colors::kDim);
  Picture("Icon", plate.transform(), {0, 0.5f}, {76, 76}, {55, 0}, sprite::kCoin, colors::kGold);
  panel.runCoins = &Text("Amount", plate.transform(), kCentre, {180, 100}, {40, 0}, "0", 52, true, colors::kGold);
  panel.runCoinsPlate = plate.rectTransform();

  GameObject& pops = Fill("CoinPops", gameplay);
  for (size_t i = 0; i < panel.pops.size(); ++i)
    panel.pops[i] = &Text("Pop" + std::to_string(i), pops.transform(), kBottomLeft, {200, 90}, {}, "+1", 64, true,
                          colors::kGold);

  // Below the top counters and above the road's far end, so it never hides the ball's way: on a tall phone
  // the track 25 units ahead, where the next hazard comes into sight, lies just under its lower edge.
  Image& banner = Picture("Banner", gameplay, kTop, {640, 130}, {0, -530}, sprite::kPanel, {0.1f, 0.55f, 0.25f, 0.92f});
  Text("Title", banner.transform(), kCentre, {600, 70}, {0, 22}, "CHECKPOINT", 56, true);
  panel.bannerLife =
      &Text("Life", banner.transform(), kCentre, {600, 50}, {0, -36}, "+1 life", 40, true, colors::kGold).gameObject();
  panel.banner = banner.rectTransform();

  if (options.name.empty()) return;
  // Where the checkpoint banner shows (a checkpoint taken meanwhile puts its own in its place): high on the
  // screen, over the far end of the road, never over the track just ahead of the ball.
  Image& level =
      Picture("LevelBanner", gameplay, kTop, {760, 200}, {0, -580}, sprite::kPanel, {0.08f, 0.1f, 0.2f, 0.8f});
  panel.levelBanner = &level.gameObject();
  const std::string number = "LEVEL " + std::to_string(options.level);
  panel.levelBannerParts = {
      &level, &Text("Number", level.transform(), kCentre, {700, 70}, {0, 50}, number, 50, true, colors::kGold),
      &Text("Name", level.transform(), kCentre, {720, 100}, {0, -30}, options.name, 72, true)};
  level.gameObject().SetActive(false);
}

}  // namespace content::screens
