#pragma once
// The HUD's share of the feedback of play: the coins of this run (kept apart from the bank, which is paid only
// at the win; both leave the HUD at the win, where the win panel's own bank takes the payout) with a bump when
// one is taken, a "+1" floating up from each coin taken, the checkpoint banner, and
// the level's number and name as play begins, fading out.
// Per frame it only moves and fades what is already built; text changes only when the run's coins do.

#include <array>

#include "core/GameState.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"

class PlayFeedbackPanel : public Component {
 public:
  static constexpr size_t kPops = 6;
  static constexpr float kPopSeconds = 0.8f, kBannerSeconds = 1.8f;
  // The level's banner is held this long, then fades out over the last kLevelBannerFade of it.
  static constexpr float kLevelBannerSeconds = 2.5f, kLevelBannerFade = 0.8f;

  // The run's coin count and the plate it sits on.
  Ref<Label> runCoins;
  Ref<RectTransform> runCoinsPlate;
  // The bank's plate on the HUD.
  Ref<GameObject> bank;
  // "+1" labels anchored at the bottom-left of a rectangle filling the canvas, used in turn.
  std::array<Ref<Label>, kPops> pops;
  Ref<RectTransform> banner;
  // "+1 life" under the banner's title, shown when the checkpoint gave one.
  Ref<GameObject> bannerLife;
  // The level's banner and what it is drawn with (its plate and labels), each faded from its own alpha.
  Ref<GameObject> levelBanner;
  std::array<Ref<Graphic>, 4> levelBannerParts;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  void CoinTaken(Vec3 at);
  void CheckpointTaken(bool lifeGiven);
  void OnStateChanged(GameState state);
  void ShowCoins(int coins);
  void Animate(float dt);

  struct Pop {
    float age = -1;
    Vec2 from;
  };
  std::array<Pop, kPops> popState_{};
  size_t nextPop_ = 0;
  int shownCoins_ = -1;
  float bumpAge_ = -1, bannerAge_ = -1, levelBannerAge_ = -1;
  std::array<float, 4> levelBannerAlpha_{};
  Vec2 bannerHome_;
  bool reducedMotion_ = false;
};
