#pragma once
// Marks the zone of a jumper track; carries no behaviour of its own.

#include "platform/Component.h"

class JumperTrigger : public Component {};
