#include "profile/PlayerSystem.h"

#include "platform/Calendar.h"
#include "platform/PlayerPrefs.h"
#include "profile/Player.h"

namespace {
// The date (YYYYMMDD) of the last start that opened a play day.
constexpr const char* kLastDay = "last_day";
}  // namespace

void PlayerSystem::Start() {
  if (Player::isInit) return;
  Player::NewEnter();
  CheckPlayDay();
}

// Any other date than the last one counts, so a clock set back once does not lock the daily reward away.
void PlayerSystem::CheckPlayDay() {
  const int today = Calendar::TodayYmd();
  if (PlayerPrefs::GetInt(kLastDay) == today) {
    Player::ResumeDay();
    return;
  }
  PlayerPrefs::SetInt(kLastDay, today);
  Player::NewDay();
}
