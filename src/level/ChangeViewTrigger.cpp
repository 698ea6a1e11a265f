/*
 * Turns the camera's current look angle by turnAngle when the ball enters, and starts the deaf
 * period when it leaves.
 */
#include "level/ChangeViewTrigger.h"

#include "level/CameraFollow.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"

void ChangeViewTrigger::Start() {
  if (Camera* main = Camera::main()) cam = main->gameObject().GetComponent<CameraFollow>();
  if (!cam) Log::Warning("View trigger {0} found no chase camera", gameObject().name());
}

void ChangeViewTrigger::OnTriggerEnter(Collider& other) {
  if (!other.gameObject().CompareTag("Player") || !isActive) return;
  Log::Info("Change view trigger");
  if (!cam) return;
  float x = cam->lookAngle;
  // The first entry skips the comparison, since the initial savedAngle of 0 would match a camera
  // still at 0 and block the turn.
  if (firstEnter) {
    firstEnter = false;
  } else if (x == savedAngle) {
    return;
  }
  x += newView == ViewType::Right ? turnAngle : -turnAngle;
  savedAngle = x;
  cam->SetLookView(x);
  // SetLookView has raised isNewAngle; without a pending turn, ChangeView would end at its next
  // glide.
  cam->state = CameraState::ChangeView;
}

void ChangeViewTrigger::OnTriggerExit(Collider& other) {
  if (other.gameObject().CompareTag("Player") && isActive) StartCoroutine(WaitTilActive(deactiveSeconds));
}

Routine ChangeViewTrigger::WaitTilActive(float seconds) {
  isActive = false;
  const float end = Time::time() + seconds;
  while (Time::time() < end) co_await Wait::NextFrame();
  isActive = true;
}
