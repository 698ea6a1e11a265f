/*
 * Replays GhostRun's path on a clock of its own, which starts at GhostRun::StartTime and advances
 * by frame time once BallRolls has been true. Checkpoint events compare that clock with the time
 * of the nearest path point and send the difference through OnSplit. Start decides once whether to
 * show, so the path must be set before it.
 */
#include "level/GhostBall.h"

#include "core/PlayerOptions.h"
#include "level/GhostRun.h"
#include "level/PlayFeedback.h"
#include "platform/Time.h"

void GhostBall::OnEnable() { PlayFeedback::OnCheckpoint.Add(this, &GhostBall::CheckpointTaken); }

void GhostBall::OnDisable() { PlayFeedback::OnCheckpoint.Remove(this, &GhostBall::CheckpointTaken); }

void GhostBall::Start() {
  shown_ = PlayerOptions::Ghost() && !GhostRun::Path().empty();
  if (body) body->SetActive(shown_);
  clock_ = GhostRun::StartTime();
  if (shown_) transform().SetPosition(GhostRun::PositionAt(clock_));
}

bool GhostBall::BallRolls() {
  const GameObject* ball = GameObject::FindWithTag("Player");
  if (!ball) return false;
  const Vec3 at = ball->transform().position();
  // The first sighting becomes the rest position, so that call returns false.
  if (!restSeen_) {
    restSeen_ = true;
    rest_ = at;
  }
  return GhostRun::Rolled(rest_, at);
}

void GhostBall::Update() {
  if (!shown_) return;
  // Once set, rolling_ stays set, so a respawned ball at rest does not stop the clock.
  if (!rolling_ && !(rolling_ = BallRolls())) return;
  clock_ += static_cast<double>(Time::deltaTime());
  transform().SetPosition(GhostRun::PositionAt(clock_));
}

void GhostBall::CheckpointTaken(bool) {
  if (!shown_) return;
  // Physics reports the gate before this frame's update has seen the ball move.
  if (!rolling_ && !(rolling_ = BallRolls())) return;
  const GameObject* ball = GameObject::FindWithTag("Player");
  if (!ball) return;
  const auto& path = GhostRun::Path();
  const size_t at = GhostRun::NearestFrom(ball->transform().position(), matched_);
  if (at >= path.size()) return;
  matched_ = at;
  // A clock of 12.5 against a point at 11.9 gives +0.6, behind the best run.
  OnSplit.Invoke(clock_ - path[at].time);
}
