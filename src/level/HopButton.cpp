#include "level/HopButton.h"

#include "level/BallController.h"
#include "platform/GameObject.h"

void HopButton::OnPointerDown(const PointerEventData&) {
  // Looked up at each press: a lost ball is replaced by a new one.
  GameObject* ball = GameObject::FindWithTag("Player");
  if (auto* control = ball ? ball->GetComponent<BallController>() : nullptr) control->RequestHop();
}
