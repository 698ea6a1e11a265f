#pragma once
// The pop-up that asks before a new game, saying what it erases: the level reached goes back to 1; coins,
// lives, booster charges, balls and the sky stay. Only YES erases anything; NO (or closing) leaves the save.

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/widgets/Label.h"

class NewGameApprove : public Component {
 public:
  // Filled each time the pop-up is shown, with the level that would be lost.
  Ref<Label> message;

  void OnEnable() override;
  // Stores level 1, flushes, and loads the first level in its menu.
  void Confirm();
};
