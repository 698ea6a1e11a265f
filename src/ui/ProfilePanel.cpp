/*
 * Switches the profile between two choices, ball skins and sky backgrounds, that share one pair of
 * arrows and one index. Entering a mode moves the camera, reads afresh the list or count to cycle
 * through and takes up the current choice; ChangeVisual then steps the index and hands the result
 * to Player. A mode must be entered before a step, so Start opens ball mode.
 */
#include "ui/ProfilePanel.h"

#include <algorithm>

#include "core/GameSettings.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "profile/LevelRecord.h"
#include "profile/Player.h"

void ProfilePanel::Start() {
  if (ballSelect) ballSelect->onClick.Add(this, &ProfilePanel::BallSelect);
  if (backSelect) backSelect->onClick.Add(this, &ProfilePanel::BackSelect);
  // Found before BallSelect runs, because SetCamera does nothing while cam is empty.
  if (Camera* main = Camera::main()) cam = main->gameObject().GetComponent<CameraFollow>();
  if (!cam) Log::Warning("Profile panel found no CameraFollow on the main camera");
  BallSelect();
}

void ProfilePanel::OnDestroy() {
  if (ballSelect) ballSelect->onClick.Remove(this, &ProfilePanel::BallSelect);
  if (backSelect) backSelect->onClick.Remove(this, &ProfilePanel::BackSelect);
}

void ProfilePanel::BallSelect() {
  Log::Info("Ball select");
  SetCamera(CameraState::BallSelect);
  isBallSelect = true;
  skins = Player::GetSkins();
  if (skins.size() < 2) {
    ShowArrows(false);
    ShowHint("Buy more balls in the shop to change yours");
    return;
  }
  ShowArrows(true);
  ShowHint("Tap the arrows to change your ball");
  const auto it = std::find(skins.begin(), skins.end(), Player::GetSkin());
  // From -1 a right step gives 0, the first skin; a left step gives -2, which Wrap turns into the
  // last.
  index = it == skins.end() ? -1 : static_cast<int>(it - skins.begin());
}

void ProfilePanel::BackSelect() {
  Log::Info("Back select");
  GameSettings* settings = GameSettings::Instance.Get();
  backsLenght = settings ? static_cast<int>(settings->visualSettings.backs.size()) : 0;
  Log::Info("{0} skyboxes", backsLenght);
  SetCamera(CameraState::BackSelect);
  isBallSelect = false;
  ShowArrows(true);
  ShowHint("Tap the arrows to change the sky");
  index = settings ? settings->visualSettings.backID : 0;
}

void ProfilePanel::ChangeVisual(bool isRight) {
  index += isRight ? 1 : -1;
  Log::Info("Set index {0}", index);
  if (isBallSelect) {
    // Arrows are hidden with fewer than two skins, but a scene may still call in.
    if (skins.empty()) return;
    index = Wrap(index, static_cast<int>(skins.size()));
    Player::ChangeSkin(skins[static_cast<size_t>(index)]);
  } else {
    if (backsLenght <= 0) return;
    index = Wrap(index, backsLenght);
    // Skies the star total has not opened yet are passed over.
    const int stars = LevelRecord::TotalStars();
    // The count of tries ends the search even if no sky is open. With 5 skies and 3 and 4 closed,
    // a right step from 2 tries 3, then 4, then wraps to 0.
    for (int tries = 0; tries < backsLenght && !LevelRecord::SkyOpen(index, stars); ++tries)
      index = Wrap(index + (isRight ? 1 : -1), backsLenght);
    Player::SetSkybox(index);
  }
}

// Jumps to the opposite end rather than taking a remainder, so count must be above zero.
int ProfilePanel::Wrap(int value, int count) {
  if (value >= count) return 0;
  if (value < 0) return count - 1;
  return value;
}

void ProfilePanel::SetCamera(CameraState state) {
  if (cam) cam->state = state;
}

void ProfilePanel::ShowArrows(bool show) {
  if (arrows) arrows->SetActive(show);
}

void ProfilePanel::ShowHint(const char* text) {
  if (hint) hint->text = text;
}
