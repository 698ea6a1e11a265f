/*
 * Scales the turn by frame time, so the pace does not depend on the frame rate: at speed 30, 0.1
 * seconds turn it by -3 degrees.
 */
#include "rewards/RotateBackFX.h"

#include "platform/Time.h"
#include "platform/Transform.h"

void RotateBackFX::Update() { transform().Rotate({0, 0, -speed * Time::deltaTime()}); }
