#include "level/BallSkin.h"

#include "core/GlobalHelpers.h"
#include "platform/Log.h"
#include "profile/Player.h"

void BallSkin::Start() { SkinChange(); }

void BallSkin::OnEnable() { Player::OnSkinChange.Add(this, &BallSkin::SkinChange); }

void BallSkin::OnDisable() { Player::OnSkinChange.Remove(this, &BallSkin::SkinChange); }

void BallSkin::SkinChange() {
  current = Player::skin;
  Refresh();
}

void BallSkin::Refresh() {
  GlobalHelpers::ChangeActiveChildren(transform(), false);
  // A skin number from a damaged save must not leave the ball invisible: fall back to the first model.
  if (current < 0 || current >= static_cast<int>(skins.size())) {
    Log::Warning("Ball skin {0} does not exist; showing skin 0", current);
    current = 0;
  }
  if (current < static_cast<int>(skins.size()) && skins[static_cast<size_t>(current)])
    skins[static_cast<size_t>(current)]->SetActive(true);
}
