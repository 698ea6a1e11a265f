#pragma once
// The shop screen: its buy buttons are its children.

#include "ui/ScreenUI.h"

class ShopUI : public ScreenUI {
 public:
  // Opens the screen and reports the visit, every time.
  void Open() override;
};
