/*
 * Fills both labels from one star count at each enable; either may be unset, and a null unlock
 * means nothing is left to open.
 */
#include "ui/StarTally.h"

#include "platform/Text.h"
#include "profile/LevelRecord.h"

void StarTally::OnEnable() {
  const int stars = LevelRecord::TotalStars();
  if (total) total->text = Text::Format("{0} / {1} stars", stars, LevelRecord::kLevels * LevelRecord::kMaxStars);
  if (!next) return;
  const LevelRecord::Unlock* unlock = LevelRecord::NextUnlock(stars);
  next->text = unlock ? Text::Format("Next: {0} at {1} stars", unlock->name, unlock->stars) : "Everything unlocked!";
}
