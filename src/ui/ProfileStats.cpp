/*
 * Reads the play records when the profile is enabled and writes each as text into its label,
 * passing over labels that are not set. The star total is read once and serves both its own line
 * and the choice of the next unlock.
 */
#include "ui/ProfileStats.h"

#include <cstdio>

#include "platform/Text.h"
#include "profile/LevelRecord.h"
#include "profile/PlayTallies.h"

namespace {
void Show(const Ref<Label>& label, const std::string& text) {
  if (label) label->text = text;
}
}  // namespace

void ProfileStats::OnEnable() {
  int bestCount = 0;
  // The comparison adds 1 for a level with a best time above zero and 0 otherwise.
  for (int level = 1; level <= levelCount; ++level) bestCount += LevelRecord::BestMs(level) > 0;
  const int starTotal = LevelRecord::TotalStars();
  Show(levelsWon, Text::Format("{0} / {1}", PlayTallies::LevelsWon(), levelCount));
  Show(stars, Text::Format("{0} / {1}", starTotal, LevelRecord::kMaxStars * levelCount));
  Show(bestTimes, Text::ToText(bestCount));
  Show(coinsEarned, Text::ToText(PlayTallies::CoinsEarned()));
  Show(ballsLost, Text::ToText(PlayTallies::BallsLost()));
  Show(timePlayed, Duration(PlayTallies::SecondsPlayed()));
  const LevelRecord::Unlock* unlock = LevelRecord::NextUnlock(starTotal);
  Show(nextUnlock, unlock ? Text::Format("Next: {0} at {1} stars", unlock->name, unlock->stars)
                          : std::string("Everything unlocked!"));
}

std::string ProfileStats::Duration(int seconds) {
  if (seconds < 60) return Text::Format("{0} s", seconds);
  // Whole division drops the rest: 3599 seconds read "59 min", and 11100 give 185 minutes, "3 h 05
  // min".
  const int minutes = seconds / 60;
  if (minutes < 60) return Text::Format("{0} min", minutes);
  char text[32];
  std::snprintf(text, sizeof text, "%d h %02d min", minutes / 60, minutes % 60);
  return text;
}
