#pragma once
// The daily reward screen: opens by itself on the first scene of a new play day.

#include "ui/ScreenUI.h"

class DailyRewardUI : public ScreenUI {
 public:
  void Start() override;
};
