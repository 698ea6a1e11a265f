#pragma once
// Marks the main menu panel.

#include "platform/Component.h"

class MenuPanel : public Component {};
