#pragma once
// How each push is handed to the ball's body. The codes are the physics' own, so the settings value goes
// to the body unchanged.

#include "platform/Rigidbody.h"

using ForceApplication = ForceMode;
