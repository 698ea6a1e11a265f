#pragma once
// Marks a piece of track as harmful; carries no behaviour of its own.

#include "platform/Component.h"

class DamageObject : public Component {};
