#pragma once
// Base of every pop-up screen. The screen's own object stays active so it keeps its event subscriptions;
// open means all its direct children are active, closed that all are inactive.

#include "platform/Component.h"

class ScreenUI : public Component {
 public:
  // Every screen starts hidden, whatever the scene stored.
  void Awake() override;
  virtual void Open();
  // A second entry point for buttons; plays no sound.
  virtual void OpenSound();
  virtual void Close();
  // A second entry point for buttons; plays no sound.
  virtual void CloseSound();
};
