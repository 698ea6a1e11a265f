#pragma once
// The end-of-game pop-up. The last level shows it instead of the win panel, so it is also where that level's
// coins are paid, ten for each one picked up; its exit goes back to the first level's scene, in the menu.

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/widgets/Label.h"

class EndGame : public Component {
 public:
  // The coins paid, "+N".
  Ref<Label> rewardText;
  // What they were paid for, or that nothing was picked up.
  Ref<Label> rewardNote;

  // Pays the level's coins and shows what was paid; once per level run, however often the finish is crossed.
  void PayLevelCoins();
  void Exit();

 private:
  bool isPaid = false;
};
