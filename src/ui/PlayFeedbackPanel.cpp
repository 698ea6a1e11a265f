/*
 * Turns play events into short HUD effects. Coin, checkpoint and state events are heard while the
 * panel is enabled; an effect starts when its age is set to 0, and Animate adds the frame's time
 * to each running age until the effect ends and the age goes back to -1. Start stores the banner's
 * resting place and the level banner's alphas, which Animate works from.
 */
#include "ui/PlayFeedbackPanel.h"

#include <algorithm>
#include <string>

#include "core/GameStateManager.h"
#include "core/PlayerOptions.h"
#include "level/LevelManager.h"
#include "level/PlayFeedback.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/widgets/Canvas.h"
#include "ui/PopIn.h"

namespace {
// How far a "+1" rises, how much the counter swells, how far the banner drops in, in canvas pixels or times.
constexpr float kPopRise = 160, kBumpScale = 0.3f, kBumpSeconds = 0.25f, kBannerDrop = 120;
constexpr float kBannerSlideSeconds = 0.2f;

void SetAlpha(Graphic& g, float a) { g.color.a = std::clamp(a, 0.0f, 1.0f); }
}  // namespace

void PlayFeedbackPanel::OnEnable() {
  PlayFeedback::OnCoin.Add(this, &PlayFeedbackPanel::CoinTaken);
  PlayFeedback::OnCheckpoint.Add(this, &PlayFeedbackPanel::CheckpointTaken);
  GameStateManager::OnAfterStateChanged.Add(this, &PlayFeedbackPanel::OnStateChanged);
}

void PlayFeedbackPanel::OnDisable() {
  PlayFeedback::OnCoin.Remove(this, &PlayFeedbackPanel::CoinTaken);
  PlayFeedback::OnCheckpoint.Remove(this, &PlayFeedbackPanel::CheckpointTaken);
  GameStateManager::OnAfterStateChanged.Remove(this, &PlayFeedbackPanel::OnStateChanged);
}

void PlayFeedbackPanel::OnStateChanged(GameState state) {
  // The win panel shows the run's coins as its reward and pays them into a bank of its own: two more coin
  // plates behind it would only blur which figure is which.
  const bool won = state == GameState::Finish;
  // Any state other than the win brings both plates back.
  if (bank) bank->SetActive(!won);
  if (runCoinsPlate) runCoinsPlate->gameObject().SetActive(!won);
}

void PlayFeedbackPanel::Start() {
  for (const Ref<Label>& pop : pops)
    if (pop) pop->gameObject().SetActive(false);
  if (banner) {
    // Taken before Animate first moves the banner, as each later position is an offset from it.
    bannerHome_ = banner->anchoredPosition;
    banner->gameObject().SetActive(false);
  }
  // The panel starts with play, once a level run: the level introduces itself then.
  if (levelBanner) {
    // The alphas are kept because the fade overwrites them: scaling the current alpha each frame
    // would compound and fade far too fast.
    for (size_t i = 0; i < levelBannerParts.size(); ++i)
      if (levelBannerParts[i]) levelBannerAlpha_[i] = levelBannerParts[i]->color.a;
    levelBanner->SetActive(true);
    levelBannerAge_ = 0;
  }
  // Read once, so a change of the option reaches this panel only at its next Start.
  reducedMotion_ = PlayerOptions::ReducedMotion();
  ShowCoins(LevelManager::Instance ? LevelManager::Instance->levelCoins : 0);
}

void PlayFeedbackPanel::ShowCoins(int coins) {
  if (coins == shownCoins_) return;
  // The first figure (shownCoins_ still -1) and a fall change the text without a bump.
  if (shownCoins_ >= 0 && coins > shownCoins_ && !reducedMotion_) bumpAge_ = 0;
  shownCoins_ = coins;
  if (runCoins) runCoins->text = "+" + std::to_string(coins);
}

void PlayFeedbackPanel::CoinTaken(Vec3 at) {
  // The level counts the coin on the same pick-up; whichever hears it first, the counter shows it now.
  if (LevelManager::Instance) ShowCoins(std::max(LevelManager::Instance->levelCoins, shownCoins_ + 1));
  Camera* cam = Camera::main();
  Label* pop = pops[nextPop_].Get();
  if (!cam || !pop) return;
  const Vec3 screen = cam->WorldToScreenPoint(at);
  // A point behind the camera has no place on the screen, so no "+1" floats for it; the counter
  // has already been updated.
  if (screen.z <= 0) return;
  const Canvas* canvas = pop->rectTransform() ? pop->rectTransform()->canvas() : nullptr;
  const float scale = canvas ? canvas->scaleFactor() : 1;
  // Screen pixels become canvas units: at a scale factor of 2, pixel 600 lies at 300.
  popState_[nextPop_] = {0, Vec2{screen.x, screen.y} / scale};
  pop->gameObject().SetActive(true);
  // Labels are reused in turn, so a seventh coin within 0.8 s takes over the label of the first
  // and restarts it.
  nextPop_ = (nextPop_ + 1) % kPops;
}

void PlayFeedbackPanel::CheckpointTaken(bool lifeGiven) {
  // A checkpoint ends the level's introduction at once, so the two banners do not show together.
  if (levelBanner && levelBannerAge_ >= 0) {
    levelBannerAge_ = -1;
    levelBanner->SetActive(false);
  }
  if (!banner) return;
  if (bannerLife) bannerLife->SetActive(lifeGiven);
  banner->gameObject().SetActive(true);
  // Another checkpoint while the banner is up restarts its time on show.
  bannerAge_ = 0;
  // Swell drives only the scale and Animate only the position, so they can run side by side.
  StartCoroutine(Swell(&banner->gameObject(), {.from = 0.6f, .peak = 1.15f, .seconds = 0.3f}));
}

void PlayFeedbackPanel::Update() {
  // The level's own count has the last word each frame, over the figure CoinTaken may have run
  // ahead with.
  if (LevelManager::Instance) ShowCoins(LevelManager::Instance->levelCoins);
  Animate(Time::deltaTime());
}

void PlayFeedbackPanel::Animate(float dt) {
  for (size_t i = 0; i < kPops; ++i) {
    Pop& p = popState_[i];
    Label* pop = pops[i].Get();
    if (p.age < 0 || !pop) continue;
    p.age += dt;
    if (p.age >= kPopSeconds) {
      p.age = -1;
      pop->gameObject().SetActive(false);
      continue;
    }
    const float t = p.age / kPopSeconds;
    // Rises fast, then slows; fades over its second half.
    pop->rectTransform()->anchoredPosition = p.from + Vec2{0, kPopRise * (1 - (1 - t) * (1 - t))};
    // Above 1 in the first half, where SetAlpha clamps it to opaque; at t = 0.75 it is 0.5.
    SetAlpha(*pop, 2 * (1 - t));
  }
  if (bumpAge_ >= 0 && runCoinsPlate) {
    bumpAge_ += dt;
    const float t = std::min(bumpAge_ / kBumpSeconds, 1.0f);
    // Starts at 1.3 times the size and shrinks evenly to 1, so the last step leaves the plate at
    // its own size.
    runCoinsPlate->transform().SetLocalScale(Vec3::One() * (1 + kBumpScale * (1 - t)));
    if (t >= 1) bumpAge_ = -1;
  }
  if (levelBannerAge_ >= 0 && levelBanner) {
    levelBannerAge_ += dt;
    if (levelBannerAge_ >= kLevelBannerSeconds) {
      levelBannerAge_ = -1;
      levelBanner->SetActive(false);
    } else {
      // Stays at 1 until 1.7 s, then falls: at 2.1 s, 0.4 s of the 0.8 s fade are left, which
      // gives 0.5.
      const float fade = std::min((kLevelBannerSeconds - levelBannerAge_) / kLevelBannerFade, 1.0f);
      for (size_t i = 0; i < levelBannerParts.size(); ++i)
        if (levelBannerParts[i]) SetAlpha(*levelBannerParts[i], levelBannerAlpha_[i] * fade);
    }
  }
  if (bannerAge_ >= 0 && banner) {
    bannerAge_ += dt;
    if (bannerAge_ >= kBannerSeconds) {
      bannerAge_ = -1;
      banner->gameObject().SetActive(false);
      return;
    }
    const float in = reducedMotion_ ? 1 : std::min(bannerAge_ / kBannerSlideSeconds, 1.0f);
    // Starts 120 above its place; halfway through the slide it is 120 * 0.25 = 30 above. Under
    // reduced motion the offset is 0 from the first frame.
    banner->anchoredPosition = bannerHome_ + Vec2{0, kBannerDrop * (1 - in) * (1 - in)};
  }
}
