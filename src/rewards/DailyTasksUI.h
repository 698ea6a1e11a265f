#pragma once
// The daily quests screen: opens and closes as every screen does.

#include "ui/ScreenUI.h"

class DailyTasksUI : public ScreenUI {};
