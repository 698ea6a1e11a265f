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
  if (shown_) transform().SetPosition(GhostRun::PositionAt(elapsed_));
}

void GhostBall::Update() {
  elapsed_ += static_cast<double>(Time::deltaTime());
  if (shown_) transform().SetPosition(GhostRun::PositionAt(elapsed_));
}

void GhostBall::CheckpointTaken(bool) {
  if (!shown_) return;
  const GameObject* ball = GameObject::FindWithTag("Player");
  if (!ball) return;
  const auto& path = GhostRun::Path();
  const size_t at = GhostRun::NearestFrom(ball->transform().position(), matched_);
  if (at >= path.size()) return;
  matched_ = at;
  OnSplit.Invoke(elapsed_ - path[at].time);
}
