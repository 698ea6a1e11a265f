/*
 * Turns game events into screen and vibration calls. The awake flag mirrors the last request made
 * to the device, so a request goes out only when play begins or ends, not at each state change.
 */
#include "ui/DeviceFeedback.h"

#include "core/GameStateManager.h"
#include "core/PlayerOptions.h"
#include "level/PlayFeedback.h"
#include "platform/Device.h"
#include "profile/Player.h"

void DeviceFeedback::OnEnable() {
  GameStateManager::OnAfterStateChanged.Add(this, &DeviceFeedback::OnState);
  Player::OnHit.Add(this, &DeviceFeedback::OnHit);
  PlayFeedback::OnCheckpoint.Add(this, &DeviceFeedback::OnCheckpoint);
}

void DeviceFeedback::OnDisable() {
  GameStateManager::OnAfterStateChanged.Remove(this, &DeviceFeedback::OnState);
  Player::OnHit.Remove(this, &DeviceFeedback::OnHit);
  PlayFeedback::OnCheckpoint.Remove(this, &DeviceFeedback::OnCheckpoint);
  // Once unsubscribed, no later state change could release the screen, so a hold still in force is
  // dropped here.
  if (awake_) Device::KeepAwake(false);
  awake_ = false;
}

void DeviceFeedback::OnState(GameState state) {
  // Respawn and Restart pass between two moments of play: the screen stays on through them.
  const bool playing = state == GameState::Start || state == GameState::Play || state == GameState::Respawn ||
                       state == GameState::Restart;
  if (playing != awake_) Device::KeepAwake(playing);
  awake_ = playing;
  // Finish is not among the playing states, so the screen is released just before this buzz.
  if (state == GameState::Finish) Buzz(finishBuzz);
}

void DeviceFeedback::OnHit() { Buzz(lostBallBuzz); }

void DeviceFeedback::OnCheckpoint(bool) { Buzz(checkpointBuzz); }

// The setting is read at each buzz, so switching it takes effect at once.
void DeviceFeedback::Buzz(int milliseconds) {
  if (PlayerOptions::Vibration()) Device::Vibrate(milliseconds);
}
