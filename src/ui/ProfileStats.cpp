#include "ui/ProfileStats.h"

#include <cstdio>

#include "platform/PlayerPrefs.h"
#include "platform/Text.h"
#include "profile/PlayTallies.h"

namespace {
// The level's key in the save: "stars_07".
std::string LevelKey(const char* prefix, int level) {
  char key[24];
  std::snprintf(key, sizeof key, "%s_%02d", prefix, level);
  return key;
}

void Show(const Ref<Label>& label, const std::string& text) {
  if (label) label->text = text;
}
}  // namespace

void ProfileStats::OnEnable() {
  int starTotal = 0, bestCount = 0;
  for (int level = 1; level <= levelCount; ++level) {
    starTotal += PlayerPrefs::GetInt(LevelKey("stars", level), 0, 0, 3);
    if (PlayerPrefs::GetInt(LevelKey("best", level), 0) > 0) ++bestCount;
  }
  Show(levelsWon, Text::Format("{0} / {1}", PlayTallies::LevelsWon(), levelCount));
  Show(stars, Text::Format("{0} / {1}", starTotal, 3 * levelCount));
  Show(bestTimes, Text::ToText(bestCount));
  Show(coinsEarned, Text::ToText(PlayTallies::CoinsEarned()));
  Show(ballsLost, Text::ToText(PlayTallies::BallsLost()));
  Show(timePlayed, Duration(PlayTallies::SecondsPlayed()));
}

std::string ProfileStats::Duration(int seconds) {
  if (seconds < 60) return Text::Format("{0} s", seconds);
  const int minutes = seconds / 60;
  if (minutes < 60) return Text::Format("{0} min", minutes);
  char text[32];
  std::snprintf(text, sizeof text, "%d h %02d min", minutes / 60, minutes % 60);
  return text;
}
