/*
 * Colours each star as earned or missed from the level's kept count, on every enable.
 */
#include "ui/LevelGoals.h"

#include "profile/LevelRecord.h"

void LevelGoals::OnEnable() {
  const int kept = LevelRecord::Stars(level);
  for (size_t i = 0; i < stars.size(); ++i)
    if (stars[i]) stars[i]->color = static_cast<int>(i) < kept ? earned : missed;
}
