#pragma once
// The profile's record of play, brought up to date each time the profile opens: levels won (of the game's),
// stars, best times kept, coins earned, balls lost and time played.

#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/widgets/Label.h"

class ProfileStats : public Component {
 public:
  // The game's number of levels, for "12 / 30".
  int levelCount = 0;
  Ref<Label> levelsWon;
  Ref<Label> stars;
  Ref<Label> bestTimes;
  Ref<Label> coinsEarned;
  Ref<Label> ballsLost;
  Ref<Label> timePlayed;
  // What the next star total opens.
  Ref<Label> nextUnlock;

  void OnEnable() override;

  // "45 s" under a minute, "12 min" under an hour, "3 h 05 min" past it.
  static std::string Duration(int seconds);
};
