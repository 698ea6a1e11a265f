/*
 * Shows each split for a fixed time. The age doubles as the state: negative means hidden,
 * otherwise it counts the seconds shown.
 */
#include "ui/GhostSplitLabel.h"

#include "level/GhostBall.h"
#include "level/GhostRun.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

void GhostSplitLabel::OnEnable() { GhostBall::OnSplit.Add(this, &GhostSplitLabel::Split); }

void GhostSplitLabel::OnDisable() { GhostBall::OnSplit.Remove(this, &GhostSplitLabel::Split); }

void GhostSplitLabel::Start() {
  // A split that arrived before Start has set the age to 0 and stays visible.
  if (label && age_ < 0) label->gameObject().SetActive(false);
}

void GhostSplitLabel::Split(double seconds) {
  if (!label) return;
  label->text = GhostRun::FormatSplit(seconds);
  // A split that rounds to +0.0 is a tie: neither ahead nor behind.
  label->color = label->text[0] == '-' ? ahead : label->text == GhostRun::FormatSplit(0) ? tie : behind;
  label->gameObject().SetActive(true);
  // A new split restarts the full display time.
  age_ = 0;
}

void GhostSplitLabel::Update() {
  if (age_ < 0) return;
  age_ += Time::deltaTime();
  if (age_ < kShowSeconds) return;
  age_ = -1;
  if (label) label->gameObject().SetActive(false);
}
