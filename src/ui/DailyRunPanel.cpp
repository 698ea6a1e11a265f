/*
 * Opening the panel asks for the day's track and draws the figures. While it is open, Update
 * compares the offer's status with the one last drawn and redraws on a change, which is how the
 * play button comes alive without being told. Play then hands over to the day's scene.
 */
#include "ui/DailyRunPanel.h"

#include <string>

#include "core/GameStateManager.h"
#include "core/stuff/Loader.h"
#include "platform/Calendar.h"
#include "platform/Log.h"

using Quorvane::Stuff::Loader;

namespace {

// Grades run from 1 to 10, so 4 gives "steady"; anything outside gives an empty string rather than
// reading past the table.
const char* Difficulty(int difficulty) {
  static constexpr const char* kWords[] = {"very easy", "easy", "gentle", "steady", "tricky",
                                           "hard", "very hard", "fierce", "brutal", "merciless"};
  return difficulty >= 1 && difficulty <= 10 ? kWords[difficulty - 1] : "";
}

}  // namespace

void DailyRunPanel::Open() {
  // Asked for before drawing, so Show already sees whatever status the request leaves.
  DailyOffer::Want();
  ScreenUI::Open();
  open_ = true;
  Show();
}

void DailyRunPanel::Play() {
  if (!DailyOffer::Ready()) return;
  Log::Info("Daily run {0} played from the menu", Calendar::DateText(DailyOffer::state->proof.date));
  Close();
  open_ = false;
  // The day's scene starts straight in play, as a level from the map does.
  GameStateManager::isPlay = true;
  Loader::Load(DailyOffer::kScene);
}

void DailyRunPanel::Update() {
  // Only the status is watched: a change in the records or the date alone does not redraw an open
  // panel.
  if (open_ && DailyOffer::state->status != shown_) Show();
}

void DailyRunPanel::Show() {
  const DailyOffer::State& offer = DailyOffer::state;
  // Remembered first, so Update stays quiet until the status moves again.
  shown_ = offer.status;
  const int today = Calendar::TodayYmd();
  const bool ready = offer.status == DailyOffer::Status::Ready;
  if (date) {
    date->text = Calendar::DateText(today);
    if (ready) date->text += std::string(" · ") + Difficulty(offer.proof.difficulty);
  }
  const int bestMs = DailyRecord::BestMs(today);
  if (best) best->text = bestMs > 0 ? "Best today " + LevelRecord::FormatTime(bestMs) : std::string("No finish yet today");
  const int earnedStars = DailyRecord::Stars(today);
  // Stars fill from the left: with 2 earned, the first two take the earned colour and the third
  // the missed one.
  for (size_t s = 0; s < stars.size(); ++s)
    if (stars[s]) stars[s]->color = static_cast<int>(s) < earnedStars ? earned : missed;
  const int days = DailyRecord::Streak(today);
  // The first-finish bonus is advertised only while today has no best time.
  if (streak)
    streak->text = "Streak " + std::to_string(days) + (days == 1 ? " day" : " days") +
                   (DailyRecord::BestMs(today) > 0 ? std::string()
                                                   : " · first finish +" + std::to_string(DailyRecord::kFirstFinishCoins));
  if (share) {
    // Too long for one line on a phone: it breaks after the date rather than wherever the width runs out.
    share->text = DailyRecord::ShareText(today);
    // Only the first colon followed by a space is changed; text without one stays on one line.
    if (const size_t colon = share->text.find(": "); colon != std::string::npos) share->text.replace(colon, 2, ":\n");
  }
  if (playText)
    playText->text = ready ? "PLAY" : offer.status == DailyOffer::Status::Failed ? "NOT TODAY" : "PREPARING...";
  if (play) play->SetInteractable(ready);
}
